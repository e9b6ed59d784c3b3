#include "app/output/SlideOutput.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QScreen>
#include <QWindow>

#include "app/platform/EngineObjects.h"
#include "app/platform/Logging.h"

namespace {

// Displays settle in bursts (a monitor removed and added back, a mode change reported in steps):
// the output is placed once the burst is over, well within a second.
constexpr int kPlacementDelayMs = 150;

const QUrl kOutputWindowUrl(QStringLiteral("qrc:/qt/qml/Tarvik/OutputWindow.qml"));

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
  delete output_;
}

SlideOutput* SlideOutput::makeFor(QQmlEngine* engine, QObject* parent) {
  return keepForEngine(engine,
                       new SlideOutput([engine] { return makeOutputWindow(engine); }, parent));
}

SlideOutput* SlideOutput::create(QQmlEngine* engine, QJSEngine*) {
  if (auto* made = keptForEngine<SlideOutput>(engine)) return made;
  return new SlideOutput([engine] { return makeOutputWindow(engine); });
}

void SlideOutput::attachOperatorWindow(QWindow* window) {
  if (operator_) disconnect(operator_, nullptr, this, nullptr);
  operator_ = window;
  connect(window, &QWindow::screenChanged, this, &SlideOutput::schedulePlacement);
  connect(window, &QWindow::visibleChanged, this, &SlideOutput::operatorVisibilityChanged);
  schedulePlacement();
}

void SlideOutput::setChoice(const QString& choice) {
  const QString next = choice.isEmpty() ? kOutputAutomatic : choice;
  if (next == choice_) return;
  choice_ = next;
  emit choiceChanged();
  emit choicesChanged();
  place();
}

QVariantList SlideOutput::choices() const {
  return outputChoices(connectedDisplays(), choice_);
}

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

QString SlideOutput::shortState() const {
  if (blackedOut_) return QStringLiteral("black");
  if (live_) return displayName_;
  return choice_ == kOutputOff ? QStringLiteral("off") : QString();
}

void SlideOutput::watchScreen(QScreen* screen) {
  connect(screen, &QScreen::geometryChanged, this, [this] {
    emit choicesChanged();
    schedulePlacement();
  });
}

void SlideOutput::screenRemoved(QScreen* screen) {
  // Hidden at once: left alone, the window would be moved onto a remaining display, over the
  // operator's window.
  if (output_ && output_->screen() == screen) hideOutput();
  emit choicesChanged();
  schedulePlacement();
}

void SlideOutput::schedulePlacement() {
  placement_.start();
}

void SlideOutput::place() {
  placement_.stop();
  if (!operator_ || !operator_->isVisible()) return hideOutput();
  const QList<QScreen*> screens = QGuiApplication::screens();
  const qsizetype target =
      outputDisplayIndex(connectedDisplays(), screens.indexOf(operator_->screen()), choice_);
  if (target < 0) return hideOutput();
  showOn(screens[target]);
}

void SlideOutput::showOn(QScreen* screen) {
  if (!output_) {
    output_ = makeWindow_();
    if (!output_) return setState(QString(), withBlack(QStringLiteral("Output not available")));
    output_->setCursor(Qt::BlankCursor);
  }
  const bool placed = output_->isVisible() && output_->screen() == screen &&
                      output_->geometry() == screen->geometry();
  if (!placed) {
    if (output_->isVisible() && output_->screen() != screen) output_->hide();
    // A frameless window goes full screen on the display it is on: on that display's area.
    output_->setScreen(screen);
    output_->setGeometry(screen->geometry());
    // showFullScreen() without its activation request: the output never takes the focus.
    output_->setWindowStates(Qt::WindowFullScreen);
    output_->setVisible(true);
  }
  const QString label = displayLabel({screen->name(), screen->geometry()});
  if (!placed) qCInfo(lcOutput).noquote() << "output on" << label;
  const QSize size = screen->geometry().size();
  if (!size.isEmpty()) emit hallAspectChanged(double(size.width()) / size.height());
  const QString showing = blackedOut_ ? QStringLiteral("black") : QStringLiteral("live");
  setState(screen->name(), QStringLiteral("Output %1 on %2").arg(showing, label));
}

void SlideOutput::hideOutput() {
  if (output_ && output_->isVisible()) {
    output_->hide();
    qCInfo(lcOutput) << "output hidden";
  }
  setState(QString(), withBlack(reasonNotShown()));
}

void SlideOutput::operatorVisibilityChanged(bool visible) {
  if (visible) return schedulePlacement();
  hideOutput();
  emit operatorWindowClosed();
}

void SlideOutput::setState(const QString& displayName, const QString& state) {
  if (displayName == displayName_ && state == state_) return;
  live_ = !displayName.isEmpty();
  displayName_ = displayName;
  state_ = state;
  emit stateChanged();
}

QString SlideOutput::withBlack(const QString& reason) const {
  return blackedOut_ ? reason + QStringLiteral(", black") : reason;
}

QString SlideOutput::reasonNotShown() const {
  if (choice_ == kOutputOff) return QStringLiteral("Output off");
  if (choice_ == kOutputAutomatic) return QStringLiteral("Output: no second display");
  if (operator_ && operator_->screen() && operator_->screen()->name() == choice_) {
    return QStringLiteral("Output: %1 holds this window").arg(choice_);
  }
  return QStringLiteral("Output: %1 not connected").arg(choice_);
}
