#pragma once

#include <QObject>
#include <initializer_list>

// Which overlay of the home screen is open: the compositions, the ceremonies or the settings, and
// the rules that open one at a time. Each has its own change signal, so that opening one rebuilds
// only what shows it.
class Overlays : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool compositionsOpen READ compositionsOpen NOTIFY compositionsOpenChanged)
  Q_PROPERTY(bool ceremoniesOpen READ ceremoniesOpen NOTIFY ceremoniesOpenChanged)
  Q_PROPERTY(bool settingsOpen READ settingsOpen NOTIFY settingsOpenChanged)
  // Whether any of them is open.
  Q_PROPERTY(bool anyOpen READ anyOpen NOTIFY anyOpenChanged)

 public:
  using QObject::QObject;

  bool compositionsOpen() const { return compositionsOpen_; }
  bool ceremoniesOpen() const { return ceremoniesOpen_; }
  bool settingsOpen() const { return settingsOpen_; }
  bool anyOpen() const { return compositionsOpen_ || ceremoniesOpen_ || settingsOpen_; }

  Q_INVOKABLE void setCompositionsOpen(bool open) {
    set(compositionsOpen_, open, &Overlays::compositionsOpenChanged);
  }
  Q_INVOKABLE void setCeremoniesOpen(bool open) {
    set(ceremoniesOpen_, open, &Overlays::ceremoniesOpenChanged);
  }
  // Emitted even when the settings were already open or closed: the images model drops a
  // pending deletion either way.
  Q_INVOKABLE void setSettingsOpen(bool open) {
    set(settingsOpen_, open, &Overlays::settingsOpenChanged);
  }

  // The overlays' own open and close controls: an open overlay closes; a closed one opens after
  // the first open one of the others named closes.
  void toggleCompositions() { toggle(compositions(), {ceremonies(), settings()}); }
  void toggleCeremonies() { toggle(ceremonies(), {compositions(), settings()}); }
  void toggleSettings() { toggle(settings(), {ceremonies(), compositions()}); }
  void closeCompositions() { toggle(compositions(), {ceremonies()}); }
  void closeCeremonies() { toggle(ceremonies(), {compositions()}); }
  // A composition opened while the compositions overlay is open closes it; opened from anywhere
  // else (or after the operator closed the overlay while it loaded) it opens no overlay.
  void dismissCompositions() {
    if (compositionsOpen_) setCompositionsOpen(false);
  }
  // Closes whichever is open.
  void closeAll() {
    for (const Flag& flag : {compositions(), ceremonies(), settings()})
      if (this->*flag.field) (this->*flag.set)(false);
  }

 signals:
  void compositionsOpenChanged();
  void ceremoniesOpenChanged();
  void settingsOpenChanged();
  void anyOpenChanged();

 private:
  struct Flag {
    bool Overlays::*field;
    void (Overlays::*set)(bool);
  };
  static constexpr Flag compositions() {
    return {&Overlays::compositionsOpen_, &Overlays::setCompositionsOpen};
  }
  static constexpr Flag ceremonies() {
    return {&Overlays::ceremoniesOpen_, &Overlays::setCeremoniesOpen};
  }
  static constexpr Flag settings() {
    return {&Overlays::settingsOpen_, &Overlays::setSettingsOpen};
  }

  void toggle(const Flag& flag, std::initializer_list<Flag> closesFirst) {
    if (this->*flag.field) {
      (this->*flag.set)(false);
      return;
    }
    for (const Flag& other : closesFirst) {
      if (this->*other.field) {
        (this->*other.set)(false);
        break;
      }
    }
    (this->*flag.set)(true);
  }

  void set(bool& field, bool open, void (Overlays::*changed)()) {
    const bool wasAnyOpen = anyOpen();
    field = open;
    emit(this->*changed)();
    if (anyOpen() != wasAnyOpen) emit anyOpenChanged();
  }

  bool compositionsOpen_ = false;
  bool ceremoniesOpen_ = false;
  bool settingsOpen_ = false;
};
