#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QQuickItem>
#include <QVariantList>

class QQuickWindow;

// The operator's keys that work wherever the focus is in the window that holds this item.
//
// A bare Up or Down steps the selected line unless a text field being edited or a list with its
// own highlight (the search results) has the focus, or a popup is open, so no control that takes
// the focus (a slider, a tab, an overlay that is gone) can strand the arrows. Space, Home, End,
// PageUp, PageDown and the Latin letter keys ask for the reading jumps under the same rule; the
// Ctrl shortcuts, F1 and Escape act anywhere. One table (keyBindings in the source) drives both the
// handling and the keyboard help. The item also remembers whether the operator last worked in a
// search field or in the shabad pane, and handBackFocus() returns the focus there after an overlay
// closes or a workspace or panel tab is made anew.
class LineKeys : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool overlayOpen READ overlayOpen WRITE setOverlayOpen NOTIFY overlayOpenChanged)
  Q_PROPERTY(bool helpOpen READ helpOpen WRITE setHelpOpen NOTIFY helpOpenChanged)
  // The help's rows, {"keys", "does"}, from the same table as the key handling.
  Q_PROPERTY(QVariantList shortcuts READ shortcuts CONSTANT)

 public:
  enum Action {
    StepUp,
    StepDown,
    HomeLine,
    FirstLine,
    LastLine,
    PreviousShabad,
    NextShabad,
    Letter,
    FixedSlide,
    FocusSearch,
    ToggleOutput,
    ShowHelp,
    CloseOverlay
  };
  // Reading keys act unless a text field being edited or a list with its own highlight has the
  // focus; the others act anywhere.
  enum Where { Reading, Anywhere };
  static constexpr int kAnyLetter = -1;
  struct KeyBinding {
    int key;
    Qt::KeyboardModifiers modifiers;
    QString label;
    QString description;
    Action action;
    Where where;
    QString argument = {};
  };

  explicit LineKeys(QQuickItem* parent = nullptr);

  bool overlayOpen() const { return overlayOpen_; }
  void setOverlayOpen(bool open);
  bool helpOpen() const { return helpOpen_; }
  void setHelpOpen(bool open);
  QVariantList shortcuts() const;

  // Unless the focus is already in a text field being edited or in the shabad pane: gives it to
  // the search field if the operator was last there and one is shown, else to the shabad pane if
  // one is shown, else to the window itself (never to a hidden item).
  Q_INVOKABLE void handBackFocus();

 signals:
  void stepRequested(bool down);
  void homeLineRequested();
  void edgeRequested(bool last);
  void shabadStepRequested(bool next);
  void letterTyped(const QString& key);
  void fixedSlideRequested(const QString& text);
  void outputToggleRequested();
  void helpOpenChanged();
  void closeOverlayRequested();
  void overlayOpenChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void itemChange(ItemChange change, const ItemChangeData& value) override;

 private:
  void watch(QQuickWindow* window);
  void noteFocus();
  bool handleKey(int key, Qt::KeyboardModifiers modifiers, const QString& text);
  bool run(const KeyBinding& binding, const QString& text);
  bool closeOverlay();
  bool focusSearchField();
  bool editingText() const;
  bool focusKeepsArrows() const;
  bool focusInPlace() const;
  bool popupOpen() const;
  QQuickItem* shownItem(const char* objectName) const;

  enum Place { ShabadPane, SearchField };

  QPointer<QQuickWindow> window_;
  QMetaObject::Connection focusWatch_;
  bool overlayOpen_ = false;
  bool helpOpen_ = false;
  // The app starts with the focus in the search field, so typing searches at once.
  Place lastPlace_ = SearchField;
};
