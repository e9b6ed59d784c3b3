#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QQuickItem>
#include <QStringList>
#include <QVariantList>

class QKeyEvent;
class QQuickWindow;

// The operator's keys that work wherever the focus is in the window that holds this item.
//
// A bare Up or Down steps the selected line unless a text field being edited or a list with its
// own highlight (the search results) has the focus, so no control that takes the focus (a slider,
// a tab, an overlay that is gone) can strand the arrows. Space, Home, End, PageUp, PageDown and
// Alt with a Latin letter ask for the reading jumps under the same rule. None of these keys acts
// while an overlay, the keyboard help or a popup is open: the live line never moves from where
// the operator cannot see it. A letter or digit typed while no text field is being edited starts a
// new search: the search field takes the focus and the key. Space on a control reached by Tab
// presses it. The Ctrl shortcuts, F1 and Escape act anywhere; Ctrl+5 to Ctrl+9 show the operator's
// own slides in order, and only those there are. One table (keyBindings in the
// source) drives both the handling and the keyboard help. The item also remembers whether the
// operator last worked in a search field or in the shabad pane, and handBackFocus() returns the
// focus there after an overlay closes or a workspace or panel tab is made anew.
class LineKeys : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool overlayOpen READ overlayOpen WRITE setOverlayOpen NOTIFY overlayOpenChanged)
  Q_PROPERTY(bool helpOpen READ helpOpen WRITE setHelpOpen NOTIFY helpOpenChanged)
  // The names of the operator's own slides, in order, for their keys and the help.
  Q_PROPERTY(QStringList ownSlideNames READ ownSlideNames WRITE setOwnSlideNames NOTIFY
                 ownSlideNamesChanged)
  // The help's rows, {"keys", "does"}, from the same table as the key handling.
  Q_PROPERTY(QVariantList shortcuts READ shortcuts NOTIFY ownSlideNamesChanged)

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
    NewSearch,
    FixedSlide,
    OwnSlide,
    FocusSearch,
    ToggleOutput,
    Quit,
    ShowHelp,
    CloseOverlay
  };
  // Reading keys act unless a text field being edited or a list with its own highlight has the
  // focus, or an overlay is open; the others act anywhere.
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
  QStringList ownSlideNames() const { return ownSlideNames_; }
  void setOwnSlideNames(const QStringList& names);
  QVariantList shortcuts() const;

  // Unless the focus is already in a text field being edited or in the shabad pane: gives it to
  // the search field if the operator was last there and one is shown, else to the shabad pane if
  // one is shown, else to the window itself (never to a hidden item).
  Q_INVOKABLE void handBackFocus();

 signals:
  // repeated: the key is held and this press is the keyboard's repeat, not a new press.
  void stepRequested(bool down, bool repeated);
  void homeLineRequested();
  void edgeRequested(bool last);
  void shabadStepRequested(bool next);
  void letterTyped(const QString& key);
  void fixedSlideRequested(const QString& text);
  // index: of the operator's own slides, from 0.
  void ownSlideRequested(int index);
  void outputToggleRequested();
  void quitRequested();
  void helpOpenChanged();
  void closeOverlayRequested();
  void overlayOpenChanged();
  void ownSlideNamesChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void itemChange(ItemChange change, const ItemChangeData& value) override;

 private:
  void watch(QQuickWindow* window);
  void noteFocus();
  bool handleKey(const QKeyEvent& event);
  bool run(const KeyBinding& binding, const QKeyEvent& event);
  bool startSearch();
  bool closeOverlay();
  bool showOwnSlide(const KeyBinding& binding);
  QString helpText(const KeyBinding& binding) const;
  bool focusSearchField();
  bool editingText() const;
  bool focusKeepsArrows() const;
  bool focusTakesSpace() const;
  bool covered() const;
  bool focusInPlace() const;
  bool popupOpen() const;
  QQuickItem* shownItem(const char* objectName) const;

  enum Place { ShabadPane, SearchField };

  QPointer<QQuickWindow> window_;
  QMetaObject::Connection focusWatch_;
  bool overlayOpen_ = false;
  bool helpOpen_ = false;
  QStringList ownSlideNames_;
  // The app starts with the focus in the search field, so typing searches at once.
  Place lastPlace_ = SearchField;
};
