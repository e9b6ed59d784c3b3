/*
 * Keeps full-screen windows on the displays chosen for the output, with texts that say where they
 * are. Display changes and the operator window's moves restart a short timer; when it fires, or at
 * once when the choice or the blackout changes, place works out the target displays and either
 * hides everything or goes on through showOn, windowsFor and placeOn. After construction, liveOn_
 * and state_ change only in setState. Windows are made on demand, kept in outputs_ for reuse and
 * deleted by the destructor. Nothing is shown until attachOperatorWindow has been given a window
 * that is visible.
 */
#include "app/output/SlideOutput.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <iterator>

#include "app/platform/EngineObjects.h"
#include "app/platform/Logging.h"

namespace {

// Displays settle in bursts (a monitor removed and added back, a mode change reported in steps):
// the output is placed once the burst is over, well within a second.
constexpr int kPlacementDelayMs = 150;

const QUrl kOutputWindowUrl(QStringLiteral("qrc:/qt/qml/Tarvik/OutputWindow.qml"));

// The order is that of QGuiApplication::screens(), which place relies on to turn an index back
// into a screen.
QList<DisplayInfo> connectedDisplays() {
  QList<DisplayInfo> displays;
  for (QScreen* screen : QGuiApplication::screens()) {
    displays.append({screen->name(), screen->geometry()});
  }
  return displays;
}

QWindow* makeOutputWindow(QQmlEngine* engine) {
  QQmlComponent component(engine, kOutputWindowUrl);
  QObject* object = component.create();
  auto* window = qobject_cast<QWindow*>(object);
  if (!window) {
    qCWarning(lcOutput) << "the output window did not load:" << component.errorString();
    // create() can also yield an object that is no window; it is deleted here because nobody else
    // would own it. After a failed load object is null and the delete does nothing.
    delete object;
  }
  return window;
}

}  // namespace

SlideOutput::SlideOutput(WindowFactory makeWindow, QObject* parent)
    : QObject(parent), makeWindow_(std::move(makeWindow)) {
  placement_.setSingleShot(true);
  placement_.setInterval(kPlacementDelayMs);
  connect(&placement_, &QTimer::timeout, this, &SlideOutput::place);
  // screenAdded reports only later arrivals, so the screens already present are watched here.
  for (QScreen* screen : QGuiApplication::screens()) watchScreen(screen);
  connect(qGuiApp, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
    watchScreen(screen);
    emit choicesChanged();
    schedulePlacement();
  });
  connect(qGuiApp, &QGuiApplication::screenRemoved, this, &SlideOutput::screenRemoved);
  state_ = reasonNotShown();
}

SlideOutput::~SlideOutput() {
  qDeleteAll(outputs_);
}

SlideOutput* SlideOutput::makeFor(QQmlEngine* engine, QObject* parent) {
  return keepForEngine(engine,
                       new SlideOutput([engine] { return makeOutputWindow(engine); }, parent));
}

SlideOutput* SlideOutput::create(QQmlEngine* engine, QJSEngine*) {
  // An instance kept by makeFor is handed to QML too, so both sides act on the same output
  // windows.
  if (auto* made = keptForEngine<SlideOutput>(engine)) return made;
  return new SlideOutput([engine] { return makeOutputWindow(engine); });
}

void SlideOutput::attachOperatorWindow(QWindow* window) {
  // Without this, a window attached earlier could still hide the output when it closes.
  if (operator_) disconnect(operator_, nullptr, this, nullptr);
  operator_ = window;
  connect(window, &QWindow::screenChanged, this, &SlideOutput::schedulePlacement);
  connect(window, &QWindow::visibleChanged, this, &SlideOutput::operatorVisibilityChanged);
  schedulePlacement();
}

void SlideOutput::setChoice(const QString& choice) {
  // Empty is mapped before the comparison, so setting an empty choice while on automatic counts as
  // no change.
  const QString next = choice.isEmpty() ? kOutputAutomatic : choice;
  if (next == choice_) return;
  choice_ = next;
  emit choiceChanged();
  // The entries depend on the choice as well: a chosen display that is absent has its own "not
  // connected" entry.
  emit choicesChanged();
  place();
}

QVariantList SlideOutput::choices() const {
  return outputChoices(connectedDisplays(), choice_);
}

// Black does not hide or move any window: placement ignores it and only the state texts differ.
void SlideOutput::setBlackedOut(bool black) {
  if (black == blackedOut_) return;
  blackedOut_ = black;
  qCInfo(lcOutput) << (black ? "output black" : "output shows the slide");
  emit blackedOutChanged();
  // The state texts say black: placing again sets them.
  place();
}

void SlideOutput::toggleBlackout() {
  setBlackedOut(!blackedOut_);
}

QList<QWindow*> SlideOutput::windows() const {
  QList<QWindow*> shown;
  std::copy_if(outputs_.begin(), outputs_.end(), std::back_inserter(shown),
               [](QWindow* window) { return window->isVisible(); });
  const QList<QScreen*> screens = QGuiApplication::screens();
  // outputs_ is in order of creation; sorting by screen gives callers the order of the displays,
  // whichever window serves which.
  std::sort(shown.begin(), shown.end(), [&screens](QWindow* a, QWindow* b) {
    return screens.indexOf(a->screen()) < screens.indexOf(b->screen());
  });
  return shown;
}

// Black is tested first and so hides where the output is. The result is empty when nothing is
// shown for any reason but the off choice.
QString SlideOutput::shortState() const {
  if (blackedOut_) return QStringLiteral("black");
  if (liveOn_.size() > 1) return QStringLiteral("%1 displays").arg(liveOn_.size());
  if (live()) return liveOn_.first();
  return choice_ == kOutputOff ? QStringLiteral("off") : QString();
}

QString SlideOutput::displayName() const {
  if (liveOn_.size() < 2) return liveOn_.value(0);
  // Three names A, B and C give "A, B and C". Both texts go in with one arg call, so a percent
  // sign in a display name is not taken for a place marker.
  return QStringLiteral("%1 and %2")
      .arg(liveOn_.first(liveOn_.size() - 1).join(", "), liveOn_.last());
}

void SlideOutput::watchScreen(QScreen* screen) {
  connect(screen, &QScreen::geometryChanged, this, [this] {
    emit choicesChanged();
    schedulePlacement();
  });
}

void SlideOutput::screenRemoved(QScreen* screen) {
  // Hidden at once: left alone, a window would be moved onto a remaining display, over the
  // operator's window. With other outputs still shown, their state follows the placement.
  QList<QWindow*> onIt;
  std::copy_if(outputs_.begin(), outputs_.end(), std::back_inserter(onIt),
               [screen](QWindow* window) { return window->screen() == screen; });
  hideWindows(onIt);
  // With no output left, the state is corrected now instead of after the placement delay.
  if (windows().isEmpty()) hideOutput();
  emit choicesChanged();
  schedulePlacement();
}

void SlideOutput::schedulePlacement() {
  // Starting a running timer begins its interval again: events at 0, 100 and 200 ms lead to one
  // placement at about 350 ms.
  placement_.start();
}

void SlideOutput::place() {
  // This call does the work of any pending placement, which would otherwise run a second time.
  placement_.stop();
  // The output depends on a visible operator window: without one there is no display to keep
  // clear.
  if (!operator_ || !operator_->isVisible()) return hideOutput();
  const QList<QScreen*> screens = QGuiApplication::screens();
  QList<QScreen*> targets;
  for (qsizetype index :
       outputDisplayIndices(connectedDisplays(), screens.indexOf(operator_->screen()), choice_)) {
    targets.append(screens[index]);
  }
  if (targets.isEmpty()) return hideOutput();
  showOn(targets);
}

void SlideOutput::showOn(const QList<QScreen*>& screens) {
  const QList<QWindow*> windows = windowsFor(screens);
  // An empty result means a window could not be made. Outputs already up are hidden too, so the
  // state never claims a partial set.
  if (windows.isEmpty()) {
    hideWindows(outputs_);
    return setState({}, withBlack(QStringLiteral("Output not available")));
  }
  QStringList names;
  QStringList labels;
  for (qsizetype i = 0; i < screens.size(); ++i) {
    const QString label = displayLabel({screens[i]->name(), screens[i]->geometry()});
    if (placeOn(windows[i], screens[i])) qCInfo(lcOutput).noquote() << "output on" << label;
    names.append(screens[i]->name());
    labels.append(label);
  }
  const QSize size = screens.first()->geometry().size();
  // One aspect is reported for all outputs, taken from the first display: 1920 × 1080 gives about
  // 1.78. The size check also prevents a division by zero.
  if (!size.isEmpty()) emit hallAspectChanged(double(size.width()) / size.height());
  setState(names, liveState(labels));
}

QString SlideOutput::liveState(const QStringList& labels) const {
  const QString showing = blackedOut_ ? QStringLiteral("black") : QStringLiteral("live");
  const QString where =
      labels.size() == 1
          ? labels.first()
          : QStringLiteral("%1 displays: %2").arg(labels.size()).arg(labels.join(", "));
  return QStringLiteral("Output %1 on %2").arg(showing, where);
}

QList<QWindow*> SlideOutput::windowsFor(const QList<QScreen*>& screens) {
  // A window stays on its display when that display still gets an output; the others are hidden
  // or serve the displays left, and new ones are made for the rest.
  QList<QWindow*> paired(screens.size(), nullptr);
  QList<QWindow*> spare;
  for (QWindow* window : outputs_) {
    // For outputs on A and B with B and C as targets, B's window stays and A's becomes spare and
    // then serves C. A second visible window on the same display is spare as well.
    const qsizetype at = window->isVisible() ? screens.indexOf(window->screen()) : -1;
    if (at >= 0 && !paired[at]) {
      paired[at] = window;
    } else {
      spare.append(window);
    }
  }
  for (QWindow*& window : paired) {
    if (!window) window = spare.isEmpty() ? makeWindow() : spare.takeFirst();
    // Giving up here returns before the spares are hidden; showOn then hides all windows.
    if (!window) return {};
  }
  hideWindows(spare);
  return paired;
}

QWindow* SlideOutput::makeWindow() {
  QWindow* window = makeWindow_();
  // A null window is never stored, so the loops over outputs_ use its entries unchecked.
  if (!window) return nullptr;
  window->setCursor(Qt::BlankCursor);
  outputs_.append(window);
  return window;
}

bool SlideOutput::placeOn(QWindow* window, QScreen* screen) {
  // Placement also runs when nothing has moved, as on a blackout; leaving a correctly placed
  // window alone avoids disturbing it and logging it again.
  if (window->isVisible() && window->screen() == screen &&
      window->geometry() == screen->geometry()) {
    return false;
  }
  // A visible window is hidden before it changes display, so the new screen and geometry are set
  // while it is off screen.
  if (window->isVisible() && window->screen() != screen) window->hide();
  // A frameless window goes full screen on the display it is on: on that display's area.
  window->setScreen(screen);
  window->setGeometry(screen->geometry());
  // showFullScreen() without its activation request: the output never takes the focus.
  window->setWindowStates(Qt::WindowFullScreen);
  window->setVisible(true);
  return true;
}

void SlideOutput::hideWindows(const QList<QWindow*>& windows) {
  for (QWindow* window : windows) {
    // Hidden windows are skipped so that the log records only real changes.
    if (!window->isVisible()) continue;
    window->hide();
    qCInfo(lcOutput) << "output hidden";
  }
}

void SlideOutput::hideOutput() {
  hideWindows(outputs_);
  setState({}, withBlack(reasonNotShown()));
}

void SlideOutput::operatorVisibilityChanged(bool visible) {
  // Appearing can wait for the displays to settle, but hiding cannot: the output goes at once, and
  // the signal follows when it is already hidden.
  if (visible) return schedulePlacement();
  hideOutput();
  emit operatorWindowClosed();
}

void SlideOutput::setState(const QStringList& liveOn, const QString& state) {
  // Repeated placements with the same outcome emit nothing.
  if (liveOn == liveOn_ && state == state_) return;
  liveOn_ = liveOn;
  state_ = state;
  emit stateChanged();
}

QString SlideOutput::withBlack(const QString& reason) const {
  return blackedOut_ ? reason + QStringLiteral(", black") : reason;
}

QString SlideOutput::reasonNotShown() const {
  if (choice_ == kOutputOff) return QStringLiteral("Output off");
  if (choice_ == kOutputAutomatic || choice_ == kOutputAllOthers) {
    return QStringLiteral("Output: no second display");
  }
  // A named display can be connected and still get no output because the operator's window is on
  // it; this tells that case apart from an absent one.
  if (operator_ && operator_->screen() && operator_->screen()->name() == choice_) {
    return QStringLiteral("Output: %1 holds this window").arg(choice_);
  }
  return QStringLiteral("Output: %1 not connected").arg(choice_);
}
