#pragma once

#include <QObject>

// The side bar, the workspace shown (0 "Presentation", 1 "Single Display") and the ceremonies
// overlay of the home screen.
class NewbooksModel : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool sideBarVisible READ sideBarVisible NOTIFY changed)
  Q_PROPERTY(bool themeOpen READ themeOpen NOTIFY changed)
  Q_PROPERTY(int workspaceTab READ workspaceTab NOTIFY changed)

 public:
  using QObject::QObject;

  bool sideBarVisible() const { return sideBarVisible_; }
  bool themeOpen() const { return themeOpen_; }
  int workspaceTab() const { return workspaceTab_; }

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
  // Shows the workspace of that tab; anything but 1 is the first.
  Q_INVOKABLE void setWorkspaceTab(int tab) {
    workspaceTab_ = tab == 1 ? 1 : 0;
    emit changed();
  }

 signals:
  void changed();

 private:
  bool sideBarVisible_ = true;
  bool themeOpen_ = false;
  int workspaceTab_ = 0;
};
