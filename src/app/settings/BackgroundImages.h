#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <functional>
#include <optional>

// The entries of the app's documents folder (the user's background images): their listing, adding
// an image and deleting an entry after the operator confirms.
class BackgroundImages : public QObject {
  Q_OBJECT
  Q_PROPERTY(QVariant fileList READ fileList NOTIFY changed)
  Q_PROPERTY(bool listed READ listed NOTIFY changed)
  Q_PROPERTY(QString pendingDelete READ pendingDelete NOTIFY changed)
  Q_PROPERTY(QString imageMessage READ imageMessage NOTIFY changed)

 public:
  // The documents folder, created when missing; nullopt when there is none.
  using DocumentsDirectory = std::function<std::optional<QString>()>;

  explicit BackgroundImages(DocumentsDirectory documentsDirectory, QObject* parent = nullptr);

  // The full paths of the folder's entries (files and folders, not recursive) as last listed,
  // or null before the first listing.
  QVariant fileList() const { return fileList_; }
  // Whether the folder was listed yet.
  bool listed() const { return !fileList_.isNull(); }
  // The entry whose deletion waits for the operator's confirmation, or empty.
  QString pendingDelete() const { return pendingDelete_; }
  // Why the last image added or entry deleted was refused or failed, or empty.
  QString imageMessage() const { return imageMessage_; }
  // The documents folder itself, or nullopt when there is none.
  std::optional<QString> documentsFolder() const {
    return documentsDirectory_ ? documentsDirectory_() : std::nullopt;
  }

  // Drops a pending deletion and the image message, as the settings overlay opens or closes.
  Q_INVOKABLE void forgetPending();
  // Lists the folder into fileList in the background. Does not notify.
  Q_INVOKABLE void listFolder();
  // Lists the folder, then notifies; a failed listing keeps fileList and does not notify.
  Q_INVOKABLE void refreshFileList();
  // Copies an image into the folder under the local date and time + ".png", then refreshes. A
  // file that does not decode as a picture is not copied; the reason goes to imageMessage.
  Q_INVOKABLE void addImage(const QUrl& source);
  // Holds path as the pending deletion until confirmDelete or cancelDelete.
  Q_INVOKABLE void requestDelete(const QString& path);
  // Deletes the pending entry (deleteFile) and clears it.
  Q_INVOKABLE void confirmDelete();
  Q_INVOKABLE void cancelDelete();

  // Deletes a regular file directly inside the folder, or a symbolic link there (the link
  // itself, never its target), then refreshes. Folders, other entries and paths outside the
  // folder are refused, with the reason in imageMessage.
  void deleteFile(const QString& path);

  // The listing behind listFolder; done(listed) is called later on this thread, once fileList
  // holds the new entries or the listing failed.
  void listFolder(std::function<void(bool)> done);

 signals:
  void changed();

 private:
  // Runs step on a worker, keeps the message it returns (empty when it succeeded), then lists
  // the folder again and notifies.
  void refreshAfter(std::function<QString()> step);

  DocumentsDirectory documentsDirectory_;
  QVariant fileList_ = QVariant::fromValue(nullptr);
  QString pendingDelete_;
  QString imageMessage_;
  quint64 latestListing_ = 0;
};
