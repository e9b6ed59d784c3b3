/*
 * Steps the slide on by itself, one line for each delay, while the setting is on. tick takes a
 * step and arms the clock again, so one wait follows another until something pauses it: the end, a
 * step that moved nothing, an announcement or input from the operator. The clock and the steps are
 * passed in as functions, with a single-shot timer when no clock is given.
 */
#include "app/autoplay/AutoPlay.h"

#include <QEvent>
#include <QKeyEvent>
#include <QQmlEngine>
#include <algorithm>
#include <cmath>

#include "app/desk/Overlays.h"
#include "app/platform/EngineObjects.h"
#include "app/reading/ReadingActions.h"
#include "app/settings/Preferences.h"
#include "app/slide/SlideContent.h"

AutoPlay::AutoPlay(Models models, Steps steps, Clock clock, QObject* parent)
    : QObject(parent), m_(models), steps_(std::move(steps)), clock_(std::move(clock)) {
  if (!clock_.start) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &AutoPlay::tick);
    clock_ = {[this](int ms) { timer_.start(ms); }, [this] { timer_.stop(); }};
  }
  if (!m_.preferences || !m_.slide) return;
  // Remembered so that follow sees only later changes; a switch already on starts nothing here.
  wasOn_ = m_.preferences->autoPlayOn();
  connect(m_.preferences, &Preferences::changed, this, &AutoPlay::follow);
  connect(m_.slide, &SlideContent::announcementTextChanged, this, [this] {
    if (running() && !lineOnSlide()) pause();
  });
}

AutoPlay* AutoPlay::create(QQmlEngine* engine, QJSEngine*) {
  auto* reading =
      engine->singletonInstance<ReadingActions*>(qmlTypeId("Tarvik", 1, 0, "ReadingActions"));
  Steps steps;
  if (reading) {
    steps = {[reading] { reading->step(true); }, [reading] { return reading->atEnd(); }};
  }
  return new AutoPlay({engineModel<Preferences>(engine), engineModel<SlideContent>(engine),
                       engineModel<Overlays>(engine)},
                      std::move(steps));
}

bool AutoPlay::on() const {
  return m_.preferences && m_.preferences->autoPlayOn();
}

int AutoPlay::delayMs() const {
  const double seconds = m_.preferences ? m_.preferences->autoPlayDelay() : 0;
  // 2.5 seconds become 2500 ms; a missing or very small delay becomes kShortestDelayMs.
  return std::max(kShortestDelayMs, static_cast<int>(std::lround(seconds * 1000)));
}

// The switch turned on starts it; turned off stops it. A new delay counts from now.
void AutoPlay::follow() {
  const bool nowOn = on();
  const bool turnedOn = nowOn && !wasOn_;
  const bool turnedOff = !nowOn && wasOn_;
  wasOn_ = nowOn;
  if (turnedOn) return resume();
  if (turnedOff) {
    clock_.stop();
    paused_ = true;
    emit changed();
    return;
  }
  // follow is not told what changed, so it compares the delay with the armed one; a change that
  // leaves the delay alone does not restart the wait.
  if (running() && armedDelay_ != m_.preferences->autoPlayDelay()) arm();
}

void AutoPlay::watch(QObject* window) {
  if (window_ == window) return;
  if (window_) window_->removeEventFilter(this);
  window_ = window;
  if (window_) window_->installEventFilter(this);
}

bool AutoPlay::takeSpace() {
  if (!on()) return false;
  if (paused_)
    resume();
  else
    pause();
  return true;
}

void AutoPlay::pause() {
  clock_.stop();
  setPaused(true);
}

void AutoPlay::resume() {
  // Forgets the last step, so that the first tick after a pause cannot take the unmoved line for a
  // failed step.
  lineAtStep_ = -1;
  setPaused(false);
  arm();
}

void AutoPlay::setPaused(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  emit changed();
}

void AutoPlay::arm() {
  armedDelay_ = m_.preferences->autoPlayDelay();
  clock_.start(delayMs());
}

bool AutoPlay::lineOnSlide() const {
  return m_.slide && m_.slide->announcementText().isEmpty() && m_.slide->lineNo() != 0;
}

void AutoPlay::tick() {
  // If play is paused during stepDown, arm still starts a wait; that wait ends here.
  if (!running()) return;
  const bool movedNothing = lineAtStep_ >= 0 && m_.slide->lineNo() == lineAtStep_;
  if (!lineOnSlide() || movedNothing || !steps_.stepDown || (steps_.atEnd && steps_.atEnd()))
    return pause();
  lineAtStep_ = m_.slide->lineNo();
  steps_.stepDown();
  arm();
}

bool AutoPlay::operatorInput(const QEvent& event) const {
  switch (event.type()) {
    case QEvent::KeyPress: {
      // Space is the play and pause key itself (takeSpace).
      const auto& key = static_cast<const QKeyEvent&>(event);
      // Pausing on plain Space would make a following takeSpace resume at once. Space with a
      // modifier counts as other input.
      return !(key.key() == Qt::Key_Space && key.modifiers() == Qt::NoModifier);
    }
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
      return true;
    default:
      return false;
  }
}

bool AutoPlay::eventFilter(QObject* watched, QEvent* event) {
  const bool inOverlay = m_.overlays && m_.overlays->anyOpen();
  // Only watches: the event still goes on to the window. Input while an overlay is open leaves
  // play running.
  if (watched == window_ && running() && !inOverlay && operatorInput(*event)) pause();
  return QObject::eventFilter(watched, event);
}
