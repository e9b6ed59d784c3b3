/*
 * Decides which place is to be saved: the one open now, or else the one still waiting to be
 * reopened. The reading position's own signal is passed on as changed(), so one connection covers
 * both sources.
 */
#include "app/reading/LastReading.h"

#include "app/reading/ReadingPosition.h"

LastReading::LastReading(ReadingPosition* reading, QObject* parent)
    : QObject(parent), reading_(reading) {
  connect(reading, &ReadingPosition::changed, this, &LastReading::changed);
}

std::optional<LastReading::Place> LastReading::place() const {
  // A selected id of 0 or less counts as nothing open.
  if (!reading_ || reading_->selectedId() <= 0) return placeToReopen_;
  // An ang above 0 wins over a composition name and leaves the name empty.
  if (reading_->selectedAng() > 0) return Place{{}, reading_->selectedId()};
  if (!reading_->banisName().isEmpty()) return Place{reading_->banisName(), reading_->selectedId()};
  return placeToReopen_;
}

void LastReading::setPlaceToReopen(std::optional<Place> place) {
  placeToReopen_ = std::move(place);
  emit changed();
}

void LastReading::forgetPlaceToReopen() {
  if (!placeToReopen_) return;
  placeToReopen_.reset();
  emit changed();
}

// The mark stays set until beginRun, so that the store counts the file as holding it and saves
// its clearing.
void LastReading::setQuitMark(bool quit) {
  lastRunQuit_ = quit;
  quitMark_ = quit;
  emit changed();
}

void LastReading::beginRun() {
  quitMark_ = false;
  emit changed();
}

void LastReading::markQuit() {
  quitMark_ = true;
  emit changed();
}
