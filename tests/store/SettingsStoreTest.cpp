/*
 * Checks that settings kept in a JSON file come back after a restart, and what happens when that
 * file is damaged, linked, unwritable or cut short. A test plays one run of the app by building a
 * Run, whose constructor makes the models and restores the file into them; it then changes models,
 * flushes the store and builds another Run on the same path to see what returned. Warnings of the
 * store are gathered in a global list by a message handler and compared with what the store's
 * status tells the operator. That list and the path are renewed before each test and data row.
 */
#include <sys/resource.h>
#include <unistd.h>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <csignal>
#include <memory>

#include "app/ceremonies/CeremonyOptions.h"
#include "app/desk/SingleDisplayTabs.h"
#include "app/desk/Workspace.h"
#include "app/hukamnama/DailyHukamnama.h"
#include "app/platform/EngineObjects.h"
#include "app/quickslides/OwnSlides.h"
#include "app/reading/LastReading.h"
#include "app/reading/ReadingPosition.h"
#include "app/root/AppRoot.h"
#include "app/search/SearchState.h"
#include "app/settings/BackgroundImages.h"
#include "app/settings/Preferences.h"
#include "app/settings/SettingsActions.h"
#include "app/slide/SlideContent.h"
#include "app/slide/SlideLook.h"
#include "app/store/KeptValues.h"
#include "app/store/SettingsStore.h"

namespace {

// Global because a Qt message handler is a plain function with no object to carry state. init()
// empties it, so its size counts the warnings since the current test or row began.
QStringList storeWarnings;
QtMessageHandler previousHandler = nullptr;

// Keeps warnings of the store's own category and passes each message on, so the test log still
// shows them. previousHandler has to be set by then, which initTestCase does.
void recordStoreWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtWarningMsg && QByteArray(context.category) == "tarvik.store")
    storeWarnings.append(text);
  previousHandler(type, context, text);
}

// The models of one run of the app with its store on path (empty: fresh), user images in
// documents.
struct Run {
  explicit Run(const QString& path, const QString& documents = {})
      : models(App::createModels(&owner,
                                 [documents]() -> std::optional<QString> {
                                   // An empty path stands for having no documents folder, which
                                   // the models are told with nullopt and not with an empty
                                   // string.
                                   if (documents.isEmpty()) return std::nullopt;
                                   return documents;
                                 })),
        store(Kept::keptValues(models), path) {
    store.restore();
  }

  // Every kept value as the file writes it.
  QJsonObject values() const {
    QJsonObject all;
    // Reads through the same list of kept values the store is built from, so a value added there
    // enters the comparisons without a change here. QJsonObject is keyed, so the order of the list
    // does not matter.
    for (const Kept::Value& value : Kept::keptValues(models)) all.insert(value.key, value.read());
    return all;
  }

  SettingsActions actions() const {
    return SettingsActions({models.slide, models.look, models.preferences, models.singleDisplay,
                            models.images, models.workspace, models.overlays});
  }

  // The order of these members matters. They are initialised from the top: createModels needs the
  // address of owner, and the store needs the finished models. They are destroyed from the bottom,
  // so the store goes before owner.
  QObject owner;
  AppModels models;
  SettingsStore store;
};

// Takes the defaults from a fresh run with no file instead of listing them, so the expectations
// follow when a default changes.
QJsonObject defaults() {
  return Run(QString()).values();
}

// Creates the folder too, since init() only chooses a path. QVERIFY leaves just this function on
// failure: the test is marked failed but its caller goes on. An existing link at the path would be
// followed, which is why replaceFile exists.
void writeFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// A file that is missing or cannot be opened gives the same empty bytes as an empty one, so a test
// for absence asks QFile::exists instead.
QByteArray readFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray json(const QJsonObject& object) {
  return QJsonDocument(object).toJson();
}

// Changes every kept value through the operations the screens use.
void changeEverything(Run& run, const QString& image) {
  // Each kept value has to end up different from its default, which everyKeptValueSurvivesARestart
  // checks key by key. A newly kept value therefore needs a change here as well.
  AppModels& m = run.models;
  SettingsActions actions = run.actions();
  // The index is the slider number. The last one, announcements at 20, is read back after the
  // restart as size 20 + 18 = 38.
  const double positions[] = {16, 3, 7.5, 0, 20};
  for (int slider = 0; slider < 5; ++slider) actions.moveSlider(slider, positions[slider]);
  // The quick steps come after the sliders because moving a slider sets the size outright and
  // would wipe out a step made before it.
  m.slide->increaseGurbani();
  m.slide->increaseTranslation();
  m.slide->decreasePunjabi();
  m.slide->increaseRoman();
  m.slide->setTranslationVisible(false);
  m.slide->setPunjabiVisible(false);
  m.slide->setRomanVisible(false);
  m.slide->setNextLineVisible(true);
  m.look->setTextAlignLeft(true);
  m.look->setSafeAreaPercent(8);
  m.look->setBlockPlacement(SlideLook::kPlaceLowerThird);
  m.look->setLarivaar(true);
  m.look->setLarivaarAssist(true);
  m.look->setDimBehindText(true);
  m.look->setPlaceOnOutput(false);
  m.look->setPlaceInPane(true);
  actions.chooseColourScheme(SlideLook::kLowLight);
  actions.chooseBackground(image);
  m.preferences->chooseLanguage("French");
  m.preferences->chooseTransliteration("Devnagari");
  m.preferences->setTransliterationUnderLines(true);
  m.preferences->chooseEnglishTranslator("Bhai Manmohan Singh");
  m.preferences->chooseTeekaTranslator("Fareedkot Teeka");
  actions.setShowVishraams(true);
  m.preferences->chooseVishraamOption("Gradient BackGround");
  m.preferences->chooseVishraamSource("Shabad OS");
  actions.setAutoPlay(true, 800);
  m.preferences->setAutoPlayDelay(12.7);
  actions.setQuickTools(false);
  actions.setShortcutTray(false);
  m.preferences->setLiveFeedFiles(true);
  m.preferences->setLimitChangelog(false);
  m.preferences->setChangelogSeenVersion("0.2.0");
  m.preferences->setCollectStatistics(true);
  m.workspace->setWorkspaceTab(1);
  m.workspace->setSideBarVisible(false);
  m.singleDisplay->selectTab(2);
  m.search->setKeyboardLang(SearchState::English);
  m.search->selectGurmukhiMode(true, 2);
  m.search->selectEnglishMode(true, 1);
  // The record carries long texts as well as the fields an entry keeps, so that the test can see
  // punjabi_fareedkot and devanagari left out of the file.
  LineRecord line;
  line.id = "2";
  line.ang = "1";
  line.name = "ਸੋਚੈ ਸੋਚਿ ਨ ਹੋਵਈ";
  line.english = "By thinking, He cannot be reduced to thought";
  line.punjabi_fareedkot = "ਸੋਚਣ ਨਾਲ";
  line.devanagari = "सोचै सोचि न होवई";
  m.search->addToHistory(LineRef(std::make_shared<const LineRecord>(line)));
  m.search->addToHistory(m.search->makeBaniEntry(10, "ਅਨੰਦੁ ਸਾਹਿਬ", "anand"));
  // The remembered line is attached afterwards, found by the token "anand", so the entry has to be
  // in the history first.
  m.search->setBaniHistoryLine("anand", "12");
  m.ownSlides->add("ਧੰਨ ਧੰਨ ਮਾਤਾ ਸਾਹਿਬ ਕੌਰ ਜੀ");
  m.hukamnama->setDay("2026-12-18");
  m.hukamnama->setLineId("27581");
  m.ceremonies->setRaagmala(false);
}

// A disk that is full as far as this process writes: no file grows past the bytes given
// (RLIMIT_FSIZE), and the signal the limit sends is ignored, so that a write fails as on a full
// disk (with EFBIG rather than ENOSPC).
class FullDisk {
 public:
  // The signal is ignored before the limit is lowered, because SIGXFSZ ends the process by default
  // and a write could otherwise meet the limit first.
  explicit FullDisk(rlim_t room) : previousSignal_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit limited = previous_;
    // The soft limit alone is lowered. The hard limit stays, so the destructor may raise the soft
    // one again without special rights.
    limited.rlim_cur = room;
    setrlimit(RLIMIT_FSIZE, &limited);
  }
  // A copy would put the limit and the signal back a second time, possibly while another limit is
  // in force.
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  ~FullDisk() {
    // Undone in the reverse order: the limit is lifted while the signal is still ignored.
    setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousSignal_);
  }

 private:
  rlimit previous_{};
  void (*previousSignal_)(int);
};

// Saves as the app does, on a disk with room for that many bytes.
void saveOnFullDisk(Run& run, rlim_t room) {
  // The limit holds for the whole process, a test log written to a file included, so it lasts for
  // this one flush and no check runs under it.
  const FullDisk disk(room);
  run.store.flush();
}

// The temporary files of writes left in the settings file's folder.
QStringList leftoverWrites(const QString& path) {
  // Six question marks match a six-character ending such as settings.json.Ab3xYz but not
  // settings.json.bad, whose ending has three. Hidden and System are included so that hidden files
  // and broken links are not overlooked.
  return QFileInfo(path).dir().entryList({QFileInfo(path).fileName() + ".??????"},
                                         QDir::Files | QDir::Hidden | QDir::System);
}

// Writes bytes as a new regular file at path, never through a link there.
void replaceFile(const QString& path, const QByteArray& bytes) {
  // Removing a link removes the link and not its target, so the write that follows creates a new
  // file. If nothing is there, the failed removal does no harm.
  QFile::remove(path);
  writeFile(path, bytes);
}

// The models of a run of the app that keeps where the reader was, started as the app starts.
struct ReadingRun {
  // LastReading is added to the models before the store is built, because the list of kept values
  // is taken from the models at that moment.
  explicit ReadingRun(const QString& path)
      : models(withLastReading(App::createModels(&owner, [] { return std::optional<QString>(); }),
                               &owner)),
        last(models.lastReading),
        store(Kept::keptValues(models), path) {
    store.restore();
    // Has to follow restore(), as it deals with what the earlier run left. After it a save writes
    // the quit mark as false, while the place and the earlier run's mark can still be asked for.
    last->beginRun();
  }

  static AppModels withLastReading(AppModels models, QObject* owner) {
    models.lastReading = new LastReading(models.reading, owner);
    return models;
  }

  // As in Run, the order matters: withLastReading needs owner, and last is copied out of the
  // finished models before the store is made.
  QObject owner;
  AppModels models;
  LastReading* last;
  SettingsStore store;
};

// History entries with the ids first to last.
QJsonArray historyOf(int first, int last) {
  // Both ends are included, so historyOf(104, 600) has 600 - 104 + 1 = 497 entries.
  QJsonArray history;
  for (int i = first; i <= last; ++i)
    history.append(QJsonObject{{"id", QString::number(i)}, {"name", "ਵਾਹਿਗੁਰੂ"}});
  return history;
}

}  // namespace

class SettingsStoreTest : public QObject {
  Q_OBJECT

 private slots:
  // Installed once for the whole class. The handler it replaces is kept for forwarding and put
  // back at the end.
  void initTestCase() { previousHandler = qInstallMessageHandler(recordStoreWarnings); }
  void cleanupTestCase() { qInstallMessageHandler(previousHandler); }
  void init() {
    QVERIFY(dir_.isValid());
    // A new number for each test and row gives a folder no earlier run has written to. The folder
    // itself is not created, so a first save also has to make it.
    path_ = dir_.filePath(QStringLiteral("config-%1/settings.json").arg(++runs_));
    // Unlike the settings path this folder is the same for each test, so pictures put there stay
    // until the class is done.
    documents_ = dir_.filePath(QStringLiteral("documents"));
    QDir().mkpath(documents_);
    storeWarnings.clear();
  }

  void everyKeptValueSurvivesARestart() {
    const QString image = QDir(documents_).filePath("mine.png");
    QImage(4, 4, QImage::Format_RGB32).save(image);
    const QJsonObject start = defaults();
    // Declared outside the block below, because the first run must be gone before the second reads
    // the file and its values are still needed then.
    QJsonObject changed;
    {
      Run before(path_, documents_);
      changeEverything(before, image);
      changed = before.values();
      before.store.flush();
    }
    // A value still at its default would pass the comparison after the restart even if it had
    // never been saved.
    for (const QString& key : start.keys())
      QVERIFY2(changed.value(key) != start.value(key), qPrintable(key + " was not changed"));

    Run after(path_, documents_);
    QCOMPARE(after.values(), changed);
    QCOMPARE(storeWarnings, QStringList());
    QCOMPARE(after.models.look->backgroundImage(), image);
    QCOMPARE(after.models.slide->announcementFontSize(), 38.0);
    QVERIFY(after.models.preferences->vishraamPanelOpen());
    QVERIFY(!after.models.look->quickToolsShown());
    QVERIFY(!after.models.singleDisplay->display());
    const QVariantList history = after.models.search->historyList();
    QCOMPARE(history.size(), 2);
    // Entries come back in the order they were added, so the bani is at 1 and the scripture line
    // at 0. The line "12" was set after the bani was added and has to be saved with it.
    QCOMPARE(history[1].value<LineRef>().line().toString(), QString("12"));
    QCOMPARE(history[0].value<LineRef>().english().toString(),
             QString("By thinking, He cannot be reduced to thought"));
    // The entry keeps what reopens and names it, not the line's longest texts.
    QVERIFY(history[0].value<LineRef>().devanagari().isNull());
    const QJsonObject kept = changed.value("history").toArray().first().toObject();
    QCOMPARE(kept.value("id").toString(), QString("2"));
    QVERIFY2(!kept.contains("punjabi_fareedkot") && !kept.contains("devanagari"),
             QJsonDocument(kept).toJson().constData());
  }

  // Saved from the notifications alone, the history's remembered line included, without flush.
  void savesSoonAfterAChange() {
    Run run(path_);
    run.models.search->addToHistory(run.models.search->makeBaniEntry(2, "ਜਪੁਜੀ ਸਾਹਿਬ", "japji"));
    // There is no flush: the store has to notice the change and write by itself while QTRY_VERIFY
    // runs the event loop.
    QTRY_VERIFY(readFile(path_).contains("japji"));
    run.models.search->setBaniHistoryLine("japji", "7");
    // The space after the colon is how QJsonDocument writes its indented form; a compact file
    // would not match this text.
    QTRY_VERIFY(readFile(path_).contains("\"line\": \"7\""));
  }

  // Each row gives the file, the keys the warning must name, and the values expected on top of the
  // defaults. A key of the file that is missing from the last column has to end at its default.
  void badValues_data() {
    QTest::addColumn<QJsonObject>("file");
    QTest::addColumn<QStringList>("named");
    QTest::addColumn<QJsonObject>("restored");
    QTest::newRow("unknown key") << QJsonObject{{"slide.nextLine", true}, {"slide.colour", "red"}}
                                 << QStringList{"slide.colour"}
                                 << QJsonObject{{"slide.nextLine", true}};
    QTest::newRow("wrong types") << QJsonObject{{"slide.nextLine", "yes"},
                                                {"sliders.bani", "12"},
                                                {"history", QJsonObject()},
                                                {"settings.transliterationLanguage", 2},
                                                {"autoPlay.delay", 12.5}}
                                 << QStringList{"slide.nextLine", "sliders.bani", "history",
                                                "settings.transliterationLanguage"}
                                 << QJsonObject{{"autoPlay.delay", 12.5}};
    // Numbers out of range go to the nearest end: 45 becomes 20, -3 becomes 12, tab 7 becomes 1.
    // Position 20 means size 20 + 15 = 35, and the valid Roman size 30 means position 30 - 13 =
    // 17.
    QTest::newRow("out of range") << QJsonObject{{"sliders.bani", 45},
                                                 {"quick.gurbaniSize", -3},
                                                 {"workspace.tab", 7},
                                                 {"search.gurmukhiMode", 0},
                                                 {"slide.romanSize", 30}}
                                  << QStringList{"sliders.bani", "quick.gurbaniSize",
                                                 "workspace.tab", "search.gurmukhiMode"}
                                  << QJsonObject{{"sliders.bani", 20},
                                                 // A slider's position and its row's size are
                                                 // one value.
                                                 {"slide.gurbaniSize", 35},
                                                 {"quick.gurbaniSize", 12},
                                                 {"workspace.tab", 1},
                                                 {"search.gurmukhiMode", 1},
                                                 {"slide.romanSize", 30},
                                                 {"sliders.transliteration", 17}};
    QTest::newRow("not a choice") << QJsonObject{{"settings.translationLanguage", "Klingon"},
                                                 {"vishraam.source", "iGurbani"}}
                                  << QStringList{"settings.translationLanguage"}
                                  // A source the data does not hold: none chosen.
                                  << QJsonObject{};
    // A fraction where a whole number is needed is refused and not rounded, while 0 is a valid
    // language and must not be mistaken for a missing value.
    QTest::newRow("not whole") << QJsonObject{{"workspace.panelTab", 2.5}, {"search.language", 0}}
                               << QStringList{"workspace.panelTab"}
                               << QJsonObject{{"search.language", 0}};
    QTest::newRow("background outside the folders")
        << QJsonObject{{"slide.background", "../../etc/passwd"}, {"app.limitChangelog", true}}
        << QStringList{"slide.background"} << QJsonObject{{"app.limitChangelog", true}};
    QTest::newRow("built-in background that is not there")
        << QJsonObject{{"slide.background", "assets/images/none.jpg"}}
        << QStringList{"slide.background"} << QJsonObject{};
    // There are 603 entries, of which the last 500 are kept: 104 to 603. The three bad ones at the
    // end are then dropped, leaving 104 to 600, so 497 entries. Bad entries thus count towards the
    // 500 and older good ones do not take their place.
    QJsonArray history = historyOf(1, 600);
    history.append(QJsonObject{{"name", "no id"}});
    history.append(QJsonObject{{"id", "601"}, {"colour", "red"}});
    history.append(QJsonObject{{"id", "602"}, {"name", 3}});
    QTest::newRow("history too long, three entries bad")
        << QJsonObject{{"history", history}} << QStringList{"history"}
        << QJsonObject{{"history", historyOf(104, 600)}};
  }
  // Exactly the bad values start at their defaults (out of range: clamped), the rest is
  // restored, one warning names them, the file is kept as .bad, and the next save is clean.
  void badValues() {
    QFETCH(QJsonObject, file);
    QFETCH(QStringList, named);
    QFETCH(QJsonObject, restored);
    writeFile(path_, json(file));
    // Starting from the defaults makes the comparison cover the values the file never mentioned,
    // so a bad value must not disturb its neighbours.
    QJsonObject expected = defaults();
    for (const QString& key : restored.keys()) expected.insert(key, restored.value(key));
    {
      Run run(path_, documents_);
      QCOMPARE(run.values(), expected);
      QCOMPARE(storeWarnings.size(), 1);
      for (const QString& key : named)
        QVERIFY2(storeWarnings[0].contains(key), qPrintable(storeWarnings[0]));
      // Compared byte for byte: the copy has to be the file as it was found, not the corrected
      // values.
      QCOMPARE(readFile(path_ + ".bad"), json(file));
      // Nothing was changed after the restore, yet this flush has to write the corrected values,
      // or the next run would warn about the same file again.
      run.store.flush();
    }
    storeWarnings.clear();
    Run again(path_, documents_);
    QCOMPARE(again.values(), expected);
    QCOMPARE(storeWarnings, QStringList());
  }

  // A key no longer kept is read past without a report, and the next save leaves it out.
  void retiredKeyIsNotAProblem() {
    writeFile(path_, json({{"slide.nextLine", true}, {"slide.colour", "red"}}));
    QObject owner;
    const AppModels models = App::createModels(&owner, {});
    // The last argument lists the retired keys. The same file without that list is the "unknown
    // key" row of badValues, where slide.colour is reported and a copy is kept.
    SettingsStore store(Kept::keptValues(models), path_, nullptr, {"slide.colour"});
    store.restore();
    QVERIFY(models.slide->nextLineVisible());
    QCOMPARE(storeWarnings, QStringList());
    QVERIFY(!QFile::exists(path_ + ".bad"));
    // Gives the flush a change to save, so the file is rewritten and the retired key can drop out.
    models.slide->setNextLineVisible(false);
    store.flush();
    QVERIFY(!QJsonDocument::fromJson(readFile(path_)).object().contains("slide.colour"));
  }

  // A file written before the quick tools' and the tray's switches showed what they name opens
  // as the operator left it: app.quickTools held true while the quick tools were hidden, the
  // tray's panel is workspace.panelOpen, and the bani length and the tray's old switch are read
  // past without a report and left out of the next save.
  void earlierFilesOpenAsTheyWereLeft_data() {
    // app.quickTools is stored the wrong way round on purpose: true stands for hidden. In the last
    // row the key is absent, so the quick tools start shown, and the tray follows
    // workspace.panelOpen whatever app.shortcutTray says.
    QTest::addColumn<QJsonObject>("file");
    QTest::addColumn<bool>("quickToolsShown");
    QTest::addColumn<bool>("trayShown");
    QTest::newRow("quick tools hidden, tray closed") << QJsonObject{{"app.quickTools", true},
                                                                    {"app.shortcutTray", true},
                                                                    {"workspace.panelOpen", false},
                                                                    {"settings.baniLength", "Long"}}
                                                     << false << false;
    QTest::newRow("quick tools shown, tray open") << QJsonObject{{"app.quickTools", false},
                                                                 {"app.shortcutTray", false},
                                                                 {"workspace.panelOpen", true},
                                                                 {"settings.baniLength", "Short"}}
                                                  << true << true;
    // The tray closed by the panel's own button while the old switch read off.
    QTest::newRow("tray closed by its panel's button")
        << QJsonObject{{"app.shortcutTray", false}, {"workspace.panelOpen", false}} << true
        << false;
  }

  void earlierFilesOpenAsTheyWereLeft() {
    QFETCH(QJsonObject, file);
    QFETCH(bool, quickToolsShown);
    QFETCH(bool, trayShown);
    writeFile(path_, json(file));
    {
      Run run(path_, documents_);
      QCOMPARE(run.models.look->quickToolsShown(), quickToolsShown);
      QCOMPARE(run.models.singleDisplay->display(), trayShown);
      QCOMPARE(storeWarnings, QStringList());
      QVERIFY(!QFile::exists(path_ + ".bad"));
      // An unrelated change makes the store rewrite the file without touching either switch.
      run.models.slide->setNextLineVisible(true);
      run.store.flush();
    }
    const QJsonObject saved = QJsonDocument::fromJson(readFile(path_)).object();
    QVERIFY(!saved.contains("settings.baniLength") && !saved.contains("app.shortcutTray"));
    // The new file keeps the old inverted meaning. Writing the plain state instead would flip the
    // quick tools at each restart.
    QCOMPARE(saved.value("app.quickTools").toBool(), !quickToolsShown);
    Run again(path_, documents_);
    QCOMPARE(again.models.look->quickToolsShown(), quickToolsShown);
    QCOMPARE(again.models.singleDisplay->display(), trayShown);
  }

  void unusableFiles_data() {
    // The column holds a function because a folder, a link or a file without permissions cannot be
    // described by bytes alone.
    QTest::addColumn<std::function<void(const QString&)>>("make");
    QTest::addColumn<QString>("reason");
    QTest::newRow("not JSON") << std::function<void(const QString&)>([](const QString& path) {
      writeFile(path, "{\"slide.nextLine\": tr");
    }) << "not valid JSON";
    QTest::newRow("empty") << std::function<void(const QString&)>([](const QString& path) {
      writeFile(path, "");
    }) << "not valid JSON";
    QTest::newRow("not an object") << std::function<void(const QString&)>([](const QString& path) {
      writeFile(path, "[true]");
    }) << "no object";
    QTest::newRow("a folder") << std::function<void(const QString&)>([](const QString& path) {
      // Makes the settings path itself a folder, and one that is not empty, so it cannot be dealt
      // with as if it were an empty one.
      QDir().mkpath(path + "/inside");
    }) << "folder";
    QTest::newRow("a link to nothing")
        << std::function<void(const QString&)>([](const QString& path) {
             QDir().mkpath(QFileInfo(path).absolutePath());
             // The link's target does not exist, so a plain existence check says there is no file.
             // The store still has to notice the link and report it, not treat this as a first
             // start.
             QFile::link(path + ".gone", path);
           })
        << "cannot be read";
    QTest::newRow("unreadable") << std::function<void(const QString&)>([](const QString& path) {
      writeFile(path, json({{"slide.nextLine", true}}));
      QFile(path).setPermissions({});
    }) << "cannot be read";
  }
  // Every value at its default, one warning, the file moved to .bad; the next save writes a
  // whole file again.
  void unusableFiles() {
    QFETCH(std::function<void(const QString&)>, make);
    QFETCH(QString, reason);
    // The superuser can read the file whatever its permissions, so the row would not meet the
    // trouble it is about.
    if (QByteArray(QTest::currentDataTag()) == "unreadable" && geteuid() == 0)
      QSKIP("permissions do not bind the superuser");
    make(path_);
    {
      Run run(path_);
      QCOMPARE(run.values(), defaults());
      QCOMPARE(storeWarnings.size(), 1);
      QVERIFY2(storeWarnings[0].contains(reason), qPrintable(storeWarnings[0]));
      // exists() follows links, so for the moved link to nothing it says false. isSymLink() covers
      // that row.
      QVERIFY(QFileInfo(path_ + ".bad").exists() || QFileInfo(path_ + ".bad").isSymLink());
      QVERIFY(!QFileInfo(path_).exists());
      run.models.slide->setNextLineVisible(true);
      run.store.flush();
    }
    Run again(path_);
    // Shows that the path is usable again: the flush wrote a regular file where the unusable one
    // had been.
    QVERIFY(again.models.slide->nextLineVisible());
  }

  // The two rows fail differently: in one the settings can be read but not replaced, in the other
  // there is no folder to read from or write to.
  void unwritableFolder_data() {
    QTest::addColumn<bool>("readOnlyFolder");
    QTest::newRow("read-only folder") << true;
    QTest::newRow("a file where the folder should be") << false;
  }
  // The app runs on with the values in memory and warns once, however often it saves.
  void unwritableFolder() {
    QFETCH(bool, readOnlyFolder);
    const QString folder = QFileInfo(path_).absolutePath();
    if (readOnlyFolder) {
      if (geteuid() == 0) QSKIP("permissions do not bind the superuser");
      writeFile(path_, json({{"sliders.bani", 3}}));
      // Read and execute still let the file in the folder be opened, but without write permission
      // no new file can be created beside it.
      QVERIFY(QFile(folder).setPermissions(QFile::ReadOwner | QFile::ExeOwner));
    } else {
      // Puts a regular file where the folder belongs, so creating the folder has to fail.
      writeFile(folder, "a file");
    }
    Run run(path_);
    // Where the file can be read its value 3 is restored even though saving will fail; otherwise
    // the slider starts at its default of 13.
    QCOMPARE(run.models.slide->sliderPosition(SlideContent::Slider::Gurbani),
             readOnlyFolder ? 3.0 : 13.0);
    run.models.slide->setSliderPosition(SlideContent::Slider::Gurbani, 5);
    run.store.flush();
    // A second change and a second failed save, to see that the warning is not repeated.
    run.models.slide->setSliderPosition(SlideContent::Slider::Gurbani, 6);
    run.store.flush();
    QCOMPARE(storeWarnings.size(), 1);
    QVERIFY2(storeWarnings[0].contains("cannot write"), qPrintable(storeWarnings[0]));
    QCOMPARE(run.models.slide->sliderPosition(SlideContent::Slider::Gurbani), 6.0);
    // Gives the write permission back so that the temporary folder can be removed when the class
    // is done.
    QFile(folder).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }

  void fullDiskKeepsTheFileWhole_data() {
    QTest::addColumn<int>("room");
    // No byte can be written at 0, while 100 lets a save begin and then break off, which is the
    // case that could leave half a file.
    QTest::newRow("nothing fits") << 0;
    QTest::newRow("part fits") << 100;
  }
  // A save that does not fit leaves the file as it was and tells the operator once; the settings
  // are saved as soon as there is room again, at the next save even without a further change.
  void fullDiskKeepsTheFileWhole() {
    QFETCH(int, room);
    {
      Run before(path_);
      before.models.slide->setNextLineVisible(true);
      before.store.flush();
    }
    const QByteArray saved = readFile(path_);
    // The rows rest on this: a settings file of 100 bytes or fewer would fit and the save would
    // not fail.
    QVERIFY(saved.size() > room);
    Run run(path_);
    StoreStatus* status = run.store.status();
    run.models.slide->setSliderPosition(SlideContent::Slider::Gurbani, 5);
    saveOnFullDisk(run, room);
    // The old file has to be untouched byte for byte, and the unfinished temporary file must be
    // gone.
    QCOMPARE(readFile(path_), saved);
    QCOMPARE(leftoverWrites(path_), QStringList());
    QCOMPARE(storeWarnings.size(), 1);
    QVERIFY2(storeWarnings[0].contains("cannot write"), qPrintable(storeWarnings[0]));
    QVERIFY(status->troubled());
    QVERIFY2(status->line().contains("the disk is full"), qPrintable(status->line()));
    QCOMPARE(status->notice(), status->line());

    // With the notice closed, the second failure must not bring it back or warn again, but the
    // status stays troubled.
    status->dismissNotice();
    run.models.slide->setSliderPosition(SlideContent::Slider::Gurbani, 6);
    saveOnFullDisk(run, room);
    QCOMPARE(readFile(path_), saved);
    QCOMPARE(storeWarnings.size(), 1);
    QCOMPARE(status->notice(), QString());
    QVERIFY(status->troubled());

    // No value has changed since the failed save, so the store must remember that 6 is still
    // unsaved and write it now.
    run.store.flush();
    QVERIFY(!status->troubled());
    QVERIFY2(status->line().startsWith("Settings are saved as they change"),
             qPrintable(status->line()));
    Run after(path_);
    QCOMPARE(after.models.slide->sliderPosition(SlideContent::Slider::Gurbani), 6.0);
    // Saved by the first run and never touched in the second, so it shows that the late save wrote
    // the whole set of values.
    QVERIFY(after.models.slide->nextLineVisible());
  }

  // Each kind of trouble gets one notice a run, however often it recurs; the line in the app
  // settings always tells what is in force now; a trouble of saving ends when a save goes
  // through.
  void troublesAreToldOncePerKind() {
    const QString folder = QFileInfo(path_).absolutePath();
    // A file at the folder's path makes saving fail, but reading merely finds nothing, which
    // counts as a first start. So there is no trouble until the first flush.
    writeFile(folder, "a file where the folder should be");
    Run run(path_);
    StoreStatus* status = run.store.status();
    QVERIFY(!status->troubled());
    QCOMPARE(status->notice(), QString());
    // Created after the restore, so it counts what the saves cause: one signal for the first
    // failure.
    QSignalSpy changed(status, &StoreStatus::changed);
    run.models.slide->setSliderPosition(SlideContent::Slider::Gurbani, 5);
    run.store.flush();
    QCOMPARE(changed.size(), 1);
    QVERIFY2(status->notice().contains("cannot be written to"), qPrintable(status->notice()));
    QVERIFY2(status->line().contains(folder), qPrintable(status->line()));
    status->dismissNotice();
    run.models.slide->setSliderPosition(SlideContent::Slider::Gurbani, 6);
    run.store.flush();
    QCOMPARE(status->notice(), QString());
    QVERIFY(status->line().contains("cannot be written to"));

    // With the file gone the folder can be created, so the next failure is of another kind and is
    // due its own notice.
    QVERIFY(QFile::remove(folder));
    run.models.slide->setSliderPosition(SlideContent::Slider::Gurbani, 7);
    saveOnFullDisk(run, 0);
    QVERIFY2(status->notice().contains("the disk is full"), qPrintable(status->notice()));
    // The line tells the present trouble alone; the earlier one must not linger beside it.
    QVERIFY2(!status->line().contains("cannot be written to"), qPrintable(status->line()));

    changed.clear();
    // The save goes through, and the end of the trouble is announced with a single signal.
    run.store.flush();
    QCOMPARE(changed.size(), 1);
    QVERIFY(!status->troubled());
    QCOMPARE(status->notice(), QString());
    run.models.slide->setSliderPosition(SlideContent::Slider::Gurbani, 8);
    // The disk is full for the second time in this run. That kind has had its notice, although a
    // good save lay between, so just the line tells of it.
    saveOnFullDisk(run, 0);
    QCOMPARE(status->notice(), QString());
    QVERIFY(status->line().contains("the disk is full"));
  }

  void emptyOrCutShortFilesAreTold_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("logged");
    QTest::addColumn<QString>("told");
    // The cut rows are halved from a real settings file, so they follow its length and content
    // when the kept values change.
    const QByteArray whole = json(defaults());
    QTest::newRow("empty") << QByteArray() << "it is empty"
                           << "The settings file was empty";
    QTest::newRow("blank") << QByteArray("\n  \n") << "it is empty"
                           << "The settings file was empty";
    QTest::newRow("cut short") << whole.left(whole.size() / 2) << "it is cut short"
                               << "The settings file was cut short";
    QTest::newRow("cut inside a text")
        << QByteArray("{\"slide.background\": \"assets/ima") << "it is cut short"
        << "The settings file was cut short";
    // The colon is missing in the middle and the closing brace is there, so the text does not
    // simply end too soon. This has to be told apart from a file cut short and is reported with
    // the parser's own reason.
    QTest::newRow("whole, but not JSON")
        << QByteArray("{\"slide.nextLine\" true}") << "not valid JSON (missing name separator)"
        << "The settings file holds no settings";
  }
  // A file with nothing or only part of its settings starts every value at its default, and says
  // so in the log and on screen, in so many words; the file is kept beside as it was.
  void emptyOrCutShortFilesAreTold() {
    QFETCH(QByteArray, file);
    QFETCH(QString, logged);
    QFETCH(QString, told);
    writeFile(path_, file);
    Run run(path_);
    QCOMPARE(run.values(), defaults());
    QCOMPARE(storeWarnings.size(), 1);
    QVERIFY2(storeWarnings[0].contains(logged), qPrintable(storeWarnings[0]));
    // The row gives how the message starts; the rest is the same for each kind. The line and the
    // notice have to agree word for word.
    const QString expected = told + ", so every setting is at its default. The file as it was " +
                             "is kept as settings.json.bad.";
    QCOMPARE(run.store.status()->line(), expected);
    QCOMPARE(run.store.status()->notice(), expected);
    QCOMPARE(readFile(path_ + ".bad"), file);
  }

  void fileThatCannotBeKeptAsideIsTold_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("found");
    // The two rows take the two ways of keeping a file: one that holds nothing usable is moved,
    // one that was partly used is copied. Both have to report failure.
    QTest::newRow("moved aside") << QByteArray()
                                 << "The settings file was empty, so every setting is at its "
                                    "default.";
    QTest::newRow("copied aside") << json({{"sliders.bani", 45}})
                                  << "Some saved settings could not be used as they were";
  }
  // A file that cannot be kept aside (a folder holds its name) is told as such, beside what
  // reading it found.
  void fileThatCannotBeKeptAsideIsTold() {
    QFETCH(QByteArray, file);
    QFETCH(QString, found);
    writeFile(path_, file);
    // A folder with something in it holds the .bad name, so neither a rename nor a copy can put a
    // file there.
    QDir().mkpath(path_ + ".bad/inside");
    Run run(path_);
    const QString notice = run.store.status()->notice();
    QVERIFY2(notice.startsWith(found), qPrintable(notice));
    QVERIFY2(!notice.contains("is kept as"), qPrintable(notice));
    QVERIFY2(notice.contains("could not be kept as settings.json.bad"), qPrintable(notice));
    // The notice puts its parts on separate lines, while the line in the settings shows the same
    // words joined by spaces.
    QCOMPARE(run.store.status()->line(), notice.split('\n').join(' '));
    QCOMPARE(storeWarnings.size(), 1);
    QVERIFY2(storeWarnings[0].contains("could not be kept as"), qPrintable(storeWarnings[0]));
  }

  void linksAreNeverWrittenThrough_data() {
    QTest::addColumn<QString>("linkName");
    QTest::addColumn<QByteArray>("outside");
    QTest::addColumn<bool>("readThroughTheLink");
    // The rows place the link at each name the store writes to, and for the settings file with a
    // target it can use and one it cannot.
    QTest::newRow("the copy's name links out")
        << "settings.json.bad" << QByteArray("mine") << false;
    QTest::newRow("the settings file links to no settings")
        << "settings.json" << QByteArray("mine") << false;
    QTest::newRow("the settings file links to settings")
        << "settings.json" << json({{"slide.nextLine", true}}) << true;
  }
  // A link in the settings folder to a file outside it is read but never written through: not
  // by a save, not by the copy of a file partly used, after the link was moved aside or not.
  void linksAreNeverWrittenThrough() {
    QFETCH(QString, linkName);
    QFETCH(QByteArray, outside);
    QFETCH(bool, readThroughTheLink);
    // The target lies beside the config folder and not in it, numbered like it so that the rows do
    // not share a file.
    const QString outsidePath = dir_.filePath(QStringLiteral("outside-%1.json").arg(runs_));
    writeFile(outsidePath, outside);
    QDir().mkpath(QFileInfo(path_).absolutePath());
    QVERIFY(QFile::link(outsidePath, QFileInfo(path_).dir().filePath(linkName)));
    {
      Run first(path_);
      // The value is on just where the link leads to real settings. In the first row there is no
      // settings file, and in the second the target is no JSON.
      QCOMPARE(first.models.slide->nextLineVisible(), readThroughTheLink);
      first.models.slide->setSliderPosition(SlideContent::Slider::Gurbani, 5);
      first.store.flush();
    }
    QCOMPARE(readFile(outsidePath), outside);
    // The save has to replace the link by a regular file; writing into what the link opens would
    // have changed the target.
    QVERIFY(!QFileInfo(path_).isSymLink());
    QCOMPARE(Run(path_).models.slide->sliderPosition(SlideContent::Slider::Gurbani), 5.0);

    // A value to restore together with an unknown key makes the store copy the file to .bad. In
    // the first two rows a link already has that name, put there by the test or moved there by the
    // first run.
    const QByteArray partlyBad = json({{"sliders.bani", 4}, {"slide.colour", "red"}});
    replaceFile(path_, partlyBad);
    {
      Run second(path_);
      QCOMPARE(second.models.slide->sliderPosition(SlideContent::Slider::Gurbani), 4.0);
      second.store.flush();
    }
    QCOMPARE(readFile(outsidePath), outside);
    // The copy has to take the link's place as a file of its own. Copying into the link would
    // overwrite the file outside.
    QVERIFY(!QFileInfo(path_ + ".bad").isSymLink());
    QCOMPARE(readFile(path_ + ".bad"), partlyBad);
    QCOMPARE(leftoverWrites(path_), QStringList());
  }

  // The notice shows what the store tells, with its accessible name, until it is closed.
  void noticeShowsTheTroubleUntilClosed() {
    writeFile(path_, "");
    Run run(path_);
    QQmlEngine engine;
    engine.addImportPath(QString::fromLatin1(App::kImportPath));
    // Hands the store to the engine before the component is created, so that StoreNotice finds the
    // trouble from its first moment.
    keepForEngine(&engine, &run.store);
    QQmlComponent component(&engine);
    component.setData(
        "import QtQuick\nimport Tarvik\nItem { width: 800; height: 600; "
        "StoreNotice {} }",
        QUrl());
    // Held after the engine in this function, so the items are destroyed before the engine that
    // runs them.
    std::unique_ptr<QObject> window(component.create());
    QVERIFY2(window, qPrintable(component.errorString()));
    auto* notice = window->findChild<QQuickItem*>(QStringLiteral("storeNotice"));
    QVERIFY(notice);
    QVERIFY(notice->isVisible());
    // Accessible is an attached property, which QObject::property cannot read by that name, so a
    // QML expression evaluated in the item's own context fetches it.
    QQmlExpression accessibleName(qmlContext(notice), notice, QStringLiteral("Accessible.name"));
    QCOMPARE(accessibleName.evaluate().toString(), run.store.status()->notice());
    QVERIFY(accessibleName.evaluate().toString().startsWith("The settings file was empty"));
    auto* close = window->findChild<QQuickItem*>(QStringLiteral("closeStoreNotice"));
    QVERIFY(close);
    // Emits the button's signal directly, which runs its handler without a shown window or a mouse
    // event.
    QVERIFY(QMetaObject::invokeMethod(close, "clicked"));
    QVERIFY(!notice->isVisible());
    // Closing has to dismiss the notice in the store as well as hide the item, since the store's
    // status is what outlives it.
    QCOMPARE(run.store.status()->notice(), QString());
  }

  void missingUserBackgroundFallsBackToTheDefault() {
    // A plain name stands for a picture in the user's folder. One that is gone is warned about and
    // replaced by the default, but unlike a bad value it does not get the file copied to .bad.
    writeFile(path_, json({{"slide.background", "gone.png"}, {"slide.nextLine", true}}));
    Run run(path_, documents_);
    QCOMPARE(run.models.look->backgroundImage(), QString("assets/images/white.jpg"));
    QVERIFY(run.models.slide->nextLineVisible());
    QCOMPARE(storeWarnings.size(), 1);
    QVERIFY2(storeWarnings[0].contains("gone.png"), qPrintable(storeWarnings[0]));
    QVERIFY(!QFile::exists(path_ + ".bad"));
  }

  void freshReadsAndWritesNothing() {
    const QByteArray kept = json({{"slide.nextLine", true}});
    writeFile(path_, kept);
    // Braces are needed: with round brackets this line would declare a function named run instead
    // of making an object.
    Run run{QString()};
    QVERIFY(!run.models.slide->nextLineVisible());
    run.models.slide->setSliderPosition(SlideContent::Slider::Gurbani, 3);
    run.store.flush();
    QCOMPARE(readFile(path_), kept);
    QCOMPARE(storeWarnings, QStringList());
  }

  // A write killed before its rename leaves a temporary file; a later start removes it once it is
  // old enough to belong to no write still running.
  void leftoverWritesAreRemoved() {
    writeFile(path_, json({{"slide.nextLine", true}}));
    // Both names have the six-character ending of a temporary file, so age is the one thing that
    // sets them apart.
    const QString stale = path_ + ".Ab3xYz";
    const QString recent = path_ + ".Qw7rTy";
    writeFile(stale, "{\"slide");
    writeFile(recent, "{\"slide");
    QFile old(stale);
    // setFileTime works on an open file. The time is put back by 3600 seconds, one hour, while the
    // other leftover keeps the present time.
    QVERIFY(old.open(QIODevice::ReadWrite));
    QVERIFY(old.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                            QFileDevice::FileModificationTime));
    old.close();
    Run run{path_};
    QVERIFY(run.models.slide->nextLineVisible());
    QVERIFY(!QFile::exists(stale));
    // A file this new could belong to a save still going on in another process, so it has to stay.
    QVERIFY(QFile::exists(recent));
    QVERIFY(QFile::exists(path_));
  }

  void resetToDefaultsForgetsEverything() {
    const QString image = QDir(documents_).filePath("mine.png");
    QImage(4, 4, QImage::Format_RGB32).save(image);
    {
      Run run(path_, documents_);
      // With each value away from its default, a value the reset forgets shows up in the
      // comparison.
      changeEverything(run, image);
      run.store.resetToDefaults();
      QCOMPARE(run.values(), defaults());
      QVERIFY(run.models.search->historyList().isEmpty());
      // Checks beyond values(): the models have to be back in their first state too, with no
      // language chosen and the panel closed.
      QVERIFY(run.models.preferences->chosenLanguage().isNull());
      QVERIFY(!run.models.preferences->vishraamPanelOpen());
      QVERIFY(run.models.singleDisplay->display());
      run.store.flush();
    }
    // The reset has to reach the file as well, or the old settings would return at the next start.
    Run again(path_, documents_);
    QCOMPARE(again.values(), defaults());
  }

  // Killed at random moments while it writes as fast as it can, the store leaves a whole file
  // every time: each start reads it without a complaint.
  void survivesBeingKilled() {
    // The fixed seed gives the same delays each time the test is run, although the write that a
    // kill meets still depends on the machine.
    QRandomGenerator random(15);
    for (int run = 0; run < 50; ++run) {
      QProcess driver;
      // The same path is used in all 50 rounds, so each start restores what the kill before it
      // left behind.
      driver.start(STORE_CRASH_DRIVER, {path_});
      QVERIFY(driver.waitForStarted());
      // Waits for the driver's first line, so the kill falls into the writing and not into the
      // start. The loop also ends when nothing arrives for 10 seconds, and the comparison below
      // then fails.
      while (!driver.canReadLine() && driver.waitForReadyRead(10000)) {
      }
      QCOMPARE(driver.readLine(), QByteArray("restored\n"));
      // The upper bound is excluded, so the delay is between 5 and 79 milliseconds.
      QThread::msleep(random.bounded(5, 80));
      driver.kill();
      QVERIFY(driver.waitForFinished());
      // Tells a killed driver from one that ended by itself, such as with exit code 2 for wrong
      // arguments.
      QCOMPARE(driver.exitStatus(), QProcess::CrashExit);
      const QByteArray complaints = driver.readAllStandardError();
      // The driver installs no message handler, so a warning about the file it restored would
      // appear here and fail the round.
      QVERIFY2(complaints.isEmpty(), complaints.constData());
    }
    QJsonParseError error{};
    QVERIFY(QJsonDocument::fromJson(readFile(path_), &error).isObject());
    Run last(path_);
    QCOMPARE(storeWarnings, QStringList());
    // An empty history would also be a whole file, so this makes sure that the driver's writes
    // really reached the disk.
    QVERIFY(last.models.search->historyList().size() > 0);
  }

  // Where the reader was and whether the run ended with a quit reach the next start; a save
  // there before the place is reopened keeps it, with the quit mark cleared.
  void lastReadingSurvivesARestart_data() {
    QTest::addColumn<QString>("composition");
    QTest::addColumn<int>("line");
    QTest::addColumn<bool>("quit");
    QTest::addColumn<QJsonObject>("kept");
    QTest::newRow("a composition, quit")
        << "japji" << 5 << true << QJsonObject{{"composition", "japji"}, {"line", 5}};
    QTest::newRow("a scripture line, crash") << "" << 7 << false << QJsonObject{{"line", 7}};
  }
  void lastReadingSurvivesARestart() {
    QFETCH(QString, composition);
    QFETCH(int, line);
    QFETCH(bool, quit);
    QFETCH(QJsonObject, kept);
    {
      ReadingRun before(path_);
      before.models.reading->setBanisName(composition);
      // A composition goes with ang 0 and a scripture line with ang 1. The file names the
      // composition just where there is one, so the second row keeps the line number alone.
      before.models.reading->setAng(composition.isEmpty() ? 1 : 0, line);
      // Without the mark the run counts as crashed, although its place was saved all the same.
      if (quit) before.last->markQuit();
      before.store.flush();
    }
    QJsonObject saved = QJsonDocument::fromJson(readFile(path_)).object();
    QCOMPARE(saved.value("reading.last"), QJsonValue(kept));
    QCOMPARE(saved.value("reading.quit"), QJsonValue(quit));

    ReadingRun after(path_);
    QCOMPARE(after.last->lastRunQuit(), quit);
    // The extra brackets keep the comma inside the braces from splitting the macro's argument.
    QVERIFY(after.last->placeToReopen() == (LastReading::Place{composition, line}));
    // This run has not opened a place yet. The save must keep the one restored, not overwrite it
    // with nothing, and must write the mark as false so that a crash from here on is seen as one.
    after.store.flush();
    saved = QJsonDocument::fromJson(readFile(path_)).object();
    QCOMPARE(saved.value("reading.last"), QJsonValue(kept));
    QCOMPARE(saved.value("reading.quit"), QJsonValue(false));
    QCOMPARE(storeWarnings, QStringList());
  }

  void badLastReadingIsRefused_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QJsonValue>("value");
    // Each row breaks one rule: the line has to be a whole number from 1 up, a composition may be
    // left out but not be empty, and an unfamiliar field spoils the entire entry.
    QTest::newRow("line as text") << "reading.last" << QJsonValue(QJsonObject{{"line", "7"}});
    QTest::newRow("line zero") << "reading.last" << QJsonValue(QJsonObject{{"line", 0}});
    QTest::newRow("line not whole") << "reading.last" << QJsonValue(QJsonObject{{"line", 2.5}});
    QTest::newRow("unknown key") << "reading.last"
                                 << QJsonValue(QJsonObject{{"line", 3}, {"ang", 2}});
    QTest::newRow("empty composition")
        << "reading.last" << QJsonValue(QJsonObject{{"composition", ""}, {"line", 3}});
    QTest::newRow("not an object") << "reading.last" << QJsonValue("japji");
    QTest::newRow("quit mark as text") << "reading.quit" << QJsonValue("yes");
  }
  void badLastReadingIsRefused() {
    QFETCH(QString, key);
    QFETCH(QJsonValue, value);
    writeFile(path_, json({{key, value}}));
    ReadingRun run(path_);
    QVERIFY(!run.last->placeToReopen());
    QVERIFY(!run.last->lastRunQuit());
    QCOMPARE(storeWarnings.size(), 1);
    QVERIFY2(storeWarnings[0].contains(key), qPrintable(storeWarnings[0]));
  }

 private:
  // One temporary folder for the whole class, removed with its contents when the test object goes.
  // The config folders, the documents and the link targets lie inside it.
  QTemporaryDir dir_;
  QString path_;
  QString documents_;
  // Counts the calls of init(), data rows included, and so numbers the config folders and the link
  // targets.
  int runs_ = 0;
};

QTEST_MAIN(SettingsStoreTest)
#include "SettingsStoreTest.moc"
