// The baseline of the start-up and typing benchmarks: the smallest Qt Quick window that does
// what the operator's search field does, one TextField echoing into one Text, with the same Qt,
// style and display as the app. It logs what the app logs under the same categories: "first
// frame" (tarvik.startup) and, under tarvik.latency, each key's arrival and the first frame that
// shows the field's new text.
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQmlApplicationEngine>
#include <QQmlProperty>
#include <QQuickStyle>
#include <QQuickWindow>

#include "app/latency/LatencyLog.h"

Q_LOGGING_CATEGORY(lcMinimalStartup, "tarvik.startup")

// Hands each change of the echo's text to the latency log.
class EchoWatch : public QObject {
  Q_OBJECT

 public:
  explicit EchoWatch(QObject* echo) : QObject(echo), echo_(echo) {
    QQmlProperty(echo, QStringLiteral("text")).connectNotifySignal(this, SLOT(changed()));
  }

 private slots:
  void changed() { LatencyLog::contentChanged(echo_->property("text").toString()); }

 private:
  QObject* echo_;
};

namespace {

constexpr char kWindow[] = R"(
import QtQuick
import QtQuick.Controls
Window {
  width: 1280; height: 800; visible: true; title: "Tarvik minimal window"
  Column {
    anchors.centerIn: parent; spacing: 10
    TextField { objectName: "field"; width: 400; focus: true }
    Text { objectName: "echo"; text: parent.children[0].text; font.pixelSize: 20 }
  }
}
)";

}  // namespace

int main(int argc, char* argv[]) {
  QGuiApplication application(argc, argv);
  QQuickStyle::setStyle(QStringLiteral("Basic"));
  QQmlApplicationEngine engine;
  engine.loadData(kWindow);
  auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
  if (!window) return 1;
  QObject::connect(
      window, &QQuickWindow::frameSwapped, window,
      [] { qCInfo(lcMinimalStartup) << "first frame"; },
      static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::SingleShotConnection));
  LatencyLog::watch(window);
  new EchoWatch(window->findChild<QObject*>(QStringLiteral("echo")));
  return QGuiApplication::exec();
}

#include "main.moc"
