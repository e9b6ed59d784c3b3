/*
 * Checks how lookups and searches on a small data folder are answered: which lines come back,
 * which requests wait for the load and which fail. The folder is written once before the tests and
 * holds a four-line scripture, one whole bani file and one damaged one. Requests made from C++
 * pass callbacks that record into an Answer or a string list, and the event loop must run before
 * the test reads the result. Tests of the loaded state share one facade that loads on first use,
 * while those about loading itself make their own. The rest read line properties, choose a data
 * folder in a temporary tree and call the facade from JavaScript.
 */
#include <QDir>
#include <QFile>
#include <QMetaProperty>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include "app/data/DataFacade.h"
#include "app/data/DataFolder.h"
#include "app/data/LineRef.h"
#include "core/catalogue/Catalogue.h"

namespace {

const char* const kScripture = R"({"data":[
{"id":"1","ang":"1","ang_punjabi":"੧","name":"ਸਤਿ ਨਾਮੁ","english":"True Name"},
{"id":"2","ang":"1","ang_punjabi":"੧","name":"ਸਚੁ ਕਰਤਾ","english":"The true creator"},
{"id":"3","ang":"2","ang_punjabi":"੨","name":"ਗੁਰ ਪ੍ਰਸਾਦਿ","english":"By the grace of the Guru"},
{"id":"4","ang":"2","ang_punjabi":"੨","name":"ਸੋ ਪੁਰਖੁ","english":"That being"}]})";

// These ids do not overlap the scripture's 1 to 4, so an answer shows which of the two files it
// came from.
const char* const kBani = R"({"data":[
{"id":"3000","ang":"917","name":"ਅਨੰਦੁ ਭਇਆ"},
{"id":"3001","ang":"917","name":"ਸਤਿਗੁਰੂ ਤ ਪਾਇਆ"}]})";

// The tests use indexes 0 to 2, so the catalogue must have at least three banis; at() throws
// beyond its end.
QString token(size_t index) {
  return QString::fromStdString(Catalogue::allBanis().at(index).token);
}

// A failed open marks the running test as failed but returns only from this helper, so the caller
// goes on. The file is closed when the helper returns, which puts the bytes on disk before a
// facade reads them.
void writeFile(const QString& path, const QByteArray& text) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(text);
}

// A line without an id gives an empty string, so the result keeps one entry per line.
QStringList idsOf(const LineList& lines) {
  QStringList ids;
  for (const LinePtr& line : lines) ids.append(QString::fromStdString(line->id.value_or("")));
  return ids;
}

// What one request received.
struct Answer {
  bool answered = false;
  bool failed = false;
  QStringList ids;
  // Tells a missing list from an empty one, since ids is empty in both cases.
  bool noList = false;

  // The callbacks made here and below keep a pointer to this Answer, so it must stay in place
  // until no answer can arrive any more.
  DataFacade::ListCallback list() {
    return [this](const LineList& lines) {
      answered = true;
      ids = idsOf(lines);
    };
  }
  DataFacade::OptionalListCallback optionalList() {
    return [this](const std::optional<LineList>& lines) {
      answered = true;
      noList = !lines;
      if (lines) ids = idsOf(*lines);
    };
  }
  DataFacade::ErrorCallback error() {
    return [this](const QString&) { failed = true; };
  }
  bool settled() const { return answered || failed; }
};

// Lets every worker finish and every answer it posted arrive.
void drainWorkers() {
  // The pool is waited for first: an answer posted by a worker still running would otherwise miss
  // the delivery below.
  QThreadPool::globalInstance()->waitForDone();
  for (int round = 0; round < 3; ++round) QCoreApplication::sendPostedEvents();
}

}  // namespace

class DataFacadeTest : public QObject {
  Q_OBJECT

 private slots:
  // Sets up three kinds of bani for the later rows: token(0) has a whole file, token(1) one that
  // is not JSON, and token(2) none.
  void initTestCase() {
    QVERIFY(jsons_.isValid());
    writeFile(jsons_.filePath("varsel.json"), kScripture);
    QVERIFY(QDir(jsons_.path()).mkdir("banis"));
    writeFile(jsons_.filePath("banis/" + token(0) + ".json"), kBani);
    writeFile(jsons_.filePath("banis/" + token(1) + ".json"), "{ not json");
  }

  // QML reads every key of the data files from a line by the key's name.
  void lineRefHasAPropertyForEveryKey() {
    LineRecord record;
    // Each field gets a text of its own, for instance "name text" under the key "name", so a
    // property that reads the wrong field is caught as well as a missing one.
    for (const auto& [key, field] : kLineKeys) record.*field = std::string(key) + " text";
    const LineRef line(std::make_shared<const LineRecord>(record));
    const QMetaObject& meta = LineRef::staticMetaObject;
    for (const auto& [key, field] : kLineKeys) {
      // indexOfProperty needs a null-terminated string, which this copy of the key provides.
      const QByteArray name(key.data(), qsizetype(key.size()));
      const int index = meta.indexOfProperty(name);
      QVERIFY2(index >= 0, name);
      QCOMPARE(meta.property(index).readOnGadget(&line).toString(), name + " text");
    }
  }

  // The pauses of a line: those its text lists, skipping damaged tokens; none without a text.
  void lineRefReadsItsPauses() {
    using enum VishraamKind;
    const auto withPauses = [](const char* text) {
      LineRecord record;
      record.vishraams = text;
      return LineRef(std::make_shared<const LineRecord>(record));
    };
    // The mark after each number sets the kind: a semicolon gives Main, a comma Medium and a full
    // stop Light.
    QVERIFY(withPauses("5; 9, 14.").vishraamList() ==
            (std::vector<Vishraam>{{5, Main}, {9, Medium}, {14, Light}}));
    // The doubled mark spoils "5;;" and "x" has no number, so only the 9 is left.
    QVERIFY(withPauses("5;; x 9,").vishraamList() == (std::vector<Vishraam>{{9, Medium}}));
    QVERIFY(LineRef(std::make_shared<const LineRecord>()).vishraamList().empty());
    QVERIFY(LineRef().vishraamList().empty());
  }

  // Before load() is called, a request for a line or a bani fails, while one for an ang or a
  // search waits and is answered once the scripture is in.
  void lookupsBeforeTheLoad() {
    DataFacade data;
    data.setJsonsDir(jsons_.path());
    Answer line, bani, shabad, search;
    data.lineWithNext("1", "", line.list(), line.error());
    data.linesOfBani(token(0), bani.optionalList(), bani.error());
    data.linesOfAng("2", shabad.list(), shabad.error());
    data.search({SearchKind::Punjabi, 1}, "ਸ", search.optionalList(), search.error());
    // No callback runs inside the call that makes the request, not even for a request that is
    // bound to fail.
    QVERIFY(!line.settled() && !bani.settled());

    QTRY_VERIFY(line.failed && bani.failed);
    QVERIFY(!line.answered && !bani.answered);
    // These two stay open although the event loop has run long enough for the other two to fail.
    QVERIFY(!shabad.settled() && !search.settled());

    data.load();
    QTRY_VERIFY(shabad.answered && search.answered);
    QCOMPARE(shabad.ids, (QStringList{"3", "4"}));
    QCOMPARE(search.ids, (QStringList{"1", "2", "4"}));
    QTRY_VERIFY(data.banisLoaded());
  }

  void lookupsAfterTheLoad_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("bani");
    QTest::addColumn<QStringList>("ids");  // empty: the lookup fails
    QTest::newRow("ang") << "shabad"
                         << "1"
                         << "" << QStringList{"1", "2"};
    QTest::newRow("line and next") << "line"
                                   << "2"
                                   << "" << QStringList{"2", "3"};
    QTest::newRow("next line on the next ang") << "line"
                                               << "2"
                                               << "" << QStringList{"2", "3"};
    // The last line has no successor and is paired with itself, so the caller still gets two
    // lines.
    QTest::newRow("last line twice") << "line"
                                     << "4"
                                     << "" << QStringList{"4", "4"};
    QTest::newRow("bani start") << "line"
                                << "1" << token(0) << QStringList{"3000", "3001"};
    QTest::newRow("bani lines") << "bani"
                                << "" << token(0) << QStringList{"3000", "3001"};
    QTest::newRow("unreadable bani file") << "bani"
                                          << "" << token(1) << QStringList{};
    QTest::newRow("missing bani file") << "bani"
                                       << "" << token(2) << QStringList{};
    QTest::newRow("unknown line") << "line"
                                  << "99"
                                  << "" << QStringList{};
  }
  // The kind picks the one method to call; "shabad" stands for linesOfAng. Rows with no ids expect
  // the error callback, the others a list.
  void lookupsAfterTheLoad() {
    QFETCH(QString, kind);
    QFETCH(QString, argument);
    QFETCH(QString, bani);
    QFETCH(QStringList, ids);
    DataFacade& data = loaded();
    Answer answer;
    if (kind == "shabad") data.linesOfAng(argument, answer.list(), answer.error());
    if (kind == "line") data.lineWithNext(argument, bani, answer.list(), answer.error());
    if (kind == "bani") data.linesOfBani(bani, answer.optionalList(), answer.error());
    // Even with all data loaded the answer comes later, through the event loop, so callers may not
    // count on it when the call returns.
    QVERIFY(!answer.settled());
    QTRY_VERIFY(answer.settled());
    QCOMPARE(answer.failed, ids.isEmpty());
    QCOMPARE(answer.ids, ids);
  }

  void searchesAreRouted_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QVariant>("ids");  // null: no list
    QTest::newRow("first letters")
        << int(SearchKind::Punjabi) << 1 << "ਸਨ" << QVariant(QStringList{"1"});
    // The query is in capitals and the text is not, so this row also holds the search to ignoring
    // case.
    QTest::newRow("English words")
        << int(SearchKind::English) << 1 << "TRUE" << QVariant(QStringList{"1", "2"});
    QTest::newRow("ang") << int(SearchKind::Ang) << 1 << "2" << QVariant(QStringList{"3", "4"});
    QTest::newRow("Gurmukhi ang") << int(SearchKind::AngPunjabi) << 2 << "੧"
                                  << QVariant(QStringList{"1", "2"});
    // A mode the search does not know is not an error: the list callback is called with no list.
    QTest::newRow("unknown mode") << int(SearchKind::English) << 3 << "true" << QVariant();
  }
  void searchesAreRouted() {
    QFETCH(int, kind);
    QFETCH(int, mode);
    QFETCH(QString, query);
    QFETCH(QVariant, ids);
    Answer answer;
    loaded().search({SearchKind(kind), mode}, query, answer.optionalList(), answer.error());
    QTRY_VERIFY(answer.settled());
    QVERIFY(answer.answered);
    QCOMPARE(answer.noList, ids.isNull());
    // A null QVariant turns into an empty string list, which matches the ids of an Answer that got
    // no list.
    QCOMPARE(answer.ids, ids.toStringList());
  }

  void newestSearchWins() {
    DataFacade& data = loaded();
    Answer older, newer;
    data.search({SearchKind::Punjabi, 1}, "ਸ", older.optionalList(), older.error());
    data.search({SearchKind::English, 1}, "grace", newer.optionalList(), newer.error());
    QTRY_VERIFY(newer.answered);
    // Without this the next check could pass merely because the older answer was still on its way.
    drainWorkers();
    // The overtaken search is dropped in silence: neither its list nor its error callback is
    // called.
    QVERIFY(!older.settled());
    QCOMPARE(newer.ids, QStringList{"3"});
  }

  // A controller's searches are each answered, whatever the desk searches meanwhile; their hits
  // read row by row as the list reads them.
  void everyControllerSearchIsAnswered() {
    DataFacade& data = loaded();
    QStringList first, second;
    const auto into = [](QStringList* ids) {
      return [ids](const std::optional<Hits>& hits) {
        for (std::size_t row = 0; hits && row < hits->size(); ++row)
          ids->append(QString::fromStdString(hits->at(row)->id.value_or("")));
        // An answer without hits leaves a mark, so the wait below can tell it from no answer yet.
        if (ids->isEmpty()) ids->append(QStringLiteral("<none>"));
      };
    };
    data.findHits({SearchKind::Punjabi, 1}, "ਸ", into(&first), {}, {}, DataFacade::Answered::Every);
    data.findHits({SearchKind::English, 1}, "grace", into(&second), {}, {},
                  DataFacade::Answered::Every);
    Answer desk;
    data.search({SearchKind::English, 1}, "true", desk.optionalList(), desk.error());
    QTRY_VERIFY(!first.isEmpty() && !second.isEmpty() && desk.answered);
    QCOMPARE(second, QStringList{"3"});
    QVERIFY(first.size() > 1);
  }

  // A data folder without images is parsed, and its scripture's image written into the cache,
  // once everything is in; the next load maps it and says nothing of images.
  void parsedDataGetsAnImageInTheCache() {
    QTemporaryDir cache;
    const auto loadOnce = [&]() -> QStringList {
      DataFacade data;
      data.setJsonsDir(jsons_.path());
      data.setImageCache(cache.path());
      data.load();
      QSignalSpy spy(&data, &DataFacade::changed);
      // The state is checked before each wait, so a change signalled before the spy existed is not
      // missed. wait() returns false when no signal comes in time, which ends the loop instead of
      // hanging the test.
      while (!data.sourcesLoaded() && spy.wait()) {
      }
      // The image is written by a worker after the load, so it must be finished before the cache
      // is looked at and before the facade goes.
      drainWorkers();
      Answer search;
      // The wait below is qWaitFor because the QTRY macros return without a value, which a lambda
      // returning a list does not allow.
      data.search({SearchKind::Punjabi, 1}, "ਸ", search.optionalList(), search.error());
      (void)QTest::qWaitFor([&search] { return search.settled(); });
      return search.ids;
    };
    // An expected message that never comes fails the test, so these two lines also check that the
    // first load finds no image and writes one.
    QTest::ignoreMessage(QtInfoMsg, QRegularExpression("varsel.image: there is no image"));
    QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^wrote .*varsel-[0-9a-f]{16}.image"));
    const QStringList parsed = loadOnce();
    QCOMPARE(QDir(cache.path()).entryList({"varsel-*.image"}, QDir::Files).size(), 1);
    // The second facade has the same cache folder, and its search must give the same ids as the
    // parsed data did.
    QCOMPARE(loadOnce(), parsed);
  }

  void failedScriptureFailsTheWaitingRequests() {
    QTemporaryDir empty;
    DataFacade data;
    data.setJsonsDir(empty.path());
    Answer search, shabad;
    // Both requests are made before load(), so they are waiting when the scripture turns out to be
    // missing.
    data.search({SearchKind::English, 1}, "true", search.optionalList(), search.error());
    data.linesOfAng("1", shabad.list(), shabad.error());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("the scripture did not load"));
    // One registration covers one message, hence the pair: one for each waiting request.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("scripture is not loaded"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("scripture is not loaded"));
    data.load();
    QTRY_VERIFY(search.failed && shabad.failed);
    QVERIFY(!search.answered && !shabad.answered);
    QVERIFY(!data.loadError().isEmpty());
    // The banis still load without the scripture (their files are missing here as well).
    QTRY_VERIFY(!data.loading());
  }

  // Folders of a tree the test makes: a build tree (build/bin, src/assets/jsons), an installed
  // program with and without its data, and an installed macOS bundle.
  void dataFolder_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("executableDir");
    QTest::addColumn<QString>("expected");  // in the tree, unless absolute
    const QStringList plain{"tarvik"};
    QTest::newRow("run from the build tree") << plain << "build/bin"
                                             << "src/assets/jsons";
    // The program may lie deeper than build/bin itself; any folder below it counts as the build
    // tree here.
    QTest::newRow("a bundle in the build tree") << plain << "build/bin/Tarvik.app/Contents/MacOS"
                                                << "src/assets/jsons";
    QTest::newRow("installed") << plain << "prefix/bin"
                               << "prefix/share/tarvik/jsons";
    QTest::newRow("installed bundle") << plain << "bundle/Contents/MacOS"
                                      << "bundle/Contents/Resources/jsons";
    // The expected folder does not exist in the tree: the path beside the program is returned all
    // the same, so missing data shows up there instead of being replaced.
    QTest::newRow("installed without its data: never the build tree's")
        << plain << "bare/bin"
        << "bare/share/tarvik/jsons";
    // The option wins over the program's place, and the folder is returned as given, though the
    // test does not make it.
    QTest::newRow("--data DIR") << QStringList{"tarvik", "--data", "/srv/jsons"} << "build/bin"
                                << "/srv/jsons";
    QTest::newRow("--data=DIR") << QStringList{"tarvik", "--data=/srv/jsons"} << "prefix/bin"
                                << "/srv/jsons";
    // An option without its value is passed over, and the program's place decides.
    QTest::newRow("--data without a folder") << QStringList{"tarvik", "--data"} << "prefix/bin"
                                             << "prefix/share/tarvik/jsons";
  }
  void dataFolder() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, executableDir);
    QFETCH(QString, expected);
    QTemporaryDir tree;
    const QDir root(tree.path());
    // Every folder the rows name inside the tree is made, except bare/share/tarvik/jsons.
    for (const char* dir : {"build/bin/Tarvik.app/Contents/MacOS", "src/assets/jsons", "prefix/bin",
                            "prefix/share/tarvik/jsons", "bare/bin", "bundle/Contents/MacOS",
                            "bundle/Contents/Resources/jsons"}) {
      QVERIFY(root.mkpath(dir));
    }
    const DataFolder::BuildTree build{root.filePath("build/bin"),
                                      root.filePath("src/assets/jsons")};
    QCOMPARE(DataFolder::choose(arguments, root.filePath(executableDir), build),
             QDir::isAbsolutePath(expected) ? expected : root.filePath(expected));
  }

  // This test runs from the build tree, so its facade reads the build tree's data by default;
  // each load names its folder in the log.
  void defaultDataFolderAndItsLogLine() {
    DataFacade data;
    QCOMPARE(data.jsonsDir(), DataFolder::thisBuild().jsonsDir);
    data.setJsonsDir(jsons_.path());
    // A plain string must match the whole message, and it has to be registered before the load
    // that logs it.
    QTest::ignoreMessage(QtInfoMsg, qPrintable("data folder: " + jsons_.path()));
    data.load();
    QTRY_VERIFY(data.banisLoaded());
  }

  void qmlCallbacksGetLineRecords() {
    QQmlEngine engine;
    DataFacade& data = loaded();
    // The facade has no parent, so the JavaScript engine would otherwise own it and could delete
    // it while loaded_ still holds it.
    QQmlEngine::setObjectOwnership(&data, QQmlEngine::CppOwnership);
    engine.globalObject().setProperty("DataFacade", engine.newQObject(&data));
    // Both variables start as undefined, meaning not called back yet, because null is itself a
    // result: mode 3 is unknown and gives no list.
    engine.evaluate(
        "var lines = undefined; var none = undefined;"
        "DataFacade.linesOfAng('1', function(list) {"
        "  lines = list.map(function(l) { return l.id + ':' + l.name + ':' + l.roman; }); });"
        "DataFacade.searchEnglish('true', 3, function(list) { none = list; });");
    QTRY_VERIFY(engine.evaluate("lines !== undefined && none !== undefined").toBool());
    // The scripture has no "roman" key, so that property reads as null in JavaScript and not as an
    // empty string.
    QCOMPARE(engine.evaluate("lines.join('|')").toString(),
             QString("1:ਸਤਿ ਨਾਮੁ:null|2:ਸਚੁ ਕਰਤਾ:null"));
    QVERIFY(engine.evaluate("none === null").toBool());
  }

 private:
  // Loads on the first call and returns the same facade afterwards, so a test must not change its
  // folder or leave requests open that point to its own locals.
  DataFacade& loaded() {
    if (!loaded_) {
      loaded_ = std::make_unique<DataFacade>();
      loaded_->setJsonsDir(jsons_.path());
      loaded_->load();
      QSignalSpy spy(loaded_.get(), &DataFacade::changed);
      // Ends when the banis are in, or when no change is signalled within the spy's time limit.
      while (!loaded_->banisLoaded() && spy.wait()) {
      }
    }
    return *loaded_;
  }

  // Declared before loaded_ so that it is destroyed after it: the facade is gone before the folder
  // it reads is removed.
  QTemporaryDir jsons_;
  std::unique_ptr<DataFacade> loaded_;
};

QTEST_MAIN(DataFacadeTest)
#include "DataFacadeTest.moc"
