#pragma once

#include <QObject>

// The side bar and the ceremonies overlay of the home screen.
class NewbooksModel : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool sideBarVisible READ sideBarVisible NOTIFY changed)
  Q_PROPERTY(bool themeOpen READ themeOpen NOTIFY changed)

 public:
  using QObject::QObject;

  bool sideBarVisible() const { return sideBarVisible_; }
  bool themeOpen() const { return themeOpen_; }

  Q_INVOKABLE void setSideBarVisible(bool visible) {
    sideBarVisible_ = visible;
    emit changed();
  }
  Q_INVOKABLE void setThemeOpen(bool open) {
    themeOpen_ = open;
    emit changed();
  }
  // Changes nothing; only makes the watchers rebuild.
  Q_INVOKABLE void setTabIndexValue(int) { emit changed(); }

 signals:
  void changed();

 private:
  bool sideBarVisible_ = true;
  bool themeOpen_ = false;
};
