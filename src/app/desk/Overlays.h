#pragma once

#include <QObject>

// Which overlay of the home screen is open: the compositions, the ceremonies or the settings.
// Each has its own change signal, so that opening one rebuilds only what shows it.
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

 signals:
  void compositionsOpenChanged();
  void ceremoniesOpenChanged();
  void settingsOpenChanged();
  void anyOpenChanged();

 private:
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
