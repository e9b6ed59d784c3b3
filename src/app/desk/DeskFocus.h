#pragma once

#include <QtQml/qqmlregistration.h>
#include <QMetaObject>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>

class QQuickWindow;

// The keyboard's walk through the controls of the window that holds this item.
//
// Tab and Shift+Tab move the focus to the next or the previous control in the order of the
// screens and bring it into view in the scrolled areas that hold it. While `fence` is set (an
// open overlay) the walk stays among the controls inside it, round from the last to the first,
// and the focus goes into it when it is set. Enter presses the button or opens the drop-down that
// has the focus, as Space does. The control the walk reached gets a mark: `markRect`, in this
// item's coordinates, cut to what the scrolled and clipped areas around the control show.
class DeskFocus : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QQuickItem* fence READ fence WRITE setFence NOTIFY fenceChanged)
  // Whether the focus rests on the control that Tab or Shift+Tab moved it to.
  Q_PROPERTY(bool tabFocused READ tabFocused NOTIFY markChanged)
  Q_PROPERTY(bool markShown READ markShown NOTIFY markChanged)
  Q_PROPERTY(QRectF markRect READ markRect NOTIFY markChanged)

 public:
  explicit DeskFocus(QQuickItem* parent = nullptr);

  QQuickItem* fence() const { return fence_; }
  void setFence(QQuickItem* fence);
  bool tabFocused() const;
  bool markShown() const { return !markRect_.isEmpty(); }
  QRectF markRect() const { return markRect_; }

 signals:
  void fenceChanged();
  void markChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void itemChange(ItemChange change, const ItemChangeData& value) override;

 private:
  void watch(QQuickWindow* window);
  bool walk(bool forward);
  QQuickItem* nextControl(QQuickItem* from, bool forward) const;
  bool inFence(const QQuickItem* item) const;
  bool pressFocusedControl();
  bool focusInPopup() const;
  void forgetLeftControl();
  void placeMark();

  QPointer<QQuickWindow> window_;
  QPointer<QQuickItem> fence_;
  QPointer<QQuickItem> reached_;
  QRectF markRect_;
  QMetaObject::Connection focusWatch_;
  QMetaObject::Connection frameWatch_;
};
