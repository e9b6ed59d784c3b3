#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

class QJSEngine;
class QQmlEngine;
class SingleDisplayTabs;
class SlideControls;
class Workspace;

// The panes' own controls: the slide control pane's drawer, its content height and its
// announcement script switch, and the single display's floating panel.
class PaneActions : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  struct Models {
    SlideControls* slideControls;
    SingleDisplayTabs* singleDisplay;
    Workspace* workspace;
  };

  explicit PaneActions(Models models, QObject* parent = nullptr);
  static PaneActions* create(QQmlEngine* engine, QJSEngine* scriptEngine);

  // The slide pane's "Announcement in Gurmukhi" switch, whatever the field holds.
  Q_INVOKABLE void setAnnouncementGurmukhi(bool on);
  Q_INVOKABLE void toggleDrawer();
  // Height of the slide control pane's content box for a navigation item.
  Q_INVOKABLE double navContentHeight(int navId, bool drawerOpen, double windowHeight) const;

  // The single display's floating panel: its title and its show/hide button, which also hides
  // and shows the side bar.
  Q_INVOKABLE QString panelTitle(int tabId) const;
  Q_INVOKABLE void toggleDisplay();
  // Chooses the single display's Shabad tab.
  Q_INVOKABLE void showShabadTab();

 private:
  Models m_;
};
