/*
 * Turns one gesture in the settings overlay into the calls on several models that it takes. Apart
 * from the model pointers it holds no state: each handler reads what it needs from a model and
 * writes back through that model's setters. Where a handler takes more than one step, the order
 * decides what listeners see in between.
 */
#include "app/settings/SettingsActions.h"
#include "app/platform/EngineObjects.h"

#include <QImageReader>
#include <QQmlContext>
#include <QQmlEngine>

#include "app/desk/Overlays.h"
#include "app/desk/SingleDisplayTabs.h"
#include "app/desk/Workspace.h"
#include "app/platform/Logging.h"
#include "app/settings/BackgroundImages.h"
#include "app/settings/Preferences.h"
#include "app/slide/SlideContent.h"
#include "app/slide/SlideLook.h"

namespace {

// Used when the tray switches on; switching off takes kCollapsedHeight, the 50 that the vishraam
// and auto play panels also close to.
constexpr double kTrayOpenHeight = 400;

}  // namespace

// The pointers are kept as given and not owned, so each model must exist and outlive this object.
SettingsActions::SettingsActions(Models models, QObject* parent)
    : QObject(parent), models_(models) {}

SettingsActions* SettingsActions::create(QQmlEngine* engine, QJSEngine*) {
  return new SettingsActions({engineModel<SlideContent>(engine), engineModel<SlideLook>(engine),
                              engineModel<Preferences>(engine),
                              engineModel<SingleDisplayTabs>(engine),
                              engineModel<BackgroundImages>(engine), engineModel<Workspace>(engine),
                              engineModel<Overlays>(engine)});
}

void SettingsActions::moveSlider(int slider, double position) {
  // The script side passes a plain int, so the range is checked before the cast to Slider; an
  // index outside it is logged and changes nothing.
  if (slider < 0 || slider >= SlideContent::kSliderCount) {
    qCWarning(lcApp) << "no font slider" << slider;
    return;
  }
  models_.slide->setSliderPosition(SlideContent::Slider(slider), position);
}

void SettingsActions::setShowVishraams(bool on) {
  if (models_.preferences->vishraamPanelOpen())
    models_.preferences->setVishraamPanel(false, kCollapsedHeight);
  else
    models_.preferences->setVishraamPanel(true, kVishraamOpenHeight);
  models_.preferences->setVishraamsShown(on);
}

void SettingsActions::setAutoPlay(bool on, double windowHeight) {
  // The panel flips from its own open state. With a window 900 high it opens at 900 / 6 = 150.
  if (models_.preferences->autoPlayPanelOpen())
    models_.preferences->setAutoPlayPanel(false, kCollapsedHeight);
  else
    models_.preferences->setAutoPlayPanel(true, autoPlayOpenHeight(windowHeight));
  models_.preferences->setAutoPlayOn(on);
}

void SettingsActions::setQuickTools(bool on) {
  models_.look->setQuickToolsShown(on);
}

void SettingsActions::setShortcutTray(bool on) {
  models_.singleDisplay->setDisplay(on, on ? kTrayOpenHeight : kCollapsedHeight);
}

void SettingsActions::chooseBackground(const QString& path) {
  models_.overlays->setSettingsOpen(false);
  models_.look->chooseBackground(path);
}

void SettingsActions::chooseColourScheme(int scheme) {
  models_.overlays->setSettingsOpen(false);
  // The scheme goes in before the plain background. CurrentSlide reads the scheme once the
  // background is plain, so the other order could show the previous scheme's colours for a moment
  // when coming from a picture.
  models_.look->setColourScheme(scheme);
  models_.look->setBackgroundImage(SlideLook::kPlainBackground);
}

void SettingsActions::toggleSettings() {
  // Closing returns early and so leaves the ceremonies alone; they are closed just before the
  // settings open.
  if (models_.overlays->settingsOpen()) {
    models_.overlays->setSettingsOpen(false);
    return;
  }
  if (models_.overlays->ceremoniesOpen()) models_.overlays->setCeremoniesOpen(false);
  models_.overlays->setSettingsOpen(true);
}

void SettingsActions::addImage(const QUrl& source) {
  if (source.isEmpty()) return;
  models_.images->addImage(source);
}

bool SettingsActions::isImage(const QString& path) const {
  QImageReader reader(path);
  // Without this the reader would also go by the file name's suffix, and a picture with the wrong
  // suffix could be refused. canRead is a quick test of the data, not a full decode.
  reader.setDecideFormatFromContent(true);
  return reader.canRead();
}
