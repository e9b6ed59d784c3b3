/*
 * Places the window with its frame, then turns the result back into the frameless geometry that
 * QWindow takes. openWithinThePrimaryScreen has to act before the engine loads its window;
 * fitWhenFramed acts on the finished window, at once or through an event filter.
 */
#include "WindowFit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QScreen>
#include <QWindow>

namespace {

int placedWithin(int start, int length, int areaStart, int areaLength) {
  // Needs length to be at most areaLength, so the caller shrinks first. Start 1800 and length 400
  // in an area from 0 to 1920 give 1520.
  return qBound(areaStart, start, areaStart + areaLength - length);
}

void fitIntoScreen(QWindow* window) {
  const QMargins frame = window->frameMargins();
  const QRect fitted =
      fittedWindowGeometry(window->geometry(), frame, window->screen()->availableGeometry());
  if (fitted == window->geometry()) return;
  // The minimum goes first, so that it does not hold the window above the fitted size.
  window->setMinimumSize(window->minimumSize().boundedTo(fitted.size()));
  window->setGeometry(fitted);
}

// Fits its window at the window's first exposure, then goes.
class FitAtFirstExposure : public QObject {
 public:
  explicit FitAtFirstExposure(QWindow* window) : QObject(window), window_(window) {
    window->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::Expose && window_->isExposed()) {
      fitIntoScreen(window_);
      // Not a plain delete, as the filter is still running. If no exposure comes, the window frees
      // it as its parent.
      deleteLater();
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QWindow* window_;
};

}  // namespace

QRect fittedWindowGeometry(const QRect& geometry, const QMargins& frame, const QRect& available) {
  // On 1366 by 768 with a frame of only a 30-pixel title bar, the contents get at most 1366 by
  // 738.
  const QSize size = geometry.size().boundedTo(available.size().shrunkBy(frame));
  const QRect framed(geometry.topLeft() - QPoint(frame.left(), frame.top()), size.grownBy(frame));
  const QPoint frameTopLeft(
      placedWithin(framed.x(), framed.width(), available.x(), available.width()),
      placedWithin(framed.y(), framed.height(), available.y(), available.height()));
  return {frameTopLeft + QPoint(frame.left(), frame.top()), size};
}

void openWithinThePrimaryScreen(QQmlApplicationEngine& engine) {
  if (const QScreen* primary = QGuiApplication::primaryScreen())
    engine.setInitialProperties({{QStringLiteral("openingArea"), primary->availableGeometry()}});
}

void fitWhenFramed(QWindow* window) {
  if (window->isExposed())
    fitIntoScreen(window);
  else
    new FitAtFirstExposure(window);
}
