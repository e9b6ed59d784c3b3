/*
 * Builds folder paths under the app's data location and opens folders for the user.
 */
#include "app/feed/FeedFolder.h"

#include <QDesktopServices>
#include <QDir>
#include <QStandardPaths>
#include <QUrl>

#include "app/platform/Logging.h"

namespace FeedFolder {

QString underAppData(const QString& name) {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/') +
         name;
}

bool open(const QString& folder) {
  // mkpath also succeeds for a folder already there; if it fails, openUrl is not tried.
  if (QDir().mkpath(folder) && QDesktopServices::openUrl(QUrl::fromLocalFile(folder))) return true;
  qCWarning(lcOutput) << "could not open the folder" << folder;
  return false;
}

}  // namespace FeedFolder
