#pragma once

// The settings store owns what is kept across restarts: one JSON settings file in the app's
// configuration folder. It restores every kept value (KeptValues.cpp) into its model once,
// before the screens load, then saves from the models' notifications: at most a second after
// the last change and on quit, written whole or not at all (WholeFile) on a worker thread. A file
// that cannot be read, or holds bad values, starts those values at their defaults and is kept
// beside as "<name>.bad". What went wrong is logged and told on screen (status). Without a file
// path (--fresh) it neither reads nor writes.

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QThreadPool>
#include <QTimer>
#include <optional>

#include "app/store/KeptValue.h"
#include "app/store/KeptValues.h"
#include "app/store/StoreStatus.h"
#include "app/store/WholeFile.h"

class SettingsStore : public QObject {
  Q_OBJECT
  // What the operator is told about the settings file.
  Q_PROPERTY(StoreStatus* status READ status CONSTANT)

 public:
  // filePath empty: fresh, nothing is read or written.
  // retiredKeys: keys no longer kept, which a file may still hold (see Kept::retiredKeys).
  SettingsStore(QList<Kept::Value> values, QString filePath, QObject* parent = nullptr,
                QStringList retiredKeys = Kept::retiredKeys());
  ~SettingsStore() override;

  // <the app's configuration folder>/settings.json.
  static QString standardFilePath();
  QString filePath() const { return path_; }
  StoreStatus* status() const { return status_; }

  // Reads the file into the models and starts watching them. Call once, before the screens load.
  void restore();
  // Writes what changed since the last write, and waits until every write has finished and its
  // outcome is told.
  void flush();
  // Every kept value back to its value at start-up before restore, the history emptied.
  Q_INVOKABLE void resetToDefaults();

 signals:
  // A watched model notified.
  void modelNotified();

 private:
  struct Problems;

  QJsonObject snapshot() const;
  void readFile();
  void setAside(const QString& reason, const QString& words);
  void usePartly(const Problems& problems, const QByteArray& bytes);
  void tellFileTrouble(StoreStatus::Trouble trouble, const QString& logged, QString told,
                       const std::optional<WholeFile::Failure>& notKept);
  Problems apply(const QJsonObject& file);
  void watchModels();
  void changeSeen();
  void save();
  void writeFinished(const std::optional<WholeFile::Failure>& failure);

  QList<Kept::Value> values_;
  QStringList retiredKeys_;
  QString path_;
  QJsonObject defaults_;
  QTimer quiet_;
  QTimer longest_;
  QByteArray lastSaved_;
  StoreStatus* status_;
  QThreadPool writerThread_;
};
