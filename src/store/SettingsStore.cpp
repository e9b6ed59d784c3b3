/*
 * Moves the kept values between the models and one JSON file. restore() first takes a snapshot of
 * the models as the defaults, then reads the file into them, and only then connects their
 * notifiers, so that the reading does not count as a change. Later notifications reach changeSeen,
 * which runs two timers, and whichever fires first calls save. save compares a new snapshot with
 * lastSaved_ and hands differing bytes to a pool of one thread, where Writer puts them on disk.
 */
#include "store/SettingsStore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>
#include <QStandardPaths>
#include <atomic>
#include <utility>

#include "platform/Logging.h"

namespace {

// A save follows the last change by this much, and the first unsaved change by at most the
// longest wait, so that a steady stream of changes (a slider dragged) is saved too.
constexpr int kQuietMs = 400;
constexpr int kLongestWaitMs = 1000;

QString badPathOf(const QString& path) {
  return path + QStringLiteral(".bad");
}

// A write cut short (power lost, the app killed) leaves its temporary file, named after the
// settings file with six characters added; those older than a minute belong to no running write.
void removeLeftoverWrites(const QString& path) {
  const QFileInfo settings(path);
  const QDateTime stale = QDateTime::currentDateTime().addSecs(-60);
  // The pattern asks for exactly six characters after the last dot, so "settings.json.bad", with
  // three, is not swept up.
  const QFileInfoList leftovers = settings.dir().entryInfoList(
      {settings.fileName() + QStringLiteral(".??????")}, QDir::Files | QDir::Hidden);
  for (const QFileInfo& leftover : leftovers) {
    if (leftover.lastModified() < stale) QFile::remove(leftover.filePath());
  }
}

}  // namespace

// What reading the file found wrong, by key.
struct SettingsStore::Problems {
  QStringList refused;
  QStringList clamped;
  QStringList unknown;

  bool none() const { return refused.isEmpty() && clamped.isEmpty() && unknown.isEmpty(); }
  QString describe() const {
    QStringList parts;
    if (!refused.isEmpty()) parts << "bad, at their defaults: " + refused.join(", ");
    if (!clamped.isEmpty()) parts << "moved into their range: " + clamped.join(", ");
    if (!unknown.isEmpty()) parts << "unknown, ignored: " + unknown.join(", ");
    return parts.join("; ");
  }
};

// Writes the file on the store's worker thread; warns once per run when it cannot.
struct SettingsStore::Writer {
  QString path;
  std::atomic<bool> warned = false;

  void write(const QByteArray& bytes) {
    // QSaveFile does not create folders, and at a first start the configuration folder may not
    // exist yet.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    // The bytes go to a temporary file that replaces the real one at commit, so a failure in any
    // of the three steps leaves the previous settings file whole.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
      return;
    if (!warned.exchange(true)) {
      qCWarning(lcStore).noquote()
          << "cannot write the settings file" << path << "(" << file.errorString()
          << "); the settings are kept for this run only";
    }
  }
};

SettingsStore::SettingsStore(QList<Kept::Value> values, QString filePath, QObject* parent)
    : QObject(parent),
      values_(std::move(values)),
      path_(std::move(filePath)),
      writer_(std::make_shared<Writer>()) {
  writer_->path = path_;
  // With one thread the writes run in the order they were queued, so an older snapshot cannot land
  // on top of a newer one.
  writerThread_.setMaxThreadCount(1);
  for (QTimer* timer : {&quiet_, &longest_}) {
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, &SettingsStore::save);
  }
  quiet_.setInterval(kQuietMs);
  longest_.setInterval(kLongestWaitMs);
  connect(this, &SettingsStore::modelNotified, this, &SettingsStore::changeSeen);
  if (QCoreApplication::instance())
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
            &SettingsStore::flush);
}

SettingsStore::~SettingsStore() {
  // Waits for queued writes but takes no new snapshot: a change still waiting on a timer is
  // written by flush, not here.
  writerThread_.waitForDone();
}

QString SettingsStore::standardFilePath() {
  return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
         QStringLiteral("/settings.json");
}

void SettingsStore::restore() {
  // Must come before readFile, which overwrites the models. It also runs without a file path,
  // since resetToDefaults needs it there too.
  defaults_ = snapshot();
  if (path_.isEmpty()) return;
  removeLeftoverWrites(path_);
  readFile();
  watchModels();
}

void SettingsStore::flush() {
  save();
  writerThread_.waitForDone();
}

void SettingsStore::resetToDefaults() {
  // Before restore has run, defaults_ is empty and each value would be written as undefined JSON.
  for (const Kept::Value& value : std::as_const(values_)) value.write(defaults_.value(value.key));
  changeSeen();
}

QJsonObject SettingsStore::snapshot() const {
  QJsonObject values;
  for (const Kept::Value& value : values_) values.insert(value.key, value.read());
  return values;
}

void SettingsStore::readFile() {
  const QFileInfo info(path_);
  // exists() follows links and is false for a broken one, so the link test sends that case on to
  // be reported as unreadable. With no file at all the models stay as they are.
  if (!info.exists() && !info.isSymLink()) return;
  QString reason;
  QByteArray bytes;
  QFile file(path_);
  if (info.isDir()) {
    reason = QStringLiteral("it is a folder");
  } else if (!file.open(QIODevice::ReadOnly)) {
    reason = QStringLiteral("it cannot be read (%1)").arg(file.errorString());
  } else {
    bytes = file.readAll();
  }
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
  // When the file could not be opened, bytes is empty and fails to parse as well; testing reason
  // first keeps the real cause in the message.
  if (reason.isEmpty() && error.error != QJsonParseError::NoError)
    reason = QStringLiteral("it is not valid JSON (%1)").arg(error.errorString());
  else if (reason.isEmpty() && !document.isObject())
    reason = QStringLiteral("it holds no object of settings");
  if (!reason.isEmpty()) {
    const bool keptAside = moveBadFileAside();
    qCWarning(lcStore).noquote() << "settings file" << path_ << "not used:" << reason
                                 << "; every value is at its default;"
                                 << (keptAside ? "the file is kept as " + badPathOf(path_)
                                               : QStringLiteral("it could not be moved aside"));
    return;
  }
  const Problems problems = apply(document.object());
  if (problems.none()) {
    // Compares later saves with the models and not with the file's own bytes, so a different
    // layout or a missing key does not cause a write by itself.
    lastSaved_ = QJsonDocument(snapshot()).toJson();
    return;
  }
  // The file is copied here, not moved, because its good values are in use. The copy comes before
  // changeSeen, whose save replaces the original.
  keepBadFile(bytes);
  qCWarning(lcStore).noquote() << "settings file" << path_ << "partly used:" << problems.describe()
                               << "; the file is kept as" << badPathOf(path_);
  changeSeen();
}

SettingsStore::Problems SettingsStore::apply(const QJsonObject& file) {
  Problems problems;
  QStringList known;
  for (const Kept::Value& value : std::as_const(values_)) {
    known << value.key;
    // A key missing from the file is no problem: its model keeps the default.
    if (!file.contains(value.key)) continue;
    switch (value.write(file.value(value.key))) {
      case Kept::Verdict::Accepted:
        break;
      case Kept::Verdict::Clamped:
        problems.clamped << value.key;
        break;
      case Kept::Verdict::Refused:
        problems.refused << value.key;
        break;
    }
  }
  // Unknown keys have to be reported now, because the next write holds only the keys of values_
  // and drops them.
  for (const QString& key : file.keys()) {
    if (!known.contains(key)) problems.unknown << key;
  }
  return problems;
}

void SettingsStore::keepBadFile(const QByteArray& bytes) const {
  QSaveFile bad(badPathOf(path_));
  if (!bad.open(QIODevice::WriteOnly) || bad.write(bytes) != bytes.size() || !bad.commit())
    qCWarning(lcStore) << "could not keep a copy of the settings file as" << badPathOf(path_);
}

bool SettingsStore::moveBadFileAside() const {
  const QString bad = badPathOf(path_);
  // An older bad file is removed first because the rename does not overwrite; a folder of that
  // name cannot be removed so, and ends the attempt.
  if (QFileInfo(bad).isDir()) return false;
  QFile::remove(bad);
  return QDir().rename(path_, bad);
}

void SettingsStore::watchModels() {
  QList<std::pair<QObject*, QMetaMethod>> watched;
  // The notifiers are known only as QMetaMethod, so the receiving end must be one too. A signal
  // without arguments fits whatever arguments they carry.
  const QMetaMethod notified = QMetaMethod::fromSignal(&SettingsStore::modelNotified);
  for (const Kept::Value& value : std::as_const(values_)) {
    for (const QMetaMethod& notifier : value.notifiers) {
      const std::pair<QObject*, QMetaMethod> signal{value.source, notifier};
      // Values may share a source and notifier; a second connection would report one change twice.
      if (watched.contains(signal)) continue;
      watched << signal;
      connect(value.source, notifier, this, notified);
    }
  }
}

void SettingsStore::changeSeen() {
  // Restarting quiet_ pushes the save back, while longest_ keeps running from the first unsaved
  // change. With a change every 100 ms, quiet_ never reaches 400 ms and longest_ saves at 1000 ms.
  quiet_.start();
  if (!longest_.isActive()) longest_.start();
}

void SettingsStore::save() {
  // Both timers stop, or the one that did not fire would start a second save.
  quiet_.stop();
  longest_.stop();
  if (path_.isEmpty()) return;
  QByteArray bytes = QJsonDocument(snapshot()).toJson();
  if (bytes == lastSaved_) return;
  lastSaved_ = bytes;
  // The job holds its own share of the writer and its own bytes, so the worker thread touches
  // neither the store nor a model.
  writerThread_.start([writer = writer_, bytes = std::move(bytes)] { writer->write(bytes); });
}
