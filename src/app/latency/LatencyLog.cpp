// The key-to-frame timing log of the typing benchmark; see LatencyLog.h.
#include "app/latency/LatencyLog.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QQuickWindow>
#include <chrono>

// Info messages only when asked for: the log is for the benchmark, not for a service.
Q_LOGGING_CATEGORY(lcLatency, "tarvik.latency", QtWarningMsg)

LatencyLog* LatencyLog::instance_ = nullptr;

namespace {

long long nowMicroseconds() {
  using namespace std::chrono;
  return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

LatencyLog::LatencyLog(QQuickWindow* window) : QObject(window) {
  qApp->installEventFilter(this);
  // The content changed before a synchronization is in the frame that synchronization starts;
  // both signals come from the render thread with the GUI thread blocked or done.
  connect(window, &QQuickWindow::afterSynchronizing, this, &LatencyLog::synchronized,
          Qt::DirectConnection);
  connect(window, &QQuickWindow::frameSwapped, this, &LatencyLog::swapped, Qt::DirectConnection);
}

void LatencyLog::watch(QQuickWindow* window) {
  if (instance_ || !window || !lcLatency().isInfoEnabled()) return;
  instance_ = new LatencyLog(window);
}

void LatencyLog::contentChanged(const QString& text) {
  if (!instance_) return;
  const std::lock_guard lock(instance_->mutex_);
  instance_->pending_ = text;
}

bool LatencyLog::eventFilter(QObject* watched, QEvent* event) {
  // A key is sent on to the focused item after reaching the window: count it once, at the window.
  if (event->type() == QEvent::KeyPress && watched->isWindowType() &&
      !static_cast<QKeyEvent*>(event)->isAutoRepeat())
    qCInfo(lcLatency, "key %d at %lld", ++keys_, nowMicroseconds());
  return false;
}

void LatencyLog::synchronized() {
  const std::lock_guard lock(mutex_);
  if (!pending_) return;
  inFrame_ = std::move(pending_);
  pending_.reset();
}

void LatencyLog::swapped() {
  std::optional<QString> shown;
  {
    const std::lock_guard lock(mutex_);
    shown.swap(inFrame_);
  }
  if (shown) qCInfo(lcLatency, "shown at %lld: %s", nowMicroseconds(), qUtf8Printable(*shown));
}
