#pragma once

#include <QObject>
#include <QString>
#include <mutex>
#include <optional>

class QQuickWindow;

// What the typing benchmark measures, under the tarvik.latency logging category (off unless
// asked for with QT_LOGGING_RULES="tarvik.latency.info=true"): the moment each key press reaches
// the window ("key N at T"), and the first frame of the window that shows content changed after
// it ("shown at T: TEXT"). T is the monotonic clock in microseconds, the same clock in every
// process, so an app and a baseline window log comparable figures. One window per process.
class LatencyLog : public QObject {
  Q_OBJECT

 public:
  // Starts logging the keys and frames of window, when the category is on.
  static void watch(QQuickWindow* window);
  // The watched window's next frame shows text: the search results of a query, an echo.
  static void contentChanged(const QString& text);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit LatencyLog(QQuickWindow* window);
  void synchronized();
  void swapped();

  static LatencyLog* instance_;
  int keys_ = 0;
  // Guards the texts below: the GUI thread writes pending_, the render thread moves it.
  std::mutex mutex_;
  std::optional<QString> pending_;
  std::optional<QString> inFrame_;
};
