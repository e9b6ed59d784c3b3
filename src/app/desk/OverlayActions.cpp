/*
 * Passes the home screen's overlay controls on to the Overlays model, which holds the open flags
 * and closes one overlay before opening another. Opening or closing the settings also refreshes
 * the list of background images, and choosing a theme also changes the slide's look.
 */
#include "app/desk/OverlayActions.h"

#include "app/desk/Overlays.h"
#include "app/platform/EngineObjects.h"
#include "app/settings/BackgroundImages.h"
#include "app/slide/SlideLook.h"

OverlayActions::OverlayActions(Overlays* overlays, BackgroundImages* images, SlideLook* look,
                               QObject* parent)
    : QObject(parent), overlays_(overlays), images_(images), look_(look) {}

OverlayActions* OverlayActions::create(QQmlEngine* engine, QJSEngine*) {
  return new OverlayActions(engineModel<Overlays>(engine), engineModel<BackgroundImages>(engine),
                            engineModel<SlideLook>(engine));
}

void OverlayActions::toggleCompositions() {
  overlays_->toggleCompositions();
}

void OverlayActions::toggleCeremonies() {
  overlays_->toggleCeremonies();
}

void OverlayActions::toggleSettings() {
  images_->refreshFileList();
  overlays_->toggleSettings();
}

void OverlayActions::closeCompositions() {
  overlays_->closeCompositions();
}

void OverlayActions::closeCeremonies() {
  overlays_->closeCeremonies();
}

void OverlayActions::closeOverlays() {
  overlays_->closeAll();
}

void OverlayActions::chooseTheme(const QString& picture) {
  closeCeremonies();
  look_->chooseBackground(picture);
}

double OverlayActions::ceremonySectionHeight(double windowHeight) const {
  return windowHeight >= 900 ? windowHeight / 5.5 : windowHeight / 4.5;
}
