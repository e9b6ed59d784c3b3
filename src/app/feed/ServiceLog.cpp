/*
 * Appends a CSV row when a line comes onto the slide. noteSlide runs on each snapshot change and
 * compares the line's key with shownKey_; for a new line it builds the row and passes it through
 * append to appendTo. The result ends in problem_, which a later successful row clears.
 */
#include "app/feed/ServiceLog.h"

#include <QDir>
#include <QFile>
#include <QQmlEngine>
#include <algorithm>

#include "app/feed/FeedFolder.h"
#include "app/platform/EngineObjects.h"
#include "app/platform/Logging.h"
#include "app/settings/Preferences.h"
#include "app/slide/CurrentSlide.h"
#include "core/catalogue/Catalogue.h"

namespace {

const QString kScripture = QStringLiteral("Sri Guru Granth Sahib");

QString quotedIfNeeded(QString field) {
  static const QString kSpecial = QStringLiteral(",\"\r\n");
  if (!std::any_of(field.cbegin(), field.cend(), [](QChar c) { return kSpecial.contains(c); }))
    return field;
  // Doubling comes before the outer quotes are added, or those would be doubled too: say "hi"
  // becomes "say ""hi""".
  field.replace(QLatin1Char('"'), QStringLiteral("\"\""));
  return QLatin1Char('"') + field + QLatin1Char('"');
}

// The composition's English name by its token, else the line's source: the scripture's name,
// or the key of another source.
QString sourceOf(const LineRef& line, const QString& composition) {
  if (!composition.isEmpty()) {
    const CatalogueEntry* entry = Catalogue::byToken(composition.toStdString());
    // A token the catalogue does not know goes into the row as it is.
    return entry ? QString::fromStdString(entry->english) : composition;
  }
  const QVariant source = line.source();
  return source.isNull() ? kScripture : source.toString();
}

}  // namespace

ServiceLog::ServiceLog(CurrentSlide* slide, const Preferences* preferences, QString folder,
                       Clock clock, QObject* parent)
    : QObject(parent),
      slide_(slide),
      preferences_(preferences),
      folder_(std::move(folder)),
      clock_(std::move(clock)) {
  connect(slide_, &CurrentSlide::snapshotChanged, this, &ServiceLog::noteSlide);
  // A line already up when the log is made counts as having come on.
  noteSlide();
}

ServiceLog* ServiceLog::makeFor(QQmlEngine* engine, CurrentSlide* slide,
                                const Preferences* preferences, QObject* parent) {
  return keepForEngine(engine, new ServiceLog(slide, preferences, defaultFolder(), now, parent));
}

ServiceLog* ServiceLog::create(QQmlEngine* engine, QJSEngine*) {
  if (auto* made = keptForEngine<ServiceLog>(engine)) return made;
  auto* slide = engine->singletonInstance<CurrentSlide*>(qmlTypeId("Tarvik", 1, 0, "CurrentSlide"));
  return new ServiceLog(slide, engineModel<Preferences>(engine));
}

QString ServiceLog::defaultFolder() {
  return FeedFolder::underAppData(QStringLiteral("service-log"));
}

QByteArray ServiceLog::csvRecord(const QStringList& fields) {
  QStringList quoted;
  for (const QString& field : fields) quoted << quotedIfNeeded(field);
  return (quoted.join(QLatin1Char(',')) + QStringLiteral("\r\n")).toUtf8();
}

QString ServiceLog::fileOf(QDate date) const {
  return QDir(folder_).filePath(date.toString(Qt::ISODate) + QStringLiteral(".csv"));
}

void ServiceLog::openFolder() const {
  FeedFolder::open(folder_);
}

void ServiceLog::noteSlide() {
  const LineRef line = slide_->shownLine();
  const QString key = line.valid() ? QStringList{line.source().toString(),
                                                 slide_->shownComposition(), line.id().toString()}
                                         .join(QLatin1Char('/'))
                                   : QString();
  // Line A, a look change, a blank slide, then A again gives two rows: the look change leaves the
  // key equal, while the blank slide empties it.
  const bool cameOn = !key.isEmpty() && key != shownKey_;
  // Stored even while collecting is off, so switching it on does not log a line that was already
  // up.
  shownKey_ = key;
  if (!cameOn || !preferences_->collectStatistics()) return;
  // Read once, so that the time in the row and the date of its file agree around midnight.
  const QDateTime time = clock_();
  append(time, rowOfShownLine(time));
}

QStringList ServiceLog::rowOfShownLine(const QDateTime& time) const {
  const LineRef line = slide_->shownLine();
  const SlideSnapshot snapshot = slide_->snapshot();
  // The order must match kColumns, which heads the file.
  return {time.toString(QStringLiteral("HH:mm:ss")), sourceOf(line, slide_->shownComposition()),
          snapshot.place, line.id().toString(), snapshot.gurbani};
}

void ServiceLog::append(const QDateTime& time, const QStringList& row) {
  const QString problem = QDir().mkpath(folder_)
                              ? appendTo(fileOf(time.date()), csvRecord(row))
                              : QStringLiteral("the folder %1 cannot be made").arg(folder_);
  // problem_ still holds the previous outcome here, so a repeated failure is logged once;
  // setProblem has to come after.
  if (!problem.isEmpty() && problem != problem_)
    qCWarning(lcOutput).noquote() << "service log:" << problem;
  setProblem(problem);
}

QString ServiceLog::appendTo(const QString& path, QByteArray bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
    return path + QStringLiteral(": ") + file.errorString();
  const qint64 before = file.size();
  // An empty or new file gets header and row in one write, so undoing a failed write removes both.
  if (before == 0) bytes.prepend(csvRecord(kColumns));
  // QFile buffers, so a full disk may show only at the flush; without it the row would be taken as
  // written.
  if (file.write(bytes) == bytes.size() && file.flush()) return QString();
  // Read before the resize, which can change the file's error.
  const QString problem = path + QStringLiteral(": ") + file.errorString();
  // A row cut short by a full disk would join the next one: the file goes back to its rows.
  file.resize(before);
  return problem;
}

void ServiceLog::setProblem(const QString& problem) {
  if (problem == problem_) return;
  problem_ = problem;
  emit changed();
}
