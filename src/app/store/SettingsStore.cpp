#include "app/store/SettingsStore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QStandardPaths>
#include <cerrno>
#include <utility>

#include "app/platform/Logging.h"

namespace {

using Trouble = StoreStatus::Trouble;

// A save follows the last change by this much, and the first unsaved change by at most the
// longest wait, so that a steady stream of changes (a slider dragged) is saved too.
constexpr int kQuietMs = 400;
constexpr int kLongestWaitMs = 1000;

QString badPathOf(const QString& path) {
  return path + QStringLiteral(".bad");
}

QString badNameOf(const QString& path) {
  return QFileInfo(badPathOf(path)).fileName();
}

// A write cut short (power lost, the app killed) leaves its temporary file; those older than a
// minute belong to no running write. Links are left alone: the store makes none.
void removeLeftoverWrites(const QString& path) {
  const QDateTime stale = QDateTime::currentDateTime().addSecs(-60);
  const QFileInfoList leftovers = QFileInfo(path).dir().entryInfoList(
      {WholeFile::temporaryNamesFilter(path)}, QDir::Files | QDir::Hidden | QDir::NoSymLinks);
  for (const QFileInfo& leftover : leftovers) {
    if (leftover.lastModified() < stale) QFile::remove(leftover.filePath());
  }
}

// True when the text stops inside its outermost object, array or a string: a file cut short,
// not one that holds something else.
bool endsInsideItsObject(const QByteArray& bytes) {
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (const char c : bytes) {
    if (inString) {
      escaped = !escaped && c == '\\';
      inString = escaped || c != '"';
    } else if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      ++depth;
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return inString || depth > 0;
}

// Why a file read at start is not used: in the log's words, and in the operator's after "The
// settings file".
struct Unusable {
  QString reason;
  QString words;
};

std::optional<Unusable> unusableText(const QByteArray& bytes, const QJsonParseError& error) {
  const QString notJson = QStringLiteral("it is not valid JSON");
  if (bytes.trimmed().isEmpty()) return Unusable{notJson + ": it is empty", "was empty"};
  if (error.error != QJsonParseError::NoError && endsInsideItsObject(bytes))
    return Unusable{notJson + ": it is cut short", "was cut short"};
  if (error.error != QJsonParseError::NoError)
    return Unusable{QStringLiteral("%1 (%2)").arg(notJson, error.errorString()),
                    "holds no settings"};
  return std::nullopt;
}

// The trouble a failed save is, in the operator's words.
std::pair<Trouble, QString> unsavedTrouble(const WholeFile::Failure& failure,
                                           const QString& folder) {
  const QString lasts = QStringLiteral("; changes last only until Tarvik is closed.");
  switch (failure.code) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return {Trouble::DiskFull, "Settings cannot be saved because the disk is full" + lasts};
    case EACCES:
    case EPERM:
    case EROFS:
    case ENOTDIR:
      return {Trouble::FolderReadOnly,
              QStringLiteral("Settings cannot be saved because the folder %1 cannot be written to")
                      .arg(QDir::toNativeSeparators(folder)) +
                  lasts};
    default:
      return {Trouble::NotSaved,
              QStringLiteral("Settings cannot be saved (%1)").arg(failure.describe()) + lasts};
  }
}

std::optional<WholeFile::Failure> writeSettings(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  return WholeFile::write(path, bytes);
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

SettingsStore::SettingsStore(QList<Kept::Value> values, QString filePath, QObject* parent,
                             QStringList retiredKeys)
    : QObject(parent),
      values_(std::move(values)),
      retiredKeys_(std::move(retiredKeys)),
      path_(std::move(filePath)),
      status_(new StoreStatus(path_, this)) {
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
  writerThread_.waitForDone();
}

QString SettingsStore::standardFilePath() {
  return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
         QStringLiteral("/settings.json");
}

void SettingsStore::restore() {
  defaults_ = snapshot();
  if (path_.isEmpty()) return;
  removeLeftoverWrites(path_);
  readFile();
  watchModels();
}

void SettingsStore::flush() {
  save();
  writerThread_.waitForDone();
  // The writes' outcomes, told now rather than at the event loop's next turn.
  QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void SettingsStore::resetToDefaults() {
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
  if (!info.exists() && !info.isSymLink()) return;
  if (info.isDir())
    return setAside(QStringLiteral("it is a folder"), QStringLiteral("is a folder"));
  QFile file(path_);
  if (!file.open(QIODevice::ReadOnly)) {
    const QString why = file.errorString();
    return setAside(QStringLiteral("it cannot be read (%1)").arg(why),
                    QStringLiteral("could not be read (%1)").arg(why));
  }
  if (info.isSymLink()) {
    qCInfo(lcStore).noquote() << "the settings file" << path_ << "is a link to"
                              << info.symLinkTarget()
                              << "; it is read, and saved as a file of its own in its folder";
  }
  const QByteArray bytes = file.readAll();
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
  if (const std::optional<Unusable> unusable = unusableText(bytes, error))
    return setAside(unusable->reason, unusable->words);
  if (!document.isObject())
    return setAside(QStringLiteral("it holds no object of settings"),
                    QStringLiteral("holds no settings"));
  const Problems problems = apply(document.object());
  if (problems.none()) {
    lastSaved_ = QJsonDocument(snapshot()).toJson();
    return;
  }
  usePartly(problems, bytes);
}

// Every value stays at its default; the file is moved aside, a link as the link.
void SettingsStore::setAside(const QString& reason, const QString& words) {
  tellFileTrouble(
      Trouble::FileUnusable, "not used: " + reason + "; every value is at its default",
      QStringLiteral("The settings file %1, so every setting is at its default.").arg(words),
      WholeFile::rename(path_, badPathOf(path_)));
}

// The values that could be used are; the file as it was is kept beside, never written through a
// link there, before the next save replaces it.
void SettingsStore::usePartly(const Problems& problems, const QByteArray& bytes) {
  tellFileTrouble(Trouble::FilePartlyUsed, "partly used: " + problems.describe(),
                  QStringLiteral("Some saved settings could not be used as they were and are at "
                                 "their defaults or the nearest allowed values."),
                  WholeFile::write(badPathOf(path_), bytes));
  changeSeen();
}

// Logs and tells what reading the file found, and where the file as it was is kept; or, as a
// trouble of its own, that it could not be kept.
void SettingsStore::tellFileTrouble(Trouble trouble, const QString& logged, QString told,
                                    const std::optional<WholeFile::Failure>& notKept) {
  const QString bad = badPathOf(path_);
  qCWarning(lcStore).noquote() << "settings file" << path_
                               << logged + (notKept ? "; it could not be kept as " + bad + " (" +
                                                          notKept->describe() + ")"
                                                    : "; the file is kept as " + bad);
  if (!notKept) told += QStringLiteral(" The file as it was is kept as %1.").arg(badNameOf(path_));
  status_->report(trouble, told);
  if (notKept) {
    status_->report(Trouble::FileNotKeptAside,
                    QStringLiteral("The settings file as it was could not be kept as %1 (%2); "
                                   "the next save replaces it.")
                        .arg(badNameOf(path_), notKept->describe()));
  }
}

SettingsStore::Problems SettingsStore::apply(const QJsonObject& file) {
  Problems problems;
  QStringList known;
  for (const Kept::Value& value : std::as_const(values_)) {
    known << value.key;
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
  for (const QString& key : file.keys()) {
    if (!known.contains(key) && !retiredKeys_.contains(key)) problems.unknown << key;
  }
  return problems;
}

void SettingsStore::watchModels() {
  QList<std::pair<QObject*, QMetaMethod>> watched;
  const QMetaMethod notified = QMetaMethod::fromSignal(&SettingsStore::modelNotified);
  for (const Kept::Value& value : std::as_const(values_)) {
    for (const QMetaMethod& notifier : value.notifiers) {
      const std::pair<QObject*, QMetaMethod> signal{value.source, notifier};
      if (watched.contains(signal)) continue;
      watched << signal;
      connect(value.source, notifier, this, notified);
    }
  }
}

void SettingsStore::changeSeen() {
  quiet_.start();
  if (!longest_.isActive()) longest_.start();
}

void SettingsStore::save() {
  quiet_.stop();
  longest_.stop();
  if (path_.isEmpty()) return;
  QByteArray bytes = QJsonDocument(snapshot()).toJson();
  if (bytes == lastSaved_) return;
  lastSaved_ = bytes;
  writerThread_.start([this, path = path_, bytes = std::move(bytes)] {
    const std::optional<WholeFile::Failure> failure = writeSettings(path, bytes);
    QMetaObject::invokeMethod(
        this, [this, failure] { writeFinished(failure); }, Qt::QueuedConnection);
  });
}

void SettingsStore::writeFinished(const std::optional<WholeFile::Failure>& failure) {
  if (!failure) {
    if (status_->saved())
      qCInfo(lcStore).noquote() << "the settings file" << path_ << "is saved again";
    return;
  }
  // Written at the next save even when nothing changes meanwhile (the one on quit).
  lastSaved_.clear();
  const auto [trouble, words] = unsavedTrouble(*failure, QFileInfo(path_).absolutePath());
  if (status_->report(trouble, words)) {
    qCWarning(lcStore).noquote() << "cannot write the settings file" << path_
                                 << "(" + failure->describe() +
                                        "); the settings are kept for this run only";
  }
}
