/*
 * Loads the data files on a worker and answers lookups and searches from the result. load() starts
 * loadEverything(), whose stages come back one by one to the publish methods; these replace
 * snapshot_ with a new immutable ScriptureData unless their stage failed. Lookups go through
 * answerLater() and run on this object's thread, while searches go through findHits() and run on a
 * worker that holds the snapshot it started with. The QML overloads wrap their script callbacks
 * with toJs() and toJsError(), then take the same C++ paths. No lock guards the members, so calls
 * belong on this object's thread.
 */
#include "app/data/DataFacade.h"

#include <QCoreApplication>
#include <QDir>
#include <QJSEngine>
#include <QMetaObject>
#include <QPromise>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <filesystem>

#include "app/data/DataFolder.h"
#include "app/data/LineRef.h"
#include "app/platform/Async.h"
#include "app/platform/Logging.h"
#include "app/platform/Memory.h"
#include "core/catalogue/Catalogue.h"

namespace {

// What a worker hands back; default-constructible so that it can travel in a QFuture.
struct ScriptureOutcome {
  std::optional<ScriptureData> data;
  QString error;
};

// There is no overall failure here: data holds the banis that loaded, and errors names those that
// did not.
struct BanisOutcome {
  ScriptureData data;
  QVariantMap errors;  // token -> why its file did not load
};

// ok with an empty list member means "no list", which is an answer and not a failure; error counts
// only when ok is false.
struct SearchOutcome {
  bool ok = false;
  std::optional<LineList> list;
  QString error;
};

// Going through UTF-16 keeps non-ASCII folder names intact on Windows, where a narrow string would
// be read in the system's code page.
std::filesystem::path toPath(const QString& path) {
  return std::filesystem::path(path.toStdU16String());
}

// Says once why a data file was parsed instead of its image being read.
void logImageNotes(const std::vector<std::string>& notes) {
  for (const std::string& note : notes) qCInfo(lcData).noquote() << QString::fromStdString(note);
}

// The cache folder must be set before loading, since that is when images are looked for. The notes
// are logged before the result is checked, so they appear for a failed load too.
ScriptureOutcome loadScripture(const QString& jsonsDir, const QString& imageCache) {
  ScriptureData data;
  if (!imageCache.isEmpty()) data.setImageCache(toPath(imageCache));
  const Status loaded = data.loadScripture(toPath(QDir(jsonsDir).filePath("varsel.json")));
  logImageNotes(data.imageNotes());
  if (!loaded) return {std::nullopt, QString::fromStdString(loaded.error().message)};
  return {std::move(data), {}};
}

// Adds the banis to the scripture data it is given and returns the whole, so the result can
// replace the earlier snapshot without losing the scripture. One bad file is noted under its token
// and the loop goes on to the next.
BanisOutcome loadBanis(ScriptureData data, const QString& jsonsDir) {
  QVariantMap errors;
  const QDir banis(QDir(jsonsDir).filePath("banis"));
  // Local to this worker, and gone once the banis are in: their texts share the scripture's.
  TextPool texts = data.scriptureTexts();
  for (const CatalogueEntry& entry : Catalogue::allBanis()) {
    // A composition the data already holds is not read again and gets no error entry.
    if (data.baniLoaded(entry.token)) continue;
    const QString file = banis.filePath(QString::fromStdString(entry.token) + ".json");
    const Status loaded = data.loadBani(entry.token, toPath(file), &texts);
    if (!loaded) {
      errors.insert(QString::fromStdString(entry.token),
                    QString::fromStdString(loaded.error().message));
    }
  }
  releaseUnusedMemory();
  return {std::move(data), std::move(errors)};
}

// What the sources worker hands back.
struct SourcesOutcome {
  std::optional<Library> library;
  QString error;
};

// images comes in by reference, so whatever loadLibrary() records in it is still there when
// loadEverything() calls writeCachedImages() afterwards.
SourcesOutcome loadSources(const QString& jsonsDir, ImageLoading& images) {
  auto loaded = loadLibrary(toPath(QDir(jsonsDir).filePath("sources")), &images);
  logImageNotes(images.notes);
  releaseUnusedMemory();
  if (!loaded) return {std::nullopt, QString::fromStdString(loaded.error().message)};
  return {std::move(loaded).value(), {}};
}

// One stage of the start-up load, as the worker hands it back: exactly one of them is set.
struct LoadStage {
  std::optional<ScriptureOutcome> scripture;
  std::optional<BanisOutcome> banis;
  std::optional<SourcesOutcome> sources;
};

// The scripture, then the compositions (their texts shared with it), then the other sources, one
// after the other on one worker, each handed back as soon as it is in: no stage waits for the
// main thread, which is busy building the window while the data loads.
void loadEverything(QPromise<LoadStage>& promise, const QString& jsonsDir,
                    const QString& imageCache) {
  // A failed scripture load does not end the run: its error travels in the first stage, and the
  // later stages start from an empty ScriptureData.
  ScriptureOutcome scripture = loadScripture(jsonsDir, imageCache);
  // The banis have files of their own: they still open without the scripture.
  ScriptureData withScripture = scripture.data.value_or(ScriptureData());
  // Taken now because withScripture is moved into loadBanis() below and can't be asked afterwards.
  ImageLoading images = withScripture.imageLoading();
  // loadScripture() has logged its notes already; clearing them keeps loadSources() from logging
  // them a second time.
  images.notes.clear();
  // withScripture is a copy, so the original can be moved out here and published while the worker
  // goes on adding banis to the copy.
  promise.addResult(LoadStage{std::move(scripture), std::nullopt, std::nullopt});
  releaseUnusedMemory();
  promise.addResult(
      LoadStage{std::nullopt, loadBanis(std::move(withScripture), jsonsDir), std::nullopt});
  promise.addResult(LoadStage{std::nullopt, std::nullopt, loadSources(jsonsDir, images)});
  // Data files parsed for want of an image get one in the cache, for the next start.
  logImageNotes(images.writeCachedImages());
}

QString fromStd(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

SearchOutcome toOutcome(const Result<std::optional<LineList>>& result) {
  if (!result) return {false, std::nullopt, QString::fromStdString(result.error().message)};
  return {true, result.value(), {}};
}

// Fits lookups that have no "no list" case to the Lookup type. An empty list stays an empty list
// and does not become nullopt.
Result<std::optional<LineList>> asOptional(const Result<LineList>& result) {
  if (!result) return result.error();
  return std::optional<LineList>(result.value());
}

SearchRoute routeOf(SearchKind kind, int mode) {
  return SearchRoute{kind, mode};
}

// The data folder that the program's command line and its executable's place choose.
QString defaultJsonsDir() {
  // applicationDirPath() needs an application object. Without one the folder stays empty until
  // setJsonsDir() names it.
  if (!QCoreApplication::instance()) return {};
  return DataFolder::choose(QCoreApplication::arguments(), QCoreApplication::applicationDirPath());
}

}  // namespace

// The first snapshot is an empty ScriptureData and not a null pointer, so lookups made before
// load() can dereference it.
DataFacade::DataFacade(QObject* parent)
    : QObject(parent),
      jsonsDir_(defaultJsonsDir()),
      snapshot_(std::make_shared<const ScriptureData>()) {}

QStringList DataFacade::scriptureFieldsWithText() const {
  QStringList fields;
  for (const std::string_view key : snapshot_->scriptureKeysWithText()) {
    // A string_view need not end in a zero byte, so its length is passed along.
    fields.append(QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())));
  }
  return fields;
}

// Finds the record field that belongs to the key, answers from the record in memory if it holds
// that field, and otherwise has the snapshot read the whole line. An unknown key, an invalid line
// and a failed read all give an empty string; only the failed read is logged.
QString DataFacade::textOf(const LineRef& line, const QString& key) const {
  const auto named = std::find_if(kLineKeys.begin(), kLineKeys.end(), [&key](const LineKey& each) {
    return QLatin1String(each.key.data(), static_cast<qsizetype>(each.key.size())) == key;
  });
  if (named == kLineKeys.end() || !line.valid()) return {};
  // Takes the record as a parameter because it serves twice: for the record at hand and for the
  // one read again.
  const auto text = [field = named->field](const LineRecord& record) {
    const OptionalText& held = record.*field;
    return held ? QString::fromUtf8((*held).data(), static_cast<qsizetype>((*held).size()))
                : QString();
  };
  // A field that is present ends the work here, without touching the data file.
  if ((*line.record()).*(named->field)) return text(*line.record());
  const Result<LinePtr> whole = snapshot_->wholeLine(line.record());
  if (!whole) {
    qCWarning(lcData) << "the texts of a line could not be read:" << whole.error().message.c_str();
    return {};
  }
  return text(**whole);
}

QVariantList DataFacade::sources() const {
  QVariantList list;
  for (const SourceInfo& info : snapshot_->sources()) {
    list.append(QVariantMap{{"key", fromStd(info.key)},
                            {"name", fromStd(info.name)},
                            {"english", fromStd(info.english)},
                            {"label", fromStd(info.label)},
                            {"unit", fromStd(info.unit)}});
  }
  return list;
}

void DataFacade::load() {
  // Numbers this load so that a later call outdates it: if load 1 is still running when load 2
  // starts, latestLoad_ is 2 and the remaining stages of load 1 are dropped below.
  const quint64 load = ++latestLoad_;
  qCInfo(lcData).noquote() << "data folder:" << jsonsDir_;
  // scriptureReady_ is not reset here: on a reload the previous snapshot goes on answering until
  // the new scripture replaces it.
  loading_ = true;
  banisReady_ = false;
  sourcesReady_ = false;
  sourcesError_.clear();
  loadError_.clear();
  baniErrors_.clear();
  emit changed();
  auto loading =
      QtConcurrent::run([dir = jsonsDir_, cache = imageCache_](QPromise<LoadStage>& promise) {
        loadEverything(promise, dir, cache);
      });
  whenEachResult(this, std::move(loading), [this, load](LoadStage stage) {
    // This check comes before any publishing, so an outdated load can change neither the snapshot
    // nor the flags.
    if (load != latestLoad_) return;
    // Each stage has one member set, so the order of these tests doesn't matter. The order of the
    // stages does: publishBanis() replaces the whole snapshot, and the sources are then added to
    // that one.
    if (stage.scripture) {
      publishScripture(stage.scripture->data ? Result<ScriptureData>(*stage.scripture->data)
                                             : Error{stage.scripture->error.toStdString()});
    } else if (stage.banis) {
      publishBanis(std::move(stage.banis->data), std::move(stage.banis->errors));
    } else if (stage.sources) {
      publishSources(stage.sources->library ? Result<Library>(std::move(*stage.sources->library))
                                            : Error{stage.sources->error.toStdString()});
    }
  });
}

// Settles the scripture one way or the other. On failure the earlier snapshot stays in place and
// loadError_ marks the wait as over, so waiting steps run in both cases and their callers are not
// left hanging.
void DataFacade::publishScripture(Result<ScriptureData> loaded) {
  if (!loaded) {
    loadError_ = QString::fromStdString(loaded.error().message);
    scriptureReady_ = false;
    qCWarning(lcData).noquote() << "the scripture did not load:" << loadError_;
  } else {
    snapshot_ = std::make_shared<const ScriptureData>(std::move(loaded).value());
    scriptureReady_ = true;
    qCInfo(lcStartup) << "scripture searchable";
  }
  emit changed();
  // The list is emptied before the steps run, so a step that queues another one adds to a fresh
  // list and not to the one being walked.
  auto waiting = std::exchange(waitingForScripture_, {});
  for (const auto& step : waiting) step();
}

// The sources join the snapshot as it stands now: the scripture and the banis stay shared.
void DataFacade::publishSources(Result<Library> loaded) {
  if (!loaded) {
    sourcesError_ = QString::fromStdString(loaded.error().message);
    qCWarning(lcData).noquote() << "the other sources did not load:" << sourcesError_;
  } else {
    // A published snapshot is const and may be in use by a running search, so the library is added
    // to a copy that then takes its place.
    ScriptureData withSources = *snapshot_;
    withSources.adoptLibrary(std::move(loaded).value());
    snapshot_ = std::make_shared<const ScriptureData>(std::move(withSources));
    qCInfo(lcStartup) << "other sources searchable";
  }
  sourcesReady_ = true;
  emit changed();
}

void DataFacade::publishBanis(ScriptureData loaded, QVariantMap errors) {
  for (const QVariant& error : std::as_const(errors)) {
    qCWarning(lcData).noquote() << "a bani did not load:" << error.toString();
  }
  // This data was built on the scripture of the same load, so replacing the snapshot whole keeps
  // the scripture. Errors of single banis don't hold it back.
  snapshot_ = std::make_shared<const ScriptureData>(std::move(loaded));
  baniErrors_ = std::move(errors);
  banisReady_ = true;
  // loading covers the scripture and the banis only; the sources are still on their way and have
  // sourcesReady_ for themselves.
  loading_ = false;
  emit changed();
}

// Settled means loaded or failed. In that case the step runs inside this call, so a step that must
// not call back at once has to defer its answer itself, as linesOfAng() does with answerLater().
void DataFacade::whenScriptureSettled(std::function<void()> step) {
  if (scriptureReady_ || !loadError_.isEmpty()) {
    step();
  } else {
    waitingForScripture_.push_back(std::move(step));
  }
}

// Logs the message even when the caller gave no error callback.
void DataFacade::fail(const QString& message, const ErrorCallback& onError) {
  qCWarning(lcData).noquote() << message;
  if (onError) onError(message);
}

// Queues the lookup on this object's event loop, so no callback runs inside the caller's own call.
// If this object is destroyed first, the queued call is dropped with it.
void DataFacade::answerLater(Lookup lookup, OptionalListCallback onResult, ErrorCallback onError) {
  QMetaObject::invokeMethod(
      this,
      [this, lookup = std::move(lookup), onResult = std::move(onResult),
       onError = std::move(onError)] {
        // The snapshot is read when the queued call runs, so data published since the request is
        // used.
        const SearchOutcome outcome = toOutcome(lookup(*snapshot_));
        if (!outcome.ok) {
          fail(outcome.error, onError);
        } else if (onResult) {
          onResult(outcome.list);
        }
      },
      Qt::QueuedConnection);
}

// Two waits follow each other: first for the scripture to settle, then for a turn of the event
// loop, so the answer comes later even when the scripture has long been in. The arguments are
// copied into the closures because the caller's strings may be gone by then.
void DataFacade::linesOfAng(const QString& ang, ListCallback onResult, ErrorCallback onError,
                            const QString& source) {
  whenScriptureSettled([this, ang = ang.toStdString(), source = source.toStdString(),
                        onResult = std::move(onResult), onError = std::move(onError)] {
    answerLater([ang, source](
                    const ScriptureData& data) { return asOptional(data.linesOfAng(ang, source)); },
                [onResult](const std::optional<LineList>& list) {
                  if (onResult) onResult(list.value_or(LineList{}));
                },
                onError);
  });
}

// Does not wait for any load: the lookup runs on the next turn against whatever the snapshot
// holds. A nullopt from it reaches the caller unchanged.
void DataFacade::linesOfBani(const QString& token, OptionalListCallback onResult,
                             ErrorCallback onError) {
  answerLater(
      [token = token.toStdString()](const ScriptureData& data) { return data.linesOfBani(token); },
      std::move(onResult), std::move(onError));
}

void DataFacade::lineWithNext(const QString& id, const QString& token, ListCallback onResult,
                              ErrorCallback onError) {
  // The id and token are converted up front, so the closure owns its strings. As asOptional() sets
  // a list on success, value_or() below only unwraps it.
  answerLater([id = id.toStdString(), token = token.toStdString()](
                  const ScriptureData& data) { return asOptional(data.lineWithNext(id, token)); },
              [onResult = std::move(onResult)](const std::optional<LineList>& list) {
                if (onResult) onResult(list.value_or(LineList{}));
              },
              std::move(onError));
}

// Answers like lineWithNext(), without waiting for the scripture. When there is no such shabad the
// caller gets an empty list, not an error.
void DataFacade::neighbourShabad(const QString& id, bool next, ListCallback onResult,
                                 ErrorCallback onError) {
  answerLater([id = id.toStdString(), next](
                  const ScriptureData& data) { return asOptional(data.neighbourShabad(id, next)); },
              [onResult = std::move(onResult)](const std::optional<LineList>& list) {
                if (onResult) onResult(list.value_or(LineList{}));
              },
              std::move(onError));
}

void DataFacade::search(const SearchRoute& route, const QString& query,
                        OptionalListCallback onResult, ErrorCallback onError,
                        const QString& source) {
  findHits(
      route, query,
      [onResult = std::move(onResult)](const std::optional<Hits>& hits) {
        // all() makes a record of every hit at once; callers that show just some rows save that by
        // using findHits(). Nullopt is passed on as "no list".
        if (onResult) onResult(hits ? std::optional(hits->all()) : std::nullopt);
      },
      std::move(onError), source);
}

// Runs the search on a worker once the scripture has settled. A newest-only search that has been
// overtaken ends silently: neither its result nor its error callback is called.
void DataFacade::findHits(const SearchRoute& route, const QString& query, HitsCallback onResult,
                          ErrorCallback onError, const QString& source, Answered answered) {
  // The counter is raised before use, so numbers start at 1 and 0 is free to mean "answer in any
  // case". If search 1 is overtaken by search 2, latestSearch_ is 2 and search 1 no longer counts
  // as current. An Every search leaves the counter alone and so outdates nothing.
  const quint64 request = answered == Answered::NewestOnly ? ++latestSearch_ : 0;
  const auto current = [this, request] { return request == 0 || request == latestSearch_; };
  whenScriptureSettled([this, current, route, query = query.toStdString(),
                        source = source.toStdString(), onResult = std::move(onResult),
                        onError = std::move(onError)] {
    // Searches typed while the scripture was loading all wait in the list; this check lets only
    // the newest of them start a worker.
    if (!current()) return;
    // The worker shares ownership of the snapshot, so a new one can be published meanwhile without
    // pulling the data from under it.
    auto searching = QtConcurrent::run(
        [data = snapshot_, route, query, source] { return data->findHits(route, query, source); });
    whenFinished(this, std::move(searching),
                 [this, current, onResult, onError](const HitsResult& found) {
                   // Checked again because a newer search may have started while the worker ran.
                   // It stands before the error test, so an outdated failure isn't logged either.
                   if (!current()) return;
                   if (!found) {
                     fail(QString::fromStdString(found.error().message), onError);
                   } else if (onResult) {
                     onResult(found.value());
                   }
                 });
  });
}

DataFacade::OptionalListCallback DataFacade::toJs(const QJSValue& onResult) {
  return [this, onResult](const std::optional<LineList>& list) {
    // The engine is looked up when the answer arrives, not when the callback is wrapped. Without
    // an engine or a callable callback the answer is logged and dropped.
    QJSEngine* engine = qjsEngine(this);
    if (!engine || !onResult.isCallable()) {
      qCWarning(lcData) << "no callable result callback to answer";
      return;
    }
    // Script sees null for "no list" and an array, perhaps an empty one, for a list, so it can
    // tell the two apart.
    const QJSValue argument =
        list ? engine->toScriptValue(toVariantList(*list)) : QJSValue(QJSValue::NullValue);
    const QJSValue returned = QJSValue(onResult).call({argument});
    // An exception thrown in the script comes back as an error value; it would go unnoticed if it
    // weren't logged here.
    if (returned.isError()) qCWarning(lcData) << "result callback failed:" << returned.toString();
  };
}

DataFacade::ErrorCallback DataFacade::toJsError(const QJSValue& onError) {
  // An empty std::function is what fail() tests for, so without a script callback the failure is
  // only logged.
  if (!onError.isCallable()) return {};
  return [onError](const QString& message) { QJSValue(onError).call({QJSValue(message)}); };
}

void DataFacade::linesOfAng(const QString& ang, const QJSValue& onResult, const QJSValue& onError) {
  const OptionalListCallback answer = toJs(onResult);
  // The lambda turns the plain list into the optional that toJs() expects, and its type selects
  // the C++ overload. This answer is therefore never null in script.
  linesOfAng(
      ang, [answer](const LineList& list) { answer(list); }, toJsError(onError));
}

void DataFacade::linesOfBani(const QString& token, const QJSValue& onResult,
                             const QJSValue& onError) {
  linesOfBani(token, toJs(onResult), toJsError(onError));
}

void DataFacade::lineWithNext(const QString& id, const QString& token, const QJSValue& onResult,
                              const QJSValue& onError) {
  const OptionalListCallback answer = toJs(onResult);
  lineWithNext(
      id, token, [answer](const LineList& list) { answer(list); }, toJsError(onError));
}

// The QML searches all pass through here and use the newest-only default, so a new one of any kind
// outdates the one before it.
void DataFacade::searchJs(const SearchRoute& route, const QString& query, const QJSValue& onResult,
                          const QJSValue& onError) {
  search(route, query, toJs(onResult), toJsError(onError));
}

void DataFacade::search(int lang, const QString& text, int gurmukhiMode, int englishMode,
                        const QJSValue& onResult, const QJSValue& onError) {
  // Any number other than English counts as Punjabi, so an unexpected value from QML is not
  // refused.
  const auto language = lang == static_cast<int>(keyboardLanguage::English)
                            ? keyboardLanguage::English
                            : keyboardLanguage::Punjabi;
  const std::string query = text.toStdString();
  // routeSearch() picks the kind and mode from the text, and the text itself is then searched
  // unchanged.
  searchJs(routeSearch(language, query, gurmukhiMode, englishMode), text, onResult, onError);
}

// Fixes the kind of search, so the text has no say in the routing as it has in search(). The mode
// goes on unchecked; one that the search doesn't know comes back as null. The same holds for the
// searches below.
void DataFacade::searchGurmukhi(const QString& query, int mode, const QJSValue& onResult,
                                const QJSValue& onError) {
  searchJs(routeOf(SearchKind::Punjabi, mode), query, onResult, onError);
}

void DataFacade::searchEnglish(const QString& query, int mode, const QJSValue& onResult,
                               const QJSValue& onError) {
  searchJs(routeOf(SearchKind::English, mode), query, onResult, onError);
}

void DataFacade::searchAng(const QString& query, int mode, const QJSValue& onResult,
                           const QJSValue& onError) {
  searchJs(routeOf(SearchKind::Ang, mode), query, onResult, onError);
}

void DataFacade::searchAngPunjabi(const QString& query, int mode, const QJSValue& onResult,
                                  const QJSValue& onError) {
  searchJs(routeOf(SearchKind::AngPunjabi, mode), query, onResult, onError);
}
