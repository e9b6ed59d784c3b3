// tarvik-step-bench: the cost of one Down step in the real app after a long service. The app
// runs as the host starts it (its QML, its models, its settings store saving into a settings
// file of a temporary home) on the offscreen platform, with the real data. A service here is a
// shabad opened from its first line and then read on with Down, on across the angs, a line of the
// slide going into the history every tenth step, as hits opened between the stretches of
// reading do. Before 0, 1,000 and 10,000 steps have been taken, a batch of steps is measured: the
// main thread's CPU time and the whole process's, and the wall time from the key to the frame
// that shows it. Never a test: it prints figures.
//
// Usage: tarvik-step-bench [--steps 0,1000,10000] [--batch 100]
#include <time.h>

#include <QtQml/qqml.h>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

#include "app/data/DataFacade.h"
#include "app/platform/EngineObjects.h"
#include "app/platform/PluginRegistry.h"
#include "app/platform/Plugins.h"
#include "app/reading/ReadingActions.h"
#include "app/reading/ReadingPosition.h"
#include "app/root/AppRoot.h"
#include "app/search/SearchState.h"
#include "app/slide/SlideContent.h"

void qml_register_types_Tarvik();

namespace {

// A step that takes longer than this is reported as stuck.
constexpr qint64 kStepTimeoutMs = 10000;
constexpr int kHistoryEvery = 10;

double cpuMs(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Runs the event loop until done() holds; false when it did not within timeoutMs. The loop sleeps
// until an event comes, so that waiting costs no CPU time.
bool runUntil(const std::function<bool()>& done, qint64 timeoutMs = kStepTimeoutMs) {
  QElapsedTimer timer;
  timer.start();
  QTimer deadline;
  deadline.setSingleShot(true);
  deadline.start(int(timeoutMs));
  while (!done()) {
    if (timer.elapsed() >= timeoutMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  }
  return true;
}

struct Batch {
  double mainCpuMs = 0;
  double processCpuMs = 0;
  std::vector<double> wallMs;
};

class Service {
 public:
  Service(QQmlApplicationEngine& engine, QQuickWindow* window)
      : window_(window),
        page_(keptForEngine<SearchState>(&engine)),
        reading_(keptForEngine<ReadingPosition>(&engine)),
        slide_(keptForEngine<SlideContent>(&engine)),
        data_(keptForEngine<DataFacade>(&engine)),
        actions_(engine.singletonInstance<ReadingActions*>(
            qmlTypeId("Tarvik", 1, 0, "ReadingActions"))) {
    // Counted on the main thread, whichever thread renders, so that a frame wakes its loop.
    QObject::connect(window_, &QQuickWindow::frameSwapped, window_, [this] { ++frames_; });
  }

  bool ready() const { return page_ && reading_ && slide_ && data_ && actions_; }

  bool openFirstLine() {
    if (!runUntil([this] { return data_->banisLoaded() && data_->sourcesLoaded(); }, 120000))
      return false;
    std::optional<LineList> ang;
    data_->linesOfAng(QStringLiteral("1"), [&ang](const LineList& lines) { ang = lines; });
    if (!runUntil([&ang] { return ang.has_value(); }) || ang->empty()) return false;
    actions_->openHit(LineRef(ang->front()));
    return runUntil([this] { return slide_->lineNo() == 1 && !actions_->busy(); });
  }

  // One Down press and its release; false when the next line did not reach the slide and the
  // screen.
  bool step() {
    const int next = slide_->lineNo() + 1;
    press(QEvent::KeyPress);
    press(QEvent::KeyRelease);
    const bool moved = runUntil([this, next] {
      return slide_->lineNo() == next && !actions_->busy() && !reading_->isScrollable();
    });
    const int frames = frames_;
    runUntil([this, frames] { return frames_ > frames; }, 200);
    if (++taken_ % kHistoryEvery == 0) {
      const auto shown = slide_->slideLines().toList().value(0).value<LineRef>();
      if (shown.valid()) page_->addToHistory(shown);
    }
    return moved;
  }

  Batch measure(int steps) {
    Batch batch;
    const double main = cpuMs(CLOCK_THREAD_CPUTIME_ID);
    const double process = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
    for (int i = 0; i < steps; ++i) {
      QElapsedTimer wall;
      wall.start();
      if (!step()) std::fprintf(stderr, "step %d did not settle\n", taken_);
      batch.wallMs.push_back(double(wall.nsecsElapsed()) / 1e6);
    }
    batch.mainCpuMs = (cpuMs(CLOCK_THREAD_CPUTIME_ID) - main) / steps;
    batch.processCpuMs = (cpuMs(CLOCK_PROCESS_CPUTIME_ID) - process) / steps;
    return batch;
  }

  int taken() const { return taken_; }
  int historySize() const { return int(page_->historyList().size()); }

 private:
  void press(QEvent::Type type) {
    QKeyEvent key(type, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(window_, &key);
  }

  QQuickWindow* window_;
  SearchState* page_;
  ReadingPosition* reading_;
  SlideContent* slide_;
  DataFacade* data_;
  ReadingActions* actions_;
  int frames_ = 0;
  int taken_ = 0;
};

double percentile(std::vector<double> values, double fraction) {
  std::sort(values.begin(), values.end());
  const auto at = std::size_t(fraction * double(values.size() - 1));
  return values[at];
}

QList<int> stepCounts(const QString& text) {
  QList<int> counts;
  for (const QString& part : text.split(QLatin1Char(','))) counts << part.toInt();
  std::sort(counts.begin(), counts.end());
  return counts;
}

}  // namespace

int main(int argc, char* argv[]) {
  QTemporaryDir home;
  qputenv("XDG_CONFIG_HOME", QDir(home.path()).filePath("config").toUtf8());
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("Tarvik"));
  QCoreApplication::setOrganizationName(QStringLiteral("Tarvik"));
  [[maybe_unused]] volatile auto registerTypes = &qml_register_types_Tarvik;

  QCommandLineParser parser;
  parser.addOptions({{"steps", "Measure after these many steps.", "list", "0,1000,10000"},
                     {"batch", "Steps measured at each point.", "count", "100"}});
  parser.process(application);
  const QList<int> points = stepCounts(parser.value("steps"));
  const int batchSize = std::max(1, parser.value("batch").toInt());

  PluginRegistry plugins;
  registerDesktopPlugins(plugins);
  QQmlApplicationEngine engine;
  if (!App::main(engine, plugins)) return 1;
  auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
  if (!window) return 1;
  window->resize(1280, 800);
  Service service(engine, window);
  if (!service.ready() || !service.openFirstLine()) {
    std::fputs("tarvik-step-bench: the app did not open the first line\n", stderr);
    return 1;
  }
  std::printf("%8s %8s %14s %14s %12s %12s\n", "after", "history", "main CPU ms", "process CPU ms",
              "median ms", "p95 ms");
  for (const int point : points) {
    while (service.taken() < point) {
      if (!service.step()) std::fprintf(stderr, "step %d did not settle\n", service.taken());
    }
    const int history = service.historySize();
    const Batch batch = service.measure(batchSize);
    std::printf("%8d %8d %14.2f %14.2f %12.2f %12.2f\n", point, history, batch.mainCpuMs,
                batch.processCpuMs, percentile(batch.wallMs, 0.5), percentile(batch.wallMs, 0.95));
    std::fflush(stdout);
  }
  return 0;
}
