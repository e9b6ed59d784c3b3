#pragma once

// The settings store owns what is kept across restarts: one JSON settings file in the app's
// configuration folder. It restores every kept value (KeptValues.cpp) into its model once,
// before the screens load, then saves from the models' notifications: at most a second after
// the last change and on quit, written atomically on a worker thread. A file that cannot be
// read, or holds bad values, starts those values at their defaults and is kept beside as
// "<name>.bad". Without a file path (--fresh) it neither reads nor writes.

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QThreadPool>
#include <QTimer>
#include <memory>

#include "store/KeptValue.h"

class SettingsStore : public QObject {
  Q_OBJECT

 public:
  // filePath empty: fresh, nothing is read or written.
  SettingsStore(QList<Kept::Value> values, QString filePath, QObject* parent = nullptr);
  ~SettingsStore() override;

  // <the app's configuration folder>/settings.json.
  static QString standardFilePath();
  QString filePath() const { return path_; }

  // Reads the file into the models and starts watching them. Call once, before the screens load.
  void restore();
  // Writes what changed since the last write, and waits until every write has finished.
  void flush();
  // Every kept value back to its value at start-up before restore, the history emptied.
  Q_INVOKABLE void resetToDefaults();

 signals:
  // A watched model notified.
  void modelNotified();

 private:
  struct Problems;
  struct Writer;

  QJsonObject snapshot() const;
  void readFile();
  Problems apply(const QJsonObject& file);
  void keepBadFile(const QByteArray& bytes) const;
  bool moveBadFileAside() const;
  void watchModels();
  void changeSeen();
  void save();

  QList<Kept::Value> values_;
  QString path_;
  QJsonObject defaults_;
  QTimer quiet_;
  QTimer longest_;
  QByteArray lastSaved_;
  std::shared_ptr<Writer> writer_;
  QThreadPool writerThread_;
};
