/*
 * Lists, fills and clears the documents folder in background jobs, and takes the results into the
 * model through whenFinished. Adding and deleting both go through refreshAfter, which lists the
 * folder again once the step is over.
 */
#include "view_model/CustombooksModel.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>

#include "platform/Async.h"
#include "platform/Logging.h"

namespace {

// An empty folder gives an empty list, while a missing one gives nullopt, which lets the caller
// keep the list it has.
std::optional<QVariantList> listEntries(const std::optional<QString>& folder) {
  if (!folder) {
    qCWarning(lcModels) << "no documents folder to list";
    return std::nullopt;
  }
  const QDir dir(*folder);
  if (!dir.exists()) {
    qCWarning(lcModels) << "documents folder missing:" << *folder;
    return std::nullopt;
  }
  QVariantList entries;
  const QFileInfoList infos =
      dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::NoSort);
  for (const QFileInfo& info : infos) entries.append(info.absoluteFilePath());
  return entries;
}

bool copyImage(const std::optional<QString>& folder, const QString& source) {
  if (!folder) return false;
  const QString name =
      QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + ".png";
  const QString target = QDir(*folder).filePath(name);
  // QFile::copy does not overwrite, so a name already taken makes the copy fail.
  if (!QFile::copy(source, target)) {
    qCWarning(lcModels) << "could not copy" << source << "to" << target;
    return false;
  }
  return true;
}

// Deletes path only when it names an entry directly inside folder.
bool deleteInside(const std::optional<QString>& folder, const QString& path) {
  if (!folder) return false;
  const QFileInfo entry(path);
  // The parent is resolved, not the entry, so a link is judged by where it lies. With the folder
  // "docs", "docs/a.png" passes and "docs/sub/a.png" is refused. A missing parent resolves to
  // empty text, which must not count as equal to a missing folder.
  const QString parent = QFileInfo(entry.absolutePath()).canonicalFilePath();
  if (parent.isEmpty() || parent != QFileInfo(*folder).canonicalFilePath()) {
    qCWarning(lcModels) << "refused to delete outside the documents folder:" << path;
    return false;
  }
  // A link to a folder is removed as a link; removeRecursively is kept for real folders.
  const bool removed =
      entry.isDir() && !entry.isSymLink() ? QDir(path).removeRecursively() : QFile::remove(path);
  if (!removed) qCWarning(lcModels) << "could not delete" << path;
  return removed;
}

}  // namespace

CustombooksModel::CustombooksModel(DocumentsDirectory documentsDirectory, QObject* parent)
    : QObject(parent), documentsDirectory_(std::move(documentsDirectory)) {}

void CustombooksModel::setExpanded(bool expanded) {
  expanded_ = expanded;
  emit changed();
}

void CustombooksModel::settingExpanded(bool open) {
  settingsOpen_ = open;
  emit changed();
}

void CustombooksModel::fileFetch(std::function<void(bool)> done) {
  const quint64 listing = ++latestListing_;
  auto entries =
      QtConcurrent::run([folder = documentsDirectory_] { return listEntries(folder()); });
  whenFinished(this, std::move(entries),
               [this, listing, done = std::move(done)](const std::optional<QVariantList>& listed) {
                 // Listings can finish out of order: if listing 1 ends after listing 2 has
                 // started, 1 no longer equals latestListing_ and its result is dropped. done
                 // still hears that the reading worked.
                 if (listed && listing == latestListing_) fileList_ = *listed;
                 if (done) done(listed.has_value());
               });
}

void CustombooksModel::fileFetch() {
  fileFetch(std::function<void(bool)>());
}

void CustombooksModel::setFileList() {
  fileFetch([this](bool listed) {
    if (listed) emit changed();
  });
}

void CustombooksModel::refreshAfter(std::function<bool()> step) {
  // The result of the step is ignored, so the list is refreshed after a failure too.
  whenFinished(this, QtConcurrent::run(std::move(step)), [this](bool) { setFileList(); });
}

void CustombooksModel::addImage(const QUrl& source) {
  const QString path = source.isLocalFile() ? source.toLocalFile() : source.toString();
  // The job copies the folder function and the path and does not capture the model, which it may
  // outlive.
  refreshAfter([folder = documentsDirectory_, path] { return copyImage(folder(), path); });
}

void CustombooksModel::deleteFile(const QString& path) {
  refreshAfter([folder = documentsDirectory_, path] { return deleteInside(folder(), path); });
}
