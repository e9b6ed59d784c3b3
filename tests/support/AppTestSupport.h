#pragma once

// Helpers of the tests that start the application's root: a record of the warnings logged, and
// a look for the page a window shows.
#include <QQmlContext>
#include <QQuickItem>
#include <QStandardPaths>
#include <QStringList>
#include <QtGlobal>
#include <algorithm>

void qml_register_types_Tarvik();

namespace AppTestSupport {

inline QStringList warnings;
inline QtMessageHandler previousHandler = nullptr;

// Keeps every warning; the offscreen platform's note that it cannot pass size hints to a window
// manager is not about the app.
inline void recordWarnings(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
  if (type != QtDebugMsg && type != QtInfoMsg &&
      !message.contains("does not support propagateSizeHints")) {
    warnings.append(message);
  }
  previousHandler(type, context, message);
}

// Before the first test: keep the App library linked, use the test locations of the standard
// folders, and record warnings. After the last: stop recording.
inline void startAppTests() {
  [[maybe_unused]] volatile auto registerTypes = &qml_register_types_Tarvik;
  QStandardPaths::setTestModeEnabled(true);
  previousHandler = qInstallMessageHandler(recordWarnings);
}
inline void stopAppTests() {
  qInstallMessageHandler(previousHandler);
}

// Whether an item under item was made from the QML file named file.
inline bool showsPage(const QQuickItem* item, const QString& file) {
  const QQmlContext* context = qmlContext(item);
  if (context && context->baseUrl().fileName() == file) return true;
  const QList<QQuickItem*> children = item->childItems();
  return std::any_of(children.cbegin(), children.cend(),
                     [&](const QQuickItem* child) { return showsPage(child, file); });
}

}  // namespace AppTestSupport
