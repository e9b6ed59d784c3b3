#pragma once

#include <QJSValue>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/data/LineRef.h"
#include "core/library/ScriptureData.h"

// The asynchronous face of the data layer, reachable from QML as "ScriptureData".
//
// load() loads the scripture and then every catalogue bani on a worker thread and
// publishes immutable snapshots on this object's thread. Every answer arrives later on this
// object's thread, never inside the call. Searches run on a worker; when they overlap only the
// newest is answered. Scripture searches and linesOfAng asked before the scripture is loaded
// wait for it; lineWithNext on the scripture fails before that, and bani lookups fail until the
// banis are loaded. After the banis, the other sources of the library load on a worker too;
// searches and units of them fail until then. A failure is logged under tarvik.data and reaches
// only the error callback.
class DataFacade : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool scriptureLoaded READ scriptureLoaded NOTIFY changed)
  Q_PROPERTY(bool banisLoaded READ banisLoaded NOTIFY changed)
  Q_PROPERTY(bool loading READ loading NOTIFY changed)
  Q_PROPERTY(QString loadError READ loadError NOTIFY changed)
  // Why a composition's file did not load, by its token; empty while every file loaded.
  Q_PROPERTY(QVariantMap baniErrors READ baniErrors NOTIFY changed)
  // The other sources have loaded (or failed to: sourcesError says why).
  Q_PROPERTY(bool sourcesLoaded READ sourcesLoaded NOTIFY changed)
  Q_PROPERTY(QString sourcesError READ sourcesError NOTIFY changed)
  // The loaded other sources, in the index's order: maps of key, name (Gurmukhi), english,
  // label and unit.
  Q_PROPERTY(QVariantList sources READ sources NOTIFY changed)

 public:
  using ListCallback = std::function<void(const LineList&)>;
  // A list, or nullopt for "no list" (a search mode the search does not know, a bani file
  // without "data").
  using OptionalListCallback = std::function<void(const std::optional<LineList>&)>;
  using ErrorCallback = std::function<void(const QString&)>;
  // The hits of a search, made into records as they are read; nullopt for "no list".
  using HitsCallback = std::function<void(const std::optional<Hits>&)>;
  // Which searches an answer waits for: the desk's list wants only the newest of overlapping
  // searches; a controller wants every one answered (each controller drops its own stale ones).
  enum class Answered { NewestOnly, Every };

  explicit DataFacade(QObject* parent = nullptr);

  // The folder holding varsel.json and banis/; by default the one DataFolder::choose gives for
  // the program's arguments and executable.
  void setJsonsDir(const QString& dir) { jsonsDir_ = dir; }
  QString jsonsDir() const { return jsonsDir_; }
  // A folder of the app's own where images of data files it had to parse are written and looked
  // for ("" for none: nothing is written).
  void setImageCache(const QString& folder) { imageCache_ = folder; }

  bool scriptureLoaded() const { return scriptureReady_; }
  bool banisLoaded() const { return banisReady_; }
  bool loading() const { return loading_; }
  QString loadError() const { return loadError_; }
  QVariantMap baniErrors() const { return baniErrors_; }
  bool sourcesLoaded() const { return sourcesReady_; }
  QString sourcesError() const { return sourcesError_; }
  QVariantList sources() const;
  // The record fields that some line of the loaded scripture holds text for.
  QStringList scriptureFieldsWithText() const;
  // The data as last published.
  std::shared_ptr<const ScriptureData> snapshot() const { return snapshot_; }

  Q_INVOKABLE void load();

  // The text of a line under the key of its record ("roman", "devanagari", ...): read again from
  // the data file for a search's hit whose load left it out; "" when the line holds none or the
  // key names no text. Reads at most one record, for a row that shows it.
  Q_INVOKABLE QString textOf(const LineRef& line, const QString& key) const;

  // QML: onResult gets a list of lineRef (or null for "no list"); onError gets a message.
  Q_INVOKABLE void linesOfAng(const QString& ang, const QJSValue& onResult,
                              const QJSValue& onError = QJSValue());
  Q_INVOKABLE void linesOfBani(const QString& token, const QJSValue& onResult,
                               const QJSValue& onError = QJSValue());
  Q_INVOKABLE void lineWithNext(const QString& id, const QString& token, const QJSValue& onResult,
                                const QJSValue& onError = QJSValue());
  // Routes the query as the results list does (keyboard language, first character, mode ids).
  Q_INVOKABLE void search(int lang, const QString& text, int gurmukhiMode, int englishMode,
                          const QJSValue& onResult, const QJSValue& onError = QJSValue());
  Q_INVOKABLE void searchGurmukhi(const QString& query, int mode, const QJSValue& onResult,
                                  const QJSValue& onError = QJSValue());
  Q_INVOKABLE void searchEnglish(const QString& query, int mode, const QJSValue& onResult,
                                 const QJSValue& onError = QJSValue());
  Q_INVOKABLE void searchAng(const QString& query, int mode, const QJSValue& onResult,
                             const QJSValue& onError = QJSValue());
  Q_INVOKABLE void searchAngPunjabi(const QString& query, int mode, const QJSValue& onResult,
                                    const QJSValue& onError = QJSValue());

  // The same for C++ callers.
  // The lines of ang, or of that unit of another source (its key).
  void linesOfAng(const QString& ang, ListCallback onResult, ErrorCallback onError = {},
                  const QString& source = {});
  void linesOfBani(const QString& token, OptionalListCallback onResult, ErrorCallback onError = {});
  void lineWithNext(const QString& id, const QString& token, ListCallback onResult,
                    ErrorCallback onError = {});
  // ScriptureData::neighbourShabad: the first line of the next or previous shabad, or none.
  void neighbourShabad(const QString& id, bool next, ListCallback onResult,
                       ErrorCallback onError = {});
  // A search in the chosen sources: "" (Sri Guru Granth Sahib), "all" or another source's key.
  void search(const SearchRoute& route, const QString& query, OptionalListCallback onResult,
              ErrorCallback onError = {}, const QString& source = {});
  // The same search, its hits made into records only as they are read.
  void findHits(const SearchRoute& route, const QString& query, HitsCallback onResult,
                ErrorCallback onError = {}, const QString& source = {},
                Answered answered = Answered::NewestOnly);

 signals:
  void changed();

 private:
  using Lookup = std::function<Result<std::optional<LineList>>(const ScriptureData&)>;

  void publishScripture(Result<ScriptureData> loaded);
  void publishBanis(ScriptureData loaded, QVariantMap errors);
  void publishSources(Result<Library> loaded);
  void whenScriptureSettled(std::function<void()> step);
  void answerLater(Lookup lookup, OptionalListCallback onResult, ErrorCallback onError);
  void fail(const QString& message, const ErrorCallback& onError);
  OptionalListCallback toJs(const QJSValue& onResult);
  ErrorCallback toJsError(const QJSValue& onError);
  void searchJs(const SearchRoute& route, const QString& query, const QJSValue& onResult,
                const QJSValue& onError);

  QString jsonsDir_;
  QString imageCache_;
  std::shared_ptr<const ScriptureData> snapshot_;
  bool scriptureReady_ = false;
  bool banisReady_ = false;
  bool loading_ = false;
  QString loadError_;
  QVariantMap baniErrors_;
  bool sourcesReady_ = false;
  QString sourcesError_;
  quint64 latestLoad_ = 0;
  quint64 latestSearch_ = 0;
  std::vector<std::function<void()>> waitingForScripture_;
};
