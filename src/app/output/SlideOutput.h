#pragma once

// The congregation's output: a full-screen window with the current slide on a display other
// than the operator's, or one on each of the other displays. This folder owns those windows, the
// choice of their displays and following the displays as they are connected, removed or changed
// while the app runs.
//
// Blacked out, the windows stay full screen on their displays and draw black (the browser pages
// show an empty slide), so the hall never sees the desktop behind them; the Off choice alone
// closes them.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QVariantList>
#include <functional>

#include "app/output/OutputDisplays.h"

class QJSEngine;
class QQmlEngine;
class QScreen;
class QWindow;

class SlideOutput : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  // kOutputAutomatic, kOutputAllOthers, kOutputOff or the name of a display.
  Q_PROPERTY(QString choice READ choice WRITE setChoice NOTIFY choiceChanged)
  Q_PROPERTY(QVariantList choices READ choices NOTIFY choicesChanged)
  // A window is on a display, showing the slide or black.
  Q_PROPERTY(bool live READ live NOTIFY stateChanged)
  // The hall sees black in place of the slide.
  Q_PROPERTY(bool blackedOut READ blackedOut WRITE setBlackedOut NOTIFY blackedOutChanged)
  // What the operator reads about the output: where it is live and whether black, or why it is
  // not live.
  Q_PROPERTY(QString state READ state NOTIFY stateChanged)
  // The state in a word for the side bar: the display's name while the slide is live on it ("2
  // displays" on several), "black" while blacked out, "off" while the choice is Off, else "".
  Q_PROPERTY(QString shortState READ shortState NOTIFY stateChanged)
  // The name of the display the output is live on ("PROJ and TV" on several), "" while it is
  // not.
  Q_PROPERTY(QString displayName READ displayName NOTIFY stateChanged)

 public:
  // Makes an output window, hidden; null when it cannot be made.
  using WindowFactory = std::function<QWindow*()>;

  explicit SlideOutput(WindowFactory makeWindow, QObject* parent = nullptr);
  ~SlideOutput() override;
  // The output of the screens loaded into engine, made before they load so that its choice can
  // be restored with the other settings; the screens reach it as the singleton SlideOutput.
  static SlideOutput* makeFor(QQmlEngine* engine, QObject* parent);
  // The singleton: the one made for engine, or else a new one.
  static SlideOutput* create(QQmlEngine* engine, QJSEngine* scriptEngine);

  // The output follows displays from now on and never covers this window. When it closes the
  // output closes too and operatorWindowClosed is emitted.
  void attachOperatorWindow(QWindow* window);

  QString choice() const { return choice_; }
  void setChoice(const QString& choice);
  QVariantList choices() const;
  bool live() const { return !liveOn_.isEmpty(); }
  bool blackedOut() const { return blackedOut_; }
  void setBlackedOut(bool black);
  QString state() const { return state_; }
  QString shortState() const;
  QString displayName() const;
  // The shown output windows, in the order of their displays.
  QList<QWindow*> windows() const;

  // Blacks the output out, or brings the slide back.
  Q_INVOKABLE void toggleBlackout();

 signals:
  void choiceChanged();
  void choicesChanged();
  void stateChanged();
  void blackedOutChanged();
  void operatorWindowClosed();
  // The output went onto a display of this width over height (the first display on several).
  void hallAspectChanged(double aspect);

 private:
  void watchScreen(QScreen* screen);
  void screenRemoved(QScreen* screen);
  void schedulePlacement();
  void place();
  void showOn(const QList<QScreen*>& screens);
  QList<QWindow*> windowsFor(const QList<QScreen*>& screens);
  QWindow* makeWindow();
  static bool placeOn(QWindow* window, QScreen* screen);
  void hideWindows(const QList<QWindow*>& windows);
  void hideOutput();
  void operatorVisibilityChanged(bool visible);
  void setState(const QStringList& liveOn, const QString& state);
  // "Output live on PROJ (1280 × 720)", or black, or on "2 displays: " and their labels.
  QString liveState(const QStringList& labels) const;
  // reason, and ", black" after it while blacked out.
  QString withBlack(const QString& reason) const;
  QString reasonNotShown() const;

  WindowFactory makeWindow_;
  QPointer<QWindow> operator_;
  // Every output window made: shown, or hidden until a display needs it.
  QList<QWindow*> outputs_;
  QTimer placement_;
  QString choice_ = kOutputAutomatic;
  bool blackedOut_ = false;
  // The names of the displays the output is live on, in their order.
  QStringList liveOn_;
  QString state_;
};
