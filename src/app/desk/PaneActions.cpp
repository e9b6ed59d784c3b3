/*
 * Turns the desk's pane controls into changes on three models: the slide controls, the single
 * display's tabs and the workspace. The toggles read the current state from a model and hand back
 * the opposite state together with the size that fits it, so no open or closed state is kept here.
 */
#include "app/desk/PaneActions.h"

#include "app/desk/SingleDisplayTabs.h"
#include "app/desk/SlideControls.h"
#include "app/desk/Workspace.h"
#include "app/platform/EngineObjects.h"

namespace {

constexpr double kDrawerOpen = 120;
constexpr double kDrawerClosed = 50;
constexpr double kPanelOpen = 400;
constexpr double kPanelClosed = 50;
constexpr int kInsertNavId = 2;
// The single display's tabs by index: search, history, shabad, insert, others.
constexpr int kShabadTabIndex = 2;

}  // namespace

PaneActions::PaneActions(Models models, QObject* parent) : QObject(parent), m_(models) {}

PaneActions* PaneActions::create(QQmlEngine* engine, QJSEngine*) {
  return new PaneActions({engineModel<SlideControls>(engine),
                          engineModel<SingleDisplayTabs>(engine), engineModel<Workspace>(engine)});
}

void PaneActions::setAnnouncementGurmukhi(bool on) {
  m_.slideControls->setGurbaniLang(on);
}

void PaneActions::toggleDrawer() {
  if (m_.slideControls->expanded())
    m_.slideControls->setExpanded(false, kDrawerClosed);
  else
    m_.slideControls->setExpanded(true, kDrawerOpen);
}

double PaneActions::navContentHeight(int navId, bool drawerOpen, double windowHeight) const {
  // With a window height of 1040 the base is 400: 350 with the drawer closed, 310 with it open on
  // the insert entry, 280 on the others.
  const double base = windowHeight / 2.6;
  if (!drawerOpen) return base - 50;
  return base - (navId == kInsertNavId ? 90 : 120);
}

// These ids are not tab indexes: Shabad has id 3 here but index 2 in kShabadTabIndex.
QString PaneActions::panelTitle(int tabId) const {
  switch (tabId) {
    case 1:
      return QStringLiteral("Search");
    case 2:
      return QStringLiteral("History");
    case 3:
      return QStringLiteral("Shabad");
    case 4:
      return QStringLiteral("Insert");
    case 6:
      return QStringLiteral("Lists");
    default:
      return QStringLiteral("Others");
  }
}

void PaneActions::toggleDisplay() {
  // Read once, before the change, so that the panel and the side bar get the same value.
  const bool open = !m_.singleDisplay->display();
  m_.singleDisplay->setDisplay(open, open ? kPanelOpen : kPanelClosed);
  m_.workspace->setSideBarVisible(open);
}

void PaneActions::showShabadTab() {
  m_.singleDisplay->selectTab(kShabadTabIndex);
}
