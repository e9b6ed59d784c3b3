#pragma once

// Auto play: while the operator's "Auto Play" switch is on, the live line moves on by itself every
// "Delay" seconds, as Down moves it. This folder owns when it moves, when it waits, and what
// pauses and resumes it.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>

class Overlays;
class Preferences;
class QJSEngine;
class QQmlEngine;
class SlideContent;

// The operator stays in charge: any key or click of theirs on the desk pauses it (a key or click
// inside an open overlay does not: that is the operator adjusting settings, not reading), Space
// pauses and resumes it, and the switch turned on starts it. It moves only a line that is on the
// slide: an announcement or a blank slide pauses it. It stops (paused) where a step would not move
// the line: at the end of a composition. The switch is kept across restarts, but auto play starts
// paused: the slide never moves after a restart before the operator asks for it.
class AutoPlay : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  // The switch is on and nothing has paused it: the line moves at the next tick.
  Q_PROPERTY(bool running READ running NOTIFY changed)
  // The switch is on but the operator (or the end of a composition) paused it.
  Q_PROPERTY(bool paused READ paused NOTIFY changed)

 public:
  // The shortest delay between two moves.
  static constexpr int kShortestDelayMs = 1000;

  // What auto play moves: one step as Down does, and whether that step would move nothing (the
  // last line of a composition, or no line selected).
  struct Steps {
    std::function<void()> stepDown;
    std::function<bool()> atEnd;
  };
  // The wait between moves: start(ms) arms it anew, stop() disarms it; it calls back once.
  struct Clock {
    std::function<void(int ms)> start;
    std::function<void()> stop;
  };

  struct Models {
    Preferences* preferences;
    SlideContent* slide;
    Overlays* overlays;
  };

  // clock: none uses a timer; tests give their own and call tick() for each expiry.
  AutoPlay(Models models, Steps steps, Clock clock = {}, QObject* parent = nullptr);
  static AutoPlay* create(QQmlEngine* engine, QJSEngine* scriptEngine);

  bool running() const { return on() && !paused_; }
  bool paused() const { return on() && paused_; }
  // The delay between moves now, in milliseconds.
  int delayMs() const;

  // Pauses on the operator's keys and clicks in window (the desk's window).
  Q_INVOKABLE void watch(QObject* window);
  // Space: with the switch on, pauses or resumes and returns true; off, returns false and the key
  // keeps its reading meaning.
  Q_INVOKABLE bool takeSpace();
  Q_INVOKABLE void pause();
  // The clock's expiry: moves the line, or pauses where it cannot.
  void tick();

 signals:
  void changed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool on() const;
  void follow();
  void resume();
  void setPaused(bool paused);
  void arm();
  bool lineOnSlide() const;
  bool operatorInput(const QEvent& event) const;

  Models m_;
  Steps steps_;
  Clock clock_;
  QTimer timer_;
  QPointer<QObject> window_;
  bool wasOn_ = false;
  bool paused_ = true;
  double armedDelay_ = 0;
  // The slide's line when the last step was asked for: unchanged at the next tick, that step
  // moved nothing (the scripture's last line) and auto play stops.
  int lineAtStep_ = -1;
};
