#include "app/settings/BackgroundImages.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QtConcurrent/QtConcurrentRun>
#include <utility>

#include "app/platform/Async.h"
#include "app/platform/Logging.h"

namespace {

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

// The longest side a file is decoded at to learn whether it is a picture: a tile's, so that the
// trial is quick and, like the backdrops' own decoding, never needs the full size in memory.
constexpr int kTrialSide = 240;

// Whether the file decodes as a picture, judged by its content rather than its name.
bool decodesAsPicture(const QString& path) {
  QImageReader reader(path);
  reader.setDecideFormatFromContent(true);
  const QSize size = reader.size();
  if (size.isValid() && (size.width() > kTrialSide || size.height() > kTrialSide))
    reader.setScaledSize(
        size.scaled(kTrialSide, kTrialSide, Qt::KeepAspectRatio).expandedTo({1, 1}));
  return !reader.read().isNull();
}

// Copies source into folder unless it cannot be shown as a background at all.
QString copyImage(const std::optional<QString>& folder, const QString& source) {
  if (!decodesAsPicture(source)) {
    qCWarning(lcModels) << "refused to add a file that does not decode as a picture:" << source;
    return QStringLiteral("“%1” is not a picture that can be shown; it was not added.")
        .arg(QFileInfo(source).fileName());
  }
  const QString name =
      QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + ".png";
  if (!folder || !QFile::copy(source, QDir(*folder).filePath(name))) {
    qCWarning(lcModels) << "could not copy" << source << "into the documents folder";
    return QStringLiteral("“%1” could not be copied into the images folder.")
        .arg(QFileInfo(source).fileName());
  }
  return {};
}

bool directlyInside(const QString& folder, const QFileInfo& entry) {
  const QString parent = QFileInfo(entry.absolutePath()).canonicalFilePath();
  return !parent.isEmpty() && parent == QFileInfo(folder).canonicalFilePath();
}

// Deletes path only when it names a regular file or a symbolic link directly inside folder.
// Removing a link (unlink) never touches its target, and unlink refuses a folder even if one
// took the file's place meanwhile.
QString deleteInside(const std::optional<QString>& folder, const QString& path) {
  const QFileInfo entry(path);
  if (!folder || !directlyInside(*folder, entry)) {
    qCWarning(lcModels) << "refused to delete outside the documents folder:" << path;
    return QStringLiteral("“%1” is not in the images folder; it was not deleted.")
        .arg(entry.fileName());
  }
  if (!entry.isSymLink() && !entry.isFile()) {
    qCWarning(lcModels) << "refused to delete an entry that is not a file:" << path;
    return QStringLiteral("“%1” is not a file; only files are deleted here.").arg(entry.fileName());
  }
  if (!QFile::remove(path)) {
    qCWarning(lcModels) << "could not delete" << path;
    return QStringLiteral("“%1” could not be deleted.").arg(entry.fileName());
  }
  return {};
}

}  // namespace

BackgroundImages::BackgroundImages(DocumentsDirectory documentsDirectory, QObject* parent)
    : QObject(parent), documentsDirectory_(std::move(documentsDirectory)) {}

void BackgroundImages::forgetPending() {
  pendingDelete_.clear();
  imageMessage_.clear();
  emit changed();
}

void BackgroundImages::listFolder(std::function<void(bool)> done) {
  const quint64 listing = ++latestListing_;
  auto entries =
      QtConcurrent::run([folder = documentsDirectory_] { return listEntries(folder()); });
  whenFinished(this, std::move(entries),
               [this, listing, done = std::move(done)](const std::optional<QVariantList>& listed) {
                 if (listed && listing == latestListing_) fileList_ = *listed;
                 if (done) done(listed.has_value());
               });
}

void BackgroundImages::listFolder() {
  listFolder(std::function<void(bool)>());
}

void BackgroundImages::refreshFileList() {
  listFolder([this](bool listed) {
    if (listed) emit changed();
  });
}

void BackgroundImages::refreshAfter(std::function<QString()> step) {
  whenFinished(this, QtConcurrent::run(std::move(step)), [this](const QString& message) {
    const bool reported = message != imageMessage_;
    imageMessage_ = message;
    listFolder([this, reported](bool listed) {
      if (listed || reported) emit changed();
    });
  });
}

void BackgroundImages::addImage(const QUrl& source) {
  const QString path = source.isLocalFile() ? source.toLocalFile() : source.toString();
  refreshAfter([folder = documentsDirectory_, path] { return copyImage(folder(), path); });
}

void BackgroundImages::requestDelete(const QString& path) {
  pendingDelete_ = path;
  emit changed();
}

void BackgroundImages::confirmDelete() {
  const QString path = std::exchange(pendingDelete_, QString());
  emit changed();
  if (!path.isEmpty()) deleteFile(path);
}

void BackgroundImages::cancelDelete() {
  pendingDelete_.clear();
  emit changed();
}

void BackgroundImages::deleteFile(const QString& path) {
  refreshAfter([folder = documentsDirectory_, path] { return deleteInside(folder(), path); });
}
