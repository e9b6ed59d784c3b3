#pragma once

#include <QObject>

// The side bar and the workspace shown (0 "Presentation", 1 "Single Display").
class Workspace : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool sideBarVisible READ sideBarVisible NOTIFY changed)
  Q_PROPERTY(int workspaceTab READ workspaceTab NOTIFY changed)

 public:
  using QObject::QObject;

  bool sideBarVisible() const { return sideBarVisible_; }
  int workspaceTab() const { return workspaceTab_; }

  Q_INVOKABLE void setSideBarVisible(bool visible) {
    sideBarVisible_ = visible;
    emit changed();
  }
  // Shows the workspace of that tab; anything but 1 is the first.
  Q_INVOKABLE void setWorkspaceTab(int tab) {
    workspaceTab_ = tab == 1 ? 1 : 0;
    emit changed();
  }

 signals:
  void changed();

 private:
  bool sideBarVisible_ = true;
  int workspaceTab_ = 0;
};
