/*
 * Matches the exact route name and builds a qrc URL, with NoRoute.qml for the rest.
 */
#include "utilis/routes/Routes.h"

namespace {
const QString kModuleRoot = QStringLiteral("qrc:/qt/qml/Tarvik/");
}

QUrl Routes::pageOf(const QString& name) {
  if (name == QLatin1String("home_sceen")) return QUrl(kModuleRoot + "HomeScreen.qml");
  return QUrl(kModuleRoot + "NoRoute.qml");
}
