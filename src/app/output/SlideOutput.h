#pragma once

// The congregation's output: a full-screen window with the current slide on a display other
// than the operator's. This folder owns that window, the choice of its display and following the
// displays as they are connected, removed or changed while the app runs.
//
// Blacked out, the window stays full screen on its display and draws black (the browser pages
// show an empty slide), so the hall never sees the desktop behind it; the Off choice alone
// closes the window.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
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
  // kOutputAutomatic, kOutputOff or the name of a display.
  Q_PROPERTY(QString choice READ choice WRITE setChoice NOTIFY choiceChanged)
  Q_PROPERTY(QVariantList choices READ choices NOTIFY choicesChanged)
  // The window is on a display, showing the slide or black.
  Q_PROPERTY(bool live READ live NOTIFY stateChanged)
  // The hall sees black in place of the slide.
  Q_PROPERTY(bool blackedOut READ blackedOut WRITE setBlackedOut NOTIFY blackedOutChanged)
  // What the operator reads about the output: where it is live and whether black, or why it is
  // not live.
  Q_PROPERTY(QString state READ state NOTIFY stateChanged)
  // The state in a word for the side bar: the display's name while the slide is live on it,
  // "black" while blacked out, "off" while the choice is Off, else "".
  Q_PROPERTY(QString shortState READ shortState NOTIFY stateChanged)
  // The name of the display the output is live on, "" while it is not.
  Q_PROPERTY(QString displayName READ displayName NOTIFY stateChanged)

 public:
  // Makes the output window, hidden; null when it cannot be made.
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
  bool live() const { return live_; }
  bool blackedOut() const { return blackedOut_; }
  void setBlackedOut(bool black);
  QString state() const { return state_; }
  QString shortState() const;
  QString displayName() const { return displayName_; }
  // The output window once made, else null.
  QWindow* window() const { return output_; }

  // Blacks the output out, or brings the slide back.
  Q_INVOKABLE void toggleBlackout();

 signals:
  void choiceChanged();
  void choicesChanged();
  void stateChanged();
  void blackedOutChanged();
  void operatorWindowClosed();
  // The output went onto a display of this width over height.
  void hallAspectChanged(double aspect);

 private:
  void watchScreen(QScreen* screen);
  void screenRemoved(QScreen* screen);
  void schedulePlacement();
  void place();
  void showOn(QScreen* screen);
  void hideOutput();
  void operatorVisibilityChanged(bool visible);
  void setState(const QString& displayName, const QString& state);
  // reason, and ", black" after it while blacked out.
  QString withBlack(const QString& reason) const;
  QString reasonNotShown() const;

  WindowFactory makeWindow_;
  QPointer<QWindow> operator_;
  QWindow* output_ = nullptr;
  QTimer placement_;
  QString choice_ = kOutputAutomatic;
  bool live_ = false;
  bool blackedOut_ = false;
  QString displayName_;
  QString state_;
};
