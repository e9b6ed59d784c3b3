/*
 * Mirrors the live slide into text files. A slide or switch change leads to writeSoon, which
 * queues one writeFiles call; that takes the snapshot, has filesOf turn it into texts, and lets
 * writeChanged replace the files that differ from written_. The outcome ends in setState, which
 * QML watches.
 */
#include "app/feed/LiveFeedFiles.h"

#include <QDir>
#include <QQmlEngine>

#include "app/feed/FeedFolder.h"
#include "app/platform/EngineObjects.h"
#include "app/platform/Logging.h"
#include "app/settings/Preferences.h"
#include "app/slide/CurrentSlide.h"
#include "app/store/WholeFile.h"

namespace {

// text when the row shows, else "".
QString shownOrEmpty(bool shown, const QString& text) {
  return shown ? text : QString();
}

}  // namespace

LiveFeedFiles::LiveFeedFiles(CurrentSlide* slide, const Preferences* preferences, QString folder,
                             QObject* parent)
    : QObject(parent), slide_(slide), preferences_(preferences), folder_(std::move(folder)) {
  connect(slide_, &CurrentSlide::snapshotChanged, this, &LiveFeedFiles::writeSoon);
  connect(preferences_, &Preferences::changed, this, &LiveFeedFiles::followSwitch);
  // on_ starts false, so a switch that is already on has to be picked up here, without waiting for
  // a signal.
  followSwitch();
}

LiveFeedFiles* LiveFeedFiles::makeFor(QQmlEngine* engine, CurrentSlide* slide,
                                      const Preferences* preferences, QObject* parent) {
  return keepForEngine(engine, new LiveFeedFiles(slide, preferences, defaultFolder(), parent));
}

LiveFeedFiles* LiveFeedFiles::create(QQmlEngine* engine, QJSEngine*) {
  // An object made earlier by makeFor is handed out again, so the files do not get a second
  // writer.
  if (auto* made = keptForEngine<LiveFeedFiles>(engine)) return made;
  auto* slide = engine->singletonInstance<CurrentSlide*>(qmlTypeId("Tarvik", 1, 0, "CurrentSlide"));
  return new LiveFeedFiles(slide, engineModel<Preferences>(engine));
}

QString LiveFeedFiles::defaultFolder() {
  return FeedFolder::underAppData(QStringLiteral("live-feed"));
}

QList<LiveFeedFiles::FeedFile> LiveFeedFiles::filesOf(const SlideSnapshot& snapshot) {
  const bool line = snapshot.showingLine();
  const QString gurbani =
      snapshot.announcing() ? snapshot.announcement : shownOrEmpty(line, snapshot.gurbani);
  // A hidden row still has its entry, with empty text, so that what the file held before is wiped.
  return {
      {QStringLiteral("gurbani.txt"), gurbani},
      {QStringLiteral("translation.txt"),
       shownOrEmpty(line && snapshot.translationVisible, snapshot.translation)},
      {QStringLiteral("transliteration.txt"),
       shownOrEmpty(line && snapshot.romanVisible, snapshot.roman)},
      {QStringLiteral("teeka.txt"),
       shownOrEmpty(line && snapshot.punjabiVisible, snapshot.punjabi)},
      {QStringLiteral("next.txt"),
       shownOrEmpty(line && snapshot.nextLineVisible, snapshot.nextLine)},
  };
}

void LiveFeedFiles::setFolder(const QString& folder) {
  // toLocalFile gives an empty path for a URL that is not a local file, so such a choice keeps the
  // current folder.
  if (folder.isEmpty() || folder == folder_) return;
  folder_ = folder;
  // These texts describe the old folder; kept, they would make writeChanged skip files the new
  // folder lacks.
  written_.clear();
  emit changed();
  writeSoon();
}

void LiveFeedFiles::openFolder() const {
  FeedFolder::open(folder_);
}

void LiveFeedFiles::followSwitch() {
  if (preferences_->liveFeedFiles() == on_) return;
  on_ = preferences_->liveFeedFiles();
  // Turned on, every file is written again: another program may have changed them meanwhile.
  written_.clear();
  if (on_)
    writeSoon();
  else
    setState(QString(), false);
}

void LiveFeedFiles::writeSoon() {
  // Of three changes in one turn, the first queues the call and the other two return here; the
  // call reads the snapshot when it runs, so it writes the latest.
  if (!on_ || writePending_) return;
  writePending_ = true;
  QMetaObject::invokeMethod(this, &LiveFeedFiles::writeFiles, Qt::QueuedConnection);
}

void LiveFeedFiles::writeFiles() {
  // Cleared before the switch is tested, or turning it off with a call queued would block later
  // writes.
  writePending_ = false;
  if (!on_) return;
  const QString problem = QDir().mkpath(folder_) ? writeChanged(filesOf(slide_->snapshot()))
                                                 : QStringLiteral("the folder cannot be made");
  if (problem.isEmpty()) {
    setState(QStringLiteral("Writing the live slide to %1").arg(QDir::toNativeSeparators(folder_)),
             false);
    return;
  }
  const QString state = QStringLiteral("Live feed files not written in %1: %2")
                            .arg(QDir::toNativeSeparators(folder_), problem);
  // Compared before setState stores it, so a failure repeated slide after slide is logged once.
  if (state != state_) qCWarning(lcOutput).noquote() << state;
  setState(state, true);
}

QString LiveFeedFiles::writeChanged(const QList<FeedFile>& files) {
  const QDir folder(folder_);
  for (const auto& [name, text] : files) {
    const auto held = written_.constFind(name);
    // A name missing from written_ differs from one held with empty text: the first run creates
    // even the empty files.
    if (held != written_.cend() && *held == text) continue;
    if (const auto failure = WholeFile::write(folder.filePath(name), text.toUtf8())) {
      // Forgetting the text makes the next run try this file again, even if its text is the same.
      // The files after it wait for that run too.
      written_.remove(name);
      return name + QStringLiteral(": ") + failure->describe();
    }
    written_.insert(name, text);
  }
  return QString();
}

void LiveFeedFiles::setState(const QString& state, bool troubled) {
  if (state == state_ && troubled == troubled_) return;
  state_ = state;
  troubled_ = troubled;
  emit changed();
}
