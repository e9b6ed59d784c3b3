/*
 * Sorts an image name by its prefix alone into one of two checks, each of which answers a refusal
 * with an empty URL. A built-in name is checked as text only, while a user's path is checked on
 * disk after its links are resolved.
 */
#include "app/settings/Assets.h"
#include "app/platform/EngineObjects.h"

#include <QDir>
#include <QFileInfo>
#include <QQmlContext>
#include <QQmlEngine>

#include "app/platform/Logging.h"

namespace {

const QString kBuiltInPrefix = QStringLiteral("assets/images/");

}  // namespace

Assets::Assets(BackgroundImages* files, QObject* parent) : QObject(parent), files_(files) {}

Assets* Assets::create(QQmlEngine* engine, QJSEngine*) {
  return new Assets(engineModel<BackgroundImages>(engine));
}

QUrl Assets::url(const QString& name) const {
  if (name.startsWith(kBuiltInPrefix)) return builtInUrl(name);
  return userFileUrl(name);
}

QUrl Assets::builtInUrl(const QString& name) const {
  const QString file = name.mid(kBuiltInPrefix.size());
  // The name must be a single file directly under the prefix: "assets/images/a/b.png" leaves
  // "a/b.png" and is refused.
  if (file.isEmpty() || file.contains(QLatin1Char('/')) || file.contains(QLatin1Char('\\')))
    return {};
  return QUrl(QStringLiteral("qrc:/tarvik/") + kBuiltInPrefix + file);
}

QUrl Assets::userFileUrl(const QString& path) const {
  if (!files_ || !QDir::isAbsolutePath(path)) return {};
  const std::optional<QString> folder = files_->documentsFolder();
  if (!folder) return {};
  const QFileInfo file(path);
  const QString folderPath = QFileInfo(*folder).canonicalFilePath();
  const QString filePath = file.canonicalFilePath();
  // canonicalFilePath is empty for a path that does not exist, so a missing folder or file ends
  // here.
  if (folderPath.isEmpty() || filePath.isEmpty() || !file.isFile()) return {};
  // Both paths have links and ".." resolved, so real locations are compared. Without the added
  // slash, "/docs2/a.png" would pass as inside "/docs".
  if (!filePath.startsWith(folderPath + QLatin1Char('/'))) {
    qCWarning(lcApp) << "refused an image outside the documents folder:" << path;
    return {};
  }
  return QUrl::fromLocalFile(filePath);
}
