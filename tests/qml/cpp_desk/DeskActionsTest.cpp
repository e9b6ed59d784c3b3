// The operator's desk handlers on a small data folder written by the test.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <memory>

#include "app/ceremonies/CeremonyOptions.h"
#include "app/control/RemoteDesk.h"
#include "app/data/DataFacade.h"
#include "app/desk/DeskActions.h"
#include "app/desk/OverlayActions.h"
#include "app/desk/Overlays.h"
#include "app/desk/PaneActions.h"
#include "app/desk/SingleDisplayTabs.h"
#include "app/desk/SlideControls.h"
#include "app/desk/Workspace.h"
#include "app/reading/LastReading.h"
#include "app/reading/ReadingActions.h"
#include "app/reading/ReadingPosition.h"
#include "app/search/SearchState.h"
#include "app/settings/BackgroundImages.h"
#include "app/slide/QuickToolActions.h"
#include "app/slide/SlideContent.h"
#include "app/slide/SlideLook.h"

namespace {

// Builds one record in the shape the data files hold. The numbers go in as text, so line(3, 2,
// ...) gives id "3" and ang "2", and lookups by id in these tests pass text too. The punjabi and
// roman values are explicit nulls. There is no shabadId, which the writers that need one add to
// the record afterwards.
QJsonObject line(int id, int ang, const QString& name) {
  return {{"id", QString::number(id)},    {"ang", QString::number(ang)}, {"name", name},
          {"english", "english " + name}, {"punjabi", QJsonValue()},     {"roman", QJsonValue()}};
}

// Wraps the records in an object under "data" and replaces whatever the file held, since opening
// for writing alone truncates it. The folder must already be there, because QFile creates no
// directories. The function returns void because QVERIFY leaves it with a bare return when the
// file can't be opened.
void writeData(const QString& path, const QJsonArray& lines) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(QJsonDocument(QJsonObject{{"data", lines}}).toJson());
}

// Gives an empty name for an index past the end, so a list that is too short fails a comparison
// with a readable difference instead of stopping the run. A blank slide can be checked the same
// way, by expecting an empty name at 0. A negative index is not guarded against.
QString nameOf(const QVariant& lines, int index) {
  const QVariantList list = lines.toList();
  if (index >= list.size()) return {};
  return list.at(index).value<LineRef>().name().toString();
}

// Keeps the list's own order, oldest entry first, so a comparison checks the order and the absence
// of duplicates together. Compositions appear as "b-" and their catalogue number, scripture lines
// as their plain line id.
QStringList historyIds(const SearchState& search) {
  QStringList ids;
  for (const QVariant& item : search.historyList()) ids << item.value<LineRef>().id().toString();
  return ids;
}

// The slide size and the singleDisplay display's size of the row a minus or plus button changes.
QPair<double, double> rowSizes(const SlideContent& slide, int button) {
  // The minus and plus of one row share a case because they change the same pair of sizes. The
  // roman buttons have no case of their own and land in the default, so a button of a new row
  // would be read as roman unless it gets its own case.
  switch (button) {
    case QuickToolActions::GurbaniMinus:
    case QuickToolActions::GurbaniPlus:
      return {slide.gurbaniFontSize(), slide.quickGurbaniFontSize()};
    case QuickToolActions::TranslationMinus:
    case QuickToolActions::TranslationPlus:
      return {slide.translationFontSize(), slide.quickTranslationFontSize()};
    case QuickToolActions::PunjabiMinus:
    case QuickToolActions::PunjabiPlus:
      return {slide.punjabiFontSize(), slide.quickPunjabiFontSize()};
    default:
      return {slide.romanFontSize(), slide.quickRomanFontSize()};
  }
}

// Sets the slide size of the button's row as its settings slider does, leaving the other size.
void setSlideSize(SlideContent& slide, int button, double size) {
  // A slider holds a position, not a size, so each row takes its own offset off first: a gurbani
  // size of 35 is position 20, and a roman size of 13 is position 0. The Punjabi row is driven by
  // the slider named Teeka. If an offset changes in the slide model, it has to change here as
  // well.
  switch (button) {
    case QuickToolActions::GurbaniMinus:
    case QuickToolActions::GurbaniPlus:
      return slide.setSliderPosition(SlideContent::Slider::Gurbani, size - 15);
    case QuickToolActions::TranslationMinus:
    case QuickToolActions::TranslationPlus:
      return slide.setSliderPosition(SlideContent::Slider::Translation, size - 12);
    case QuickToolActions::PunjabiMinus:
    case QuickToolActions::PunjabiPlus:
      return slide.setSliderPosition(SlideContent::Slider::Teeka, size - 13);
    default:
      return slide.setSliderPosition(SlideContent::Slider::Transliteration, size - 13);
  }
}

// The id is a number here, unlike the text ids of the lines. It becomes the "b-" history id, while
// the token names the file in the banis folder and is what banisName holds once the composition is
// open.
QVariantMap catalogueEntry(int id, const QString& token, const QString& name) {
  return {{"id", id}, {"token", token}, {"nameUni", name}};
}

// Shabads A (lines 1-2, ang 1), B (3-5, from ang 1 onto ang 2) and C (6, ang 2), written over
// the test's scripture.
void writeShabads(const QString& path) {
  // The position in this list decides the id: the record at index 2 gets id 3 and opens shabad B.
  // The first lines are therefore 1, 3 and 6, which the random shabad test repeats in its own map;
  // the two must change together.
  const QList<QPair<int, QString>> lines{{1, "A"}, {1, "A"}, {1, "B"},
                                         {2, "B"}, {2, "B"}, {2, "C"}};
  QJsonArray data;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    QJsonObject record =
        line(static_cast<int>(i) + 1, lines[i].first, "ਪੰਗਤੀ " + QString::number(i + 1));
    record["shabadId"] = lines[i].second;
    data.append(record);
  }
  writeData(path, data);
}

// The scripture's close on ang 1430: a salok, the Mundavani and its salok, then the Raagmala, whose
// composition holds the same shabad; and the Laavan.
void writeCeremonies(const QString& dir) {
  const QList<QPair<QString, QString>> close{
      {"ਸਲੋਕ ੫੭", "A"},       {"ਮੁੰਦਾਵਣੀ ਮਹਲਾ ੫ ॥", "M"},   {"ਥਾਲ ਵਿਚਿ", "M"},
      {"ਸਲੋਕ ਮਹਲਾ ੫ ॥", "S"}, {"ਤੇਰਾ ਕੀਤਾ ਜਾਤੋ ਨਾਹੀ", "S"}, {"ਰਾਗ ਮਾਲਾ ॥", "R"},
      {"ਰਾਗ ਏਕ ਸੰਗਿ", "R"}};
  QJsonArray scripture;
  for (qsizetype i = 0; i < close.size(); ++i) {
    QJsonObject record = line(100 + static_cast<int>(i), 1430, close[i].first);
    record["shabadId"] = close[i].second;
    scripture.append(record);
  }
  writeData(dir + "/varsel.json", scripture);
  QJsonObject raagmala = line(1, 1430, "ਰਾਗ ਮਾਲਾ ॥");
  raagmala["shabadId"] = "R";
  writeData(dir + "/banis/raagmala.json", {raagmala});
  writeData(dir + "/banis/lavaa.json", {line(1, 773, "ਲਾਵ ੧"), line(2, 773, "ਲਾਵ ੨")});
}

}  // namespace

// QtTest runs each private slot on one object of this class, once per row where a function of the
// same name ending in _data supplies rows. init gives every run new models and handlers with the
// data not yet loaded; a test loads it when it needs it. Lookups answer later through the event
// loop, so results are awaited with the QTRY macros, and tests that expect no change first wait
// for a later lookup to be answered.
class DeskActionsTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  // The desk goes first, while the models it points to are still alive; they are deleted when the
  // next init replaces owner. A desk left waiting for data can then not act on them in between.
  void cleanup() { desk.reset(); }

  void overlayToggles_data();
  void overlayToggles();
  void themeTiles();
  void quickToolConditions_data();
  void quickToolConditions();
  void quickToolBounds_data();
  void quickToolBounds();
  void quickToolsHeights_data();
  void quickToolsHeights();
  void sizesAndTitles();
  void drawerAndDisplayToggles();
  void fixedSlides_data();
  void fixedSlides();
  void announcementInput();
  void choosingABaniOpensItOnceInTheHistory();
  void anandEntriesStayApart();
  void sixPaurisKeptAsAnandOpenTheirOwnFile();
  void oneLineCompositionOpensOnItsLine();
  void reopenCompositionAtItsStoredLine();
  void reopenCompositionFromARowShownBeforeItsLineWasStored();
  void reopenScriptureLineClearsAnnouncement();
  void failedLookupChangesNothing();
  void choiceWaitsForTheBanis();
  void lastReadingReopensOnceTheDataIsIn_data();
  void lastReadingReopensOnceTheDataIsIn();
  void lastReadingNoLongerInTheDataIsIgnored_data();
  void lastReadingNoLongerInTheDataIsIgnored();
  void lastReadingGivesWayToWhatWasOpenedMeanwhile_data();
  void lastReadingGivesWayToWhatWasOpenedMeanwhile();
  void randomShabadIsSelectedWhileTheSlideStays_data();
  void randomShabadIsSelectedWhileTheSlideStays();
  void randomShabadWithoutShabadsChangesNothing();
  void ceremoniesOpenTheirReadings_data();
  void ceremoniesOpenTheirReadings();
  void raagmalaLeftOutStopsTheStep_data();
  void raagmalaLeftOutStopsTheStep();
  void controllerCommandsActAsTheDeskDoes();
  void controllerRefusalsChangeNothing_data();
  void controllerRefusalsChangeNothing();

 private:
  void loadData();
  DeskActions::Models models() const;
  // A desk made at a start after a run that ended with place open, by a quit or not.
  LastReading* startAfter(const LastReading::Place& place, bool quit);
  void settleLookups();

  // One folder serves the whole run. init rewrites the files it names, but others, such as
  // lavaa.json and raagmala.json from the ceremony tests, stay for the tests after them. A test
  // that needs a composition to be absent must pick a token that no test writes.
  QTemporaryDir dir;
  // Parent of every model below, which are plain pointers because this object deletes them. They
  // are valid from one init to the next and must not be deleted or kept anywhere else.
  std::unique_ptr<QObject> owner;
  SearchState* search = nullptr;
  ReadingPosition* reading = nullptr;
  SlideContent* slide = nullptr;
  SlideControls* slideControls = nullptr;
  SingleDisplayTabs* singleDisplay = nullptr;
  BackgroundImages* images = nullptr;
  Workspace* workspace = nullptr;
  Overlays* overlays = nullptr;
  SlideLook* look = nullptr;
  DataFacade* data = nullptr;
  CeremonyOptions* ceremonies = nullptr;
  // The desk and the three handlers below hold pointers to the models. Being declared after owner,
  // they are destroyed before it when the test object goes away.
  std::unique_ptr<DeskActions> desk;
  std::unique_ptr<OverlayActions> overlayActions;
  std::unique_ptr<QuickToolActions> quickTools;
  std::unique_ptr<PaneActions> paneActions;
};

void DeskActionsTest::init() {
  owner = std::make_unique<QObject>();
  search = new SearchState(owner.get());
  reading = new ReadingPosition(owner.get());
  slide = new SlideContent(owner.get());
  slideControls = new SlideControls(owner.get());
  singleDisplay = new SingleDisplayTabs(owner.get());
  // The path is copied into a local so that the callback holds its own text and doesn't reach back
  // into the test object each time the images ask for the documents folder.
  const QString documents = dir.path();
  images = new BackgroundImages([documents]() -> std::optional<QString> { return documents; },
                                owner.get());
  workspace = new Workspace(owner.get());
  overlays = new Overlays(owner.get());
  look = new SlideLook(owner.get());
  data = new DataFacade(owner.get());
  ceremonies = new CeremonyOptions(owner.get());
  ceremonies->setData(data);
  // The folder has to exist before the first composition is written, as writeData creates only the
  // file. When it is already there, mkpath succeeds without doing anything.
  QDir(dir.path()).mkpath("banis");
  writeData(dir.filePath("varsel.json"),
            {line(1, 1, "ਪਹਿਲੀ"), line(2, 1, "ਦੂਜੀ"), line(3, 2, "ਤੀਜੀ"), line(4, 2, "ਚੌਥੀ")});
  writeData(dir.filePath("banis/japji.json"),
            {line(1, 1, "ਜਪੁ ੧"), line(2, 1, "ਜਪੁ ੨"), line(3, 1, "ਜਪੁ ੩")});
  // The two Anand files differ on purpose in length and wording, two lines here and three in the
  // next. A test can thus tell which one was opened from the pane's size or the first name,
  // although both start at line id 1.
  writeData(dir.filePath("banis/anand.json"), {line(1, 917, "ਅਨੰਦੁ ੧"), line(2, 917, "ਅਨੰਦੁ ੨")});
  writeData(dir.filePath("banis/anandbhog.json"),
            {line(1, 917, "ਅਨੰਦੁ ਭੋਗ ੧"), line(2, 917, "ਅਨੰਦੁ ਭੋਗ ੨"), line(3, 922, "ਅਨੰਦੁ ਭੋਗ ੩")});
  writeData(dir.filePath("banis/gurmantar.json"), {line(1, 1, "ਵਾਹਿਗੁਰੂ")});
  // Only the folder is set here; nothing is read until load is called. Tests use the gap to
  // rewrite files, to replace the desk, or to make a choice before the data is in.
  data->setJsonsDir(dir.path());
  // Built after all the models exist, since models() copies the pointers as they are at this
  // moment.
  desk = std::make_unique<DeskActions>(models());
  overlayActions = std::make_unique<OverlayActions>(overlays, images, look);
  quickTools = std::make_unique<QuickToolActions>(slide);
  paneActions =
      std::make_unique<PaneActions>(PaneActions::Models{slideControls, singleDisplay, workspace});
}

// The values go in by position and must follow the order of the fields in Models. The null takes
// the place of lastReading, so the desk made in init has no line to bring back; startAfter fills
// that field in its own copy.
DeskActions::Models DeskActionsTest::models() const {
  return {search, reading, slide, overlays, data, nullptr, ceremonies};
}

LastReading* DeskActionsTest::startAfter(const LastReading::Place& place, bool quit) {
  // Everything is in place before the new desk is built: the way the last run ended, the line it
  // had open, then the start of this run. Call this before the data is loaded, as the tests wait
  // for the line to come back once the load is done. The desk from init is replaced, and owner
  // deletes the LastReading.
  auto* last = new LastReading(reading, owner.get());
  last->setQuitMark(quit);
  last->setPlaceToReopen(place);
  last->beginRun();
  DeskActions::Models withLast = models();
  withLast.lastReading = last;
  desk = std::make_unique<DeskActions>(withLast);
  return last;
}

// Answers come back in order: once a later lookup is answered, the earlier ones have been too.
void DeskActionsTest::settleLookups() {
  bool settled = false;
  // What ang 1 holds doesn't matter; the answer is only a marker in the queue. Use this before
  // checking that something did not happen, because such a check would pass at once if the earlier
  // lookup were still on its way. The data must be loaded or loading, otherwise the wait runs out.
  data->linesOfAng("1", [&](const LineList&) { settled = true; });
  QTRY_VERIFY(settled);
}

void DeskActionsTest::loadData() {
  data->load();
  // Loading goes on after load returns, so this waits up to ten seconds, twice the usual limit of
  // the QTRY macros. It covers the compositions; tests that also need the sources wait for
  // sourcesLoaded themselves.
  QTRY_VERIFY_WITH_TIMEOUT(data->banisLoaded(), 10000);
}

// Each control toggles its flag; opening first closes the first open overlay it names.
void DeskActionsTest::overlayToggles_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("openBefore");
  QTest::addColumn<QString>("openAfter");
  QTest::newRow("gutka opens") << "compositions"
                               << ""
                               << "compositions";
  QTest::newRow("gutka closes") << "compositions"
                                << "compositions"
                                << "";
  QTest::newRow("gutka replaces ceremonies") << "compositions"
                                             << "ceremonies"
                                             << "compositions";
  QTest::newRow("gutka replaces settings") << "compositions"
                                           << "settings"
                                           << "compositions";
  QTest::newRow("round replaces compositions") << "ceremonies"
                                               << "compositions"
                                               << "ceremonies";
  QTest::newRow("round replaces settings") << "ceremonies"
                                           << "settings"
                                           << "ceremonies";
  QTest::newRow("round closes") << "ceremonies"
                                << "ceremonies"
                                << "";
  QTest::newRow("gear replaces ceremonies") << "settings"
                                            << "ceremonies"
                                            << "settings";
  QTest::newRow("gear replaces compositions") << "settings"
                                              << "compositions"
                                              << "settings";
  QTest::newRow("gear closes") << "settings"
                               << "settings"
                               << "";
  QTest::newRow("compositions close icon") << "closeCompositions"
                                           << "compositions"
                                           << "";
  QTest::newRow("ceremonies close icon") << "closeCeremonies"
                                         << "ceremonies"
                                         << "";
}

void DeskActionsTest::overlayToggles() {
  QFETCH(QString, control);
  QFETCH(QString, openBefore);
  QFETCH(QString, openAfter);
  // All three flags are set on every row, so at most one overlay is open beforehand and "" means
  // none. The same scheme is used for the result, which catches an overlay that was left open
  // beside the new one.
  overlays->setCompositionsOpen(openBefore == "compositions");
  overlays->setCeremoniesOpen(openBefore == "ceremonies");
  overlays->setSettingsOpen(openBefore == "settings");
  // The control's name picks the handler. A name that matches no branch presses nothing, so a new
  // control needs its own line here as well as its rows in the table.
  if (control == "compositions") overlayActions->toggleCompositions();
  if (control == "ceremonies") overlayActions->toggleCeremonies();
  if (control == "settings") overlayActions->toggleSettings();
  if (control == "closeCompositions") overlayActions->closeCompositions();
  if (control == "closeCeremonies") overlayActions->closeCeremonies();
  QCOMPARE(overlays->compositionsOpen(), openAfter == "compositions");
  QCOMPARE(overlays->ceremoniesOpen(), openAfter == "ceremonies");
  QCOMPARE(overlays->settingsOpen(), openAfter == "settings");
}

void DeskActionsTest::themeTiles() {
  overlays->setCeremoniesOpen(true);
  overlayActions->chooseTheme("assets/images/5.jpg");
  QVERIFY(!overlays->ceremoniesOpen());
  QCOMPARE(look->backgroundImage(), QString("assets/images/5.jpg"));
  // The overlay is opened again so that the second close has something to do. The image is then
  // compared with the one chosen before, which shows that closing alone doesn't touch the theme.
  overlays->setCeremoniesOpen(true);
  overlayActions->closeCeremonies();  // "Current Theme" only closes
  QVERIFY(!overlays->ceremoniesOpen());
  QCOMPARE(look->backgroundImage(), QString("assets/images/5.jpg"));
}

void DeskActionsTest::quickToolConditions_data() {
  QTest::addColumn<int>("button");
  QTest::addColumn<int>("lineNo");
  QTest::addColumn<bool>("rowVisible");
  QTest::addColumn<bool>("acts");
  using D = QuickToolActions;
  QTest::newRow("gurbani minus, no line") << int(D::GurbaniMinus) << 0 << true << false;
  QTest::newRow("gurbani plus, no line") << int(D::GurbaniPlus) << 0 << true << false;
  QTest::newRow("gurbani plus, line") << int(D::GurbaniPlus) << 5 << true << true;
  QTest::newRow("translation eye, no line") << int(D::TranslationEye) << 0 << true << false;
  QTest::newRow("punjabi eye, line") << int(D::PunjabiEye) << 5 << true << true;
  QTest::newRow("roman eye, no line") << int(D::RomanEye) << 0 << true << false;
  QTest::newRow("translation minus, no line") << int(D::TranslationMinus) << 0 << true << true;
  QTest::newRow("punjabi minus, hidden") << int(D::PunjabiMinus) << 0 << false << true;
  QTest::newRow("roman minus, no line") << int(D::RomanMinus) << 0 << true << true;
  QTest::newRow("translation plus, no line") << int(D::TranslationPlus) << 0 << true << true;
  QTest::newRow("translation plus, hidden") << int(D::TranslationPlus) << 5 << false << false;
  QTest::newRow("punjabi plus, hidden") << int(D::PunjabiPlus) << 5 << false << false;
  QTest::newRow("roman plus, visible") << int(D::RomanPlus) << 0 << true << true;
  QTest::newRow("roman plus, hidden") << int(D::RomanPlus) << 0 << false << false;
}

// A press acts exactly when its condition holds, and then changes the model.
void DeskActionsTest::quickToolConditions() {
  QFETCH(int, button);
  QFETCH(int, lineNo);
  QFETCH(bool, rowVisible);
  QFETCH(bool, acts);
  // The whole state is set before the spy is made, so the spy counts only what the press causes.
  // All three rows get the same visibility, which lets one column serve whichever button is under
  // test.
  slide->setLineNo(lineNo);
  slide->setTranslationVisible(rowVisible);
  slide->setPunjabiVisible(rowVisible);
  slide->setRomanVisible(rowVisible);
  QCOMPARE(quickTools->quickToolActs(button), acts);
  QSignalSpy spy(slide, &SlideContent::changed);
  quickTools->pressQuickTool(button);
  QCOMPARE(spy.count(), acts ? 1 : 0);
}

// Presses in a row stop at the row's bounds: the slide size and the singleDisplay display's size
// move together until either would leave its range; a press at a bound neither acts nor notifies.
// slideStart is the slide size a settings slider set first (0: the start sizes).
void DeskActionsTest::quickToolBounds_data() {
  QTest::addColumn<int>("button");
  QTest::addColumn<double>("slideStart");
  QTest::addColumn<double>("slideSize");
  QTest::addColumn<double>("quickSize");
  using D = QuickToolActions;
  // The first eight rows show the distance kept between the two sizes from the start values:
  // gurbani ends at 12 and 22 or at 68 and 78, always 10 apart. A slider that moved the slide size
  // alone changes that distance, and the rows below show which of the two sizes then stops the
  // presses.
  QTest::newRow("gurbani minus") << int(D::GurbaniMinus) << 0.0 << 12.0 << 22.0;
  QTest::newRow("gurbani plus") << int(D::GurbaniPlus) << 0.0 << 68.0 << 78.0;
  QTest::newRow("translation minus") << int(D::TranslationMinus) << 0.0 << 10.0 << 15.0;
  QTest::newRow("translation plus") << int(D::TranslationPlus) << 0.0 << 36.0 << 41.0;
  QTest::newRow("punjabi minus") << int(D::PunjabiMinus) << 0.0 << 10.0 << 20.0;
  QTest::newRow("punjabi plus") << int(D::PunjabiPlus) << 0.0 << 40.0 << 50.0;
  QTest::newRow("roman minus") << int(D::RomanMinus) << 0.0 << 10.0 << 19.0;
  QTest::newRow("roman plus") << int(D::RomanPlus) << 0.0 << 44.0 << 53.0;
  QTest::newRow("gurbani plus from the slider's top")
      << int(D::GurbaniPlus) << 35.0 << 68.0 << 71.0;
  // From 32 on the slide the other size starts at 22, so seven presses take the pair to 25 and 15.
  // There the second size has reached its floor, and the slide stops too although its own floor is
  // 10.
  QTest::newRow("translation minus stopped by the singleDisplay display's floor")
      << int(D::TranslationMinus) << 32.0 << 25.0 << 15.0;
  QTest::newRow("roman minus from the slider's bottom")
      << int(D::RomanMinus) << 13.0 << 10.0 << 23.0;
  // The slider can set a size that the plus button could never reach, as its ceiling is 36. The
  // press then does nothing: the slide stays at 52, the other size stays at 22, and no change is
  // notified.
  QTest::newRow("translation plus above its ceiling")
      << int(D::TranslationPlus) << 52.0 << 52.0 << 22.0;
  // Minus still works from above the ceiling. The other size goes from 38 down to its floor of 12
  // in 26 presses, which takes the slide size from 80 to 54.
  QTest::newRow("gurbani minus from above its ceiling")
      << int(D::GurbaniMinus) << 80.0 << 54.0 << 12.0;
}

void DeskActionsTest::quickToolBounds() {
  QFETCH(int, button);
  QFETCH(double, slideStart);
  QFETCH(double, slideSize);
  QFETCH(double, quickSize);
  // The gurbani buttons act only with a line on the slide, so without this their rows would never
  // move.
  slide->setLineNo(5);
  if (slideStart > 0) setSlideSize(*slide, button, slideStart);
  // Read back from the model after the slider was set, so rows with a slideStart of 0 need not
  // repeat the start sizes anywhere in the test.
  const double before = rowSizes(*slide, button).first;
  QSignalSpy spy(slide, &SlideContent::changed);
  // Two hundred presses are far more than any row needs, the longest way being 40 from 28 to 68.
  // The surplus shows that presses at a bound leave both sizes alone.
  for (int press = 0; press < 200; ++press) quickTools->pressQuickTool(button);
  QCOMPARE(rowSizes(*slide, button), qMakePair(slideSize, quickSize));
  // Each press that acts changes the size by one and notifies once, so the signals must equal the
  // distance covered: 80 down to 54 gives 26. Extra signals would mean that a press at the bound
  // still notified.
  QCOMPARE(spy.count(), int(std::abs(slideSize - before)));
  QVERIFY(!quickTools->quickToolActs(button));
}

void DeskActionsTest::quickToolsHeights_data() {
  QTest::addColumn<int>("control");
  QTest::addColumn<int>("view");
  QTest::addColumn<double>("collapsed");
  QTest::newRow("slide pane arrow")
      << int(QuickToolActions::Arrow) << int(QuickToolActions::SlidePane) << 25.0;
  QTest::newRow("slide pane title")
      << int(QuickToolActions::Title) << int(QuickToolActions::SlidePane) << 30.0;
  QTest::newRow("singleDisplay display arrow")
      << int(QuickToolActions::Arrow) << int(QuickToolActions::SingleDisplay) << 30.0;
  QTest::newRow("singleDisplay display title")
      << int(QuickToolActions::Title) << int(QuickToolActions::SingleDisplay) << 30.0;
}

void DeskActionsTest::quickToolsHeights() {
  QFETCH(int, control);
  QFETCH(int, view);
  QFETCH(double, collapsed);
  // 777 is just a height that no collapsed state uses. The first toggle has to take over the
  // height it is given, while the second ignores it and falls back to the one for that control and
  // view: 25 for the slide pane's arrow, 30 in the other three cases.
  quickTools->toggleQuickTools(control, view, 777);
  QVERIFY(slide->quickToolsExpanded());
  QCOMPARE(slide->quickToolsHeight(), 777.0);
  quickTools->toggleQuickTools(control, view, 777);
  QVERIFY(!slide->quickToolsExpanded());
  QCOMPARE(slide->quickToolsHeight(), collapsed);
}

void DeskActionsTest::sizesAndTitles() {
  // The divisor changes between 899 and 900, so the taller window gets the smaller section: about
  // 199.8 against 163.6. The two heights sit right at the edge to fix on which side 900 belongs.
  QCOMPARE(overlayActions->ceremonySectionHeight(899), 899 / 4.5);
  QCOMPARE(overlayActions->ceremonySectionHeight(900), 900 / 5.5);
  // 780 / 2.6 is 300, so panels 1 and 3 are left with 180 and panel 2 with 210 while the flag is
  // true. With the flag false the panels tried here both get 250.
  QCOMPARE(paneActions->navContentHeight(1, true, 780), 780 / 2.6 - 120);
  QCOMPARE(paneActions->navContentHeight(3, true, 780), 780 / 2.6 - 120);
  QCOMPARE(paneActions->navContentHeight(2, true, 780), 780 / 2.6 - 90);
  QCOMPARE(paneActions->navContentHeight(2, false, 780), 780 / 2.6 - 50);
  QCOMPARE(paneActions->navContentHeight(1, false, 780), 780 / 2.6 - 50);
  // The index is the panel id. The ids 0 and 5 lie on either side of the four named panels and
  // both give "Others", so they check the fallback at each end.
  const QStringList titles{"Others", "Search", "History", "Shabad", "Insert", "Others"};
  for (int id = 0; id < titles.size(); ++id) QCOMPARE(paneActions->panelTitle(id), titles.at(id));
}

void DeskActionsTest::drawerAndDisplayToggles() {
  // A new model starts with the drawer expanded and the display on, so the first toggle of each
  // pair switches off and the second restores. The height follows the flag, 50 when closed and 120
  // when open, and the side bar follows the display.
  paneActions->toggleDrawer();
  QCOMPARE(slideControls->expanded(), false);
  QCOMPARE(slideControls->containerHeight(), 50.0);
  paneActions->toggleDrawer();
  QCOMPARE(slideControls->expanded(), true);
  QCOMPARE(slideControls->containerHeight(), 120.0);

  paneActions->toggleDisplay();
  QVERIFY(!singleDisplay->display());
  QVERIFY(!workspace->sideBarVisible());
  paneActions->toggleDisplay();
  QVERIFY(singleDisplay->display());
  QVERIFY(workspace->sideBarVisible());
}

void DeskActionsTest::fixedSlides_data() {
  QTest::addColumn<QString>("button");
  QTest::addColumn<QString>("announcement");
  QTest::addColumn<int>("lineNo");
  QTest::newRow("Mool Mantr") << "Mool Mantr"
                              << "ੴ ਸਤਿ ਨਾਮੁ ਕਰਤਾ ਪੁਰਖੁ ਨਿਰਭਉ ਨਿਰਵੈਰੁ ਅਕਾਲ ਮੂਰਤਿ ਅਜੂਨੀ ਸੈਭੰ ਗੁਰ ਪ੍ਰਸਾਦਿ ॥"
                              << 7;
  QTest::newRow("Waheguru") << "ਵਾਹਿਗੁਰੂ"
                            << "ਵਾਹਿਗੁਰੂ" << 7;
  QTest::newRow("Blank") << "Blank"
                         << "" << 0;
  QTest::newRow("Add Empty Slide") << "empty"
                                   << "" << 0;
  QTest::newRow("Add Waheguru Slide") << "waheguru"
                                      << "ਵਾਹਿਗੁਰੂ" << 7;
}

void DeskActionsTest::fixedSlides() {
  QFETCH(QString, button);
  QFETCH(QString, announcement);
  QFETCH(int, lineNo);
  slide->setLineNo(7);
  slide->setAnnouncementText("earlier");
  if (button == "empty")
    desk->addEmptySlide();
  else if (button == "waheguru")
    desk->addWaheguruSlide();
  else
    desk->showFixedSlide(button);
  QCOMPARE(slide->announcementText(), announcement);
  QCOMPARE(slide->lineNo(), lineNo);
}

void DeskActionsTest::announcementInput() {
  QCOMPARE(desk->announcementInput("s", "sk", false), QString("sk"));
  QCOMPARE(desk->announcementInput("s", "sk", true), QString("ਸਕ"));
  // Only what was typed after the earlier text is mapped, so "Hall " stays Latin and just "ivc" is
  // turned. The vowel sign i is typed before its consonant but stored after it, which is why "iv"
  // becomes ਵਿ and c follows as ਚ.
  QCOMPARE(desk->announcementInput("Hall ", "Hall ivc", true), QString("Hall ਵਿਚ"));
  paneActions->setAnnouncementGurmukhi(true);
  QVERIFY(slideControls->gurbaniLang());
  paneActions->setAnnouncementGurmukhi(false);
  QVERIFY(!slideControls->gurbaniLang());
  desk->addAnnouncement("line one\nline two");
  QCOMPARE(slide->announcementText(), QString("line one\nline two"));
  // With the flag set, a Latin letter still in the text is mapped when the announcement goes up:
  // the last i becomes the vowel sign on ਰ. Without it, as just above, the text is taken as it is,
  // line break included.
  desk->addAnnouncement("ਸਤਿ ਹਰi", true);
  QCOMPARE(slide->announcementText(), QString("ਸਤਿ ਹਰਿ"));
}

void DeskActionsTest::choosingABaniOpensItOnceInTheHistory() {
  loadData();
  overlays->setCompositionsOpen(true);
  const QVariantMap japji = catalogueEntry(2, "japji", "ਜਪੁਜੀ ਸਾਹਿਬ");
  desk->chooseBani(japji);
  QTRY_COMPARE(reading->banisName(), QString("japji"));
  // An ang of 0 marks a composition as the thing being read, because its lines are not looked up
  // by ang. The line shown is at index 0 of slideLines and the one after it at index 1.
  QCOMPARE(reading->selectedAng(), 0);
  QCOMPARE(reading->selectedId(), 1);
  QCOMPARE(slide->lineNo(), 1);
  QCOMPARE(nameOf(slide->slideLines(), 0), QString("ਜਪੁ ੧"));
  QCOMPARE(nameOf(slide->slideLines(), 1), QString("ਜਪੁ ੨"));
  QCOMPARE(reading->shabadLines().toList().size(), 3);
  QVERIFY(!overlays->compositionsOpen());
  overlays->setCompositionsOpen(true);
  desk->chooseBani(japji);
  // The name is already "japji" from the first choice, so waiting for it would end at once. The
  // closing overlay is the sign that the second choice was answered, and only then does the check
  // for a single history entry mean anything.
  QTRY_VERIFY(!overlays->compositionsOpen());
  QCOMPARE(historyIds(*search), QStringList{"b-2"});
  const LineRef entry = search->historyList().at(0).value<LineRef>();
  // The entry carries the composition's token in its english field, which is how a later reopening
  // finds the file. Its line stays empty until a position is stored with setBaniHistoryLine.
  QCOMPARE(entry.english().toString(), QString("japji"));
  QCOMPARE(entry.line().toString(), QString());
  // Opened with the overlay closed (the operator closed it while it loaded, or from another
  // control), it opens no overlay, which would take the arrow keys from the opened composition.
  overlays->setCompositionsOpen(false);
  desk->chooseBani(catalogueEntry(1, "gurmantar", "ਗੁਰ ਮੰਤ੍ਰ"));
  QTRY_COMPARE(reading->banisName(), QString("gurmantar"));
  QVERIFY(!overlays->anyOpen());
}

// A short prayer of one line (or the note line of a composition the data does not hold) opens
// like any other: its line on the slide, the overlay closed, one history entry.
void DeskActionsTest::oneLineCompositionOpensOnItsLine() {
  loadData();
  overlays->setCompositionsOpen(true);
  desk->chooseBani(catalogueEntry(1, "gurmantar", "ਗੁਰ ਮੰਤ੍ਰ"));
  QTRY_COMPARE(reading->banisName(), QString("gurmantar"));
  QCOMPARE(slide->lineNo(), 1);
  QCOMPARE(nameOf(slide->slideLines(), 0), QString("ਵਾਹਿਗੁਰੂ"));
  // With no next line to show, the single line stands in both places of slideLines. Code that
  // reads index 1 therefore finds a line even here, while the pane still holds just one.
  QCOMPARE(nameOf(slide->slideLines(), 1), QString("ਵਾਹਿਗੁਰੂ"));
  QCOMPARE(reading->shabadLines().toList().size(), 1);
  QVERIFY(!overlays->compositionsOpen());
  QCOMPARE(historyIds(*search), QStringList{"b-1"});
}

// The closing composition is the six pauris (entry 107, a file of its own), opened at its first
// line by the fixed slide as by andBhog; the forty pauris (entry 10) stay a history entry apart.
void DeskActionsTest::anandEntriesStayApart() {
  loadData();
  // Opening by the fixed slide has to take this announcement down, or the text would stay over the
  // composition. Reopening a composition from the history leaves the announcement up, as a later
  // test checks.
  slide->setAnnouncementText("ਵਾਹਿਗੁਰੂ");
  desk->showFixedSlide("Anand Sahib (Bhog)");
  QTRY_COMPARE(historyIds(*search), QStringList{"b-107"});
  const LineRef entry = search->historyList().at(0).value<LineRef>();
  QCOMPARE(entry.name().toString(), QString("ਅਨੰਦੁ ਸਾਹਿਬ (੬ ਪਉੜੀ)"));
  QCOMPARE(entry.english().toString(), QString("anandbhog"));
  QCOMPARE(reading->banisName(), QString("anandbhog"));
  QCOMPARE(reading->selectedId(), 1);
  QCOMPARE(slide->lineNo(), 1);
  QCOMPARE(nameOf(slide->slideLines(), 0), QString("ਅਨੰਦੁ ਭੋਗ ੧"));
  QCOMPARE(reading->shabadLines().toList().size(), 3);
  QCOMPARE(slide->announcementText(), QString());
  desk->chooseBani(catalogueEntry(10, "anand", "ਅਨੰਦੁ ਸਾਹਿਬ"));
  // A new entry goes to the end of the list. The parentheses around the expected list are needed
  // because the preprocessor would otherwise take the comma inside the braces as separating macro
  // arguments.
  QTRY_COMPARE(historyIds(*search), (QStringList{"b-107", "b-10"}));
  QCOMPARE(nameOf(slide->slideLines(), 0), QString("ਅਨੰਦੁ ੧"));
  desk->andBhog();
  QTRY_COMPARE(reading->banisName(), QString("anandbhog"));
  // Opening the six pauris again neither adds an entry nor moves the old one to the end.
  QCOMPARE(historyIds(*search), (QStringList{"b-107", "b-10"}));
}

// A history entry of the six pauris kept by an earlier version names the forty-pauri file and a
// line counted in it: it opens the six pauris' own file, at their first line.
void DeskActionsTest::sixPaurisKeptAsAnandOpenTheirOwnFile() {
  loadData();
  LineRecord kept;
  kept.id = "b-107";
  kept.ang = "b-107";
  kept.name = "ਅਨੰਦੁ ਸਾਹਿਬ (੬ ਪਉੜੀ)";
  kept.english = "anand";
  kept.line = "2";
  search->addToHistory(LineRef(std::make_shared<const LineRecord>(std::move(kept))));
  desk->reopen(search->historyList().at(0).value<LineRef>());
  QTRY_COMPARE(reading->banisName(), QString("anandbhog"));
  QCOMPARE(reading->selectedId(), 1);
  QCOMPARE(slide->lineNo(), 1);
  QCOMPARE(nameOf(slide->slideLines(), 0), QString("ਅਨੰਦੁ ਭੋਗ ੧"));
}

void DeskActionsTest::reopenCompositionAtItsStoredLine() {
  loadData();
  desk->chooseBani(catalogueEntry(2, "japji", "ਜਪੁਜੀ ਸਾਹਿਬ"));
  QTRY_COMPARE(reading->banisName(), QString("japji"));
  search->setBaniHistoryLine("japji", "3");
  slide->setAnnouncementText("ਵਾਹਿਗੁਰੂ");
  // The name is cleared so that the wait after reopening can't succeed on the value left from the
  // first opening. Without this the checks on the line could run before the lookup was answered.
  reading->setBanisName("");
  desk->reopen(search->historyList().at(0).value<LineRef>());
  QTRY_COMPARE(reading->banisName(), QString("japji"));
  QVERIFY(reading->isScrollable());
  QCOMPARE(reading->selectedId(), 3);
  QCOMPARE(slide->lineNo(), 3);
  QCOMPARE(nameOf(slide->slideLines(), 0), QString("ਜਪੁ ੩"));
  // Reopening a composition moves the line beneath but keeps the announcement on the slide, unlike
  // reopening a scripture line, which clears it.
  QCOMPARE(slide->announcementText(), QString("ਵਾਹਿਗੁਰੂ"));
}

// Storing a composition's line does not notify, so the history row still holds the entry as it
// was when the row was drawn.
void DeskActionsTest::reopenCompositionFromARowShownBeforeItsLineWasStored() {
  loadData();
  desk->chooseBani(catalogueEntry(2, "japji", "ਜਪੁਜੀ ਸਾਹਿਬ"));
  QTRY_COMPARE(reading->banisName(), QString("japji"));
  const LineRef shownInRow = search->historyList().at(0).value<LineRef>();
  search->setBaniHistoryLine("japji", "3");
  reading->setBanisName("");
  desk->reopen(shownInRow);
  QTRY_COMPARE(reading->banisName(), QString("japji"));
  QCOMPARE(reading->selectedId(), 3);
  QCOMPARE(slide->lineNo(), 3);
}

void DeskActionsTest::reopenScriptureLineClearsAnnouncement() {
  loadData();
  // The optional tells "not answered yet" from "answered with nothing", which an empty list alone
  // could not.
  std::optional<LineList> hits;
  data->linesOfAng("2", [&](const LineList& lines) { hits = lines; });
  QTRY_VERIFY(hits.has_value());
  const LineRef third(hits->at(0));
  // Adding the same line twice has to leave one entry, as the comparison with the single id "3"
  // shows.
  search->addToHistory(third);
  search->addToHistory(third);
  QCOMPARE(historyIds(*search), QStringList{"3"});
  QCOMPARE(desk->historyLabel(third), QString("3. "));
  QCOMPARE(desk->historyLabel(search->makeBaniEntry(2, "x", "japji")), QString());
  // A composition and an announcement are set first so that both can be seen to go. Opening a
  // scripture line leaves any composition, takes the ang and line from the entry, and fills the
  // pane with the lines of ang 2, the third line first.
  reading->setBanisName("japji");
  slide->setAnnouncementText("ਵਾਹਿਗੁਰੂ");
  desk->reopen(third);
  QTRY_COMPARE(slide->lineNo(), 3);
  QCOMPARE(slide->announcementText(), QString());
  QCOMPARE(reading->selectedAng(), 2);
  QCOMPARE(reading->selectedId(), 3);
  QCOMPARE(reading->banisName(), QString());
  QCOMPARE(nameOf(slide->slideLines(), 1), QString("ਚੌਥੀ"));
  QCOMPARE(nameOf(reading->shabadLines(), 0), QString("ਤੀਜੀ"));
}

// A bani whose file did not load leaves every pane and the history as they were.
void DeskActionsTest::failedLookupChangesNothing() {
  loadData();
  overlays->setCompositionsOpen(true);
  // A line number and an open overlay give the failure something to disturb. The token names a
  // file that isn't in the folder, so the lookup has nothing to open.
  slide->setLineNo(4);
  desk->chooseBani(catalogueEntry(3, "shabadhazare", "ਸ਼ਬਦ ਹਜ਼ਾਰੇ"));
  // Answers come back in order: once a later lookup is answered, the failed one has been too.
  bool settled = false;
  data->linesOfAng("1", [&](const LineList&) { settled = true; });
  QTRY_VERIFY(settled);
  QVERIFY(overlays->compositionsOpen());
  QCOMPARE(slide->lineNo(), 4);
  QCOMPARE(reading->banisName(), QString());
  QVERIFY(search->historyList().isEmpty());
}

void DeskActionsTest::choiceWaitsForTheBanis() {
  QVERIFY(!data->banisLoaded());
  // The choice is made once, before the load. It must open nothing yet, then open by itself when
  // the compositions arrive, with its history entry and without a second press.
  desk->chooseBani(catalogueEntry(2, "japji", "ਜਪੁਜੀ ਸਾਹਿਬ"));
  QCOMPARE(reading->banisName(), QString());
  loadData();
  QTRY_COMPARE(reading->banisName(), QString("japji"));
  QCOMPARE(historyIds(*search), QStringList{"b-2"});
}

// The line open when the app last ended comes back once the data holding it is in: after a
// crash on the slide, as the hall saw it; after a quit only selected in the pane, the slide blank.
void DeskActionsTest::lastReadingReopensOnceTheDataIsIn_data() {
  QTest::addColumn<QString>("composition");
  QTest::addColumn<int>("line");
  QTest::addColumn<bool>("quit");
  QTest::addColumn<int>("ang");
  QTest::addColumn<QString>("name");
  QTest::newRow("scripture, crash") << "" << 3 << false << 2 << "ਤੀਜੀ";
  QTest::newRow("scripture, quit") << "" << 3 << true << 2 << "ਤੀਜੀ";
  QTest::newRow("composition, crash") << "japji" << 2 << false << 0 << "ਜਪੁ ੨";
  QTest::newRow("composition, quit") << "japji" << 2 << true << 0 << "ਜਪੁ ੨";
}

void DeskActionsTest::lastReadingReopensOnceTheDataIsIn() {
  QFETCH(QString, composition);
  QFETCH(int, line);
  QFETCH(bool, quit);
  QFETCH(int, ang);
  QFETCH(QString, name);
  const LastReading* last = startAfter({composition, line}, quit);
  QCOMPARE(reading->selectedId(), 0);
  // The kept place can be read before the data is in, while the reading position is still empty.
  // Ending the app at this point would otherwise lose it.
  QVERIFY(last->place() == (LastReading::Place{composition, line}));
  data->load();
  QTRY_COMPARE(reading->selectedId(), line);
  QCOMPARE(reading->selectedAng(), ang);
  QCOMPARE(reading->banisName(), composition);
  QVERIFY(reading->isScrollable());
  const QVariantList shown = reading->shabadLines().toList();
  QVERIFY(std::any_of(shown.cbegin(), shown.cend(), [&name](const QVariant& item) {
    return item.value<LineRef>().name().toString() == name;
  }));
  // Both endings select the line in the pane. Only the crash also puts it on the slide; after a
  // quit the line number stays 0 and the slide's list has no name to give.
  QCOMPARE(slide->lineNo(), quit ? 0 : line);
  QCOMPARE(nameOf(slide->slideLines(), 0), quit ? QString() : name);
  // The place to reopen is used up once the line is back, so it can't be opened a second time,
  // while place still names the same line because it is now the one being read.
  QVERIFY(!last->placeToReopen());
  QVERIFY(last->place() == (LastReading::Place{composition, line}));
}

void DeskActionsTest::lastReadingNoLongerInTheDataIsIgnored_data() {
  QTest::addColumn<QString>("composition");
  QTest::addColumn<int>("line");
  // Each row fails at a different point: an id past the four scripture lines, an id past the three
  // lines of a composition that exists, and a token with no composition at all. All three must end
  // in the same warning and an empty desk.
  QTest::newRow("scripture line past the last") << "" << 99;
  QTest::newRow("composition line past the last") << "japji" << 9;
  QTest::newRow("composition not in the catalogue") << "nosuch" << 1;
}

void DeskActionsTest::lastReadingNoLongerInTheDataIsIgnored() {
  QFETCH(QString, composition);
  QFETCH(int, line);
  // The expected warning is registered before anything can print it. QtTest also fails the test if
  // the message never comes, so this checks that the loss is reported and not passed over in
  // silence.
  QTest::ignoreMessage(QtWarningMsg,
                       QRegularExpression("line " + QString::number(line) +
                                          " .* was open when the app last ended but is not in "
                                          "the data; nothing is reopened"));
  const LastReading* last = startAfter({composition, line}, false);
  loadData();
  // The test expects nothing to open, so it has to outwait every step that could still open
  // something: the compositions, the sources, and then any lookup already asked for.
  QTRY_VERIFY(data->sourcesLoaded());
  settleLookups();
  QVERIFY(!last->placeToReopen());
  QVERIFY(!last->place());
  QCOMPARE(reading->selectedId(), 0);
  QCOMPARE(reading->banisName(), QString());
  QCOMPARE(slide->lineNo(), 0);
}

// A choice of the operator made before the data was in wins over the line kept from before.
void DeskActionsTest::lastReadingGivesWayToWhatWasOpenedMeanwhile_data() {
  QTest::addColumn<QString>("composition");
  QTest::addColumn<bool>("choiceFromTheDesk");
  QTest::newRow("a composition chosen, a scripture line kept") << "" << true;
  QTest::newRow("a composition chosen, a composition kept") << "anand" << true;
  QTest::newRow("a hit opened, a scripture line kept") << "" << false;
  QTest::newRow("a hit opened, a composition kept") << "anand" << false;
}

void DeskActionsTest::lastReadingGivesWayToWhatWasOpenedMeanwhile() {
  QFETCH(QString, composition);
  QFETCH(bool, choiceFromTheDesk);
  startAfter({composition, 2}, false);
  if (choiceFromTheDesk) {
    desk->chooseBani(catalogueEntry(2, "japji", "ਜਪੁਜੀ ਸਾਹਿਬ"));
  } else {
    // This sets the position and the slide directly, as if a hit had been opened by something
    // other than the desk. The desk must notice it from the models, since none of its own handlers
    // was called.
    reading->setAng(1, 1);
    slide->setLineNo(1);
  }
  loadData();
  QTRY_VERIFY(data->sourcesLoaded());
  settleLookups();
  QCOMPARE(reading->banisName(), QString(choiceFromTheDesk ? "japji" : ""));
  QCOMPARE(reading->selectedAng(), choiceFromTheDesk ? 0 : 1);
  QCOMPARE(reading->selectedId(), 1);
  QCOMPARE(slide->lineNo(), 1);
}

// A shabad chosen at random is selected in the shabad pane at its first line, each time another
// one; the slide, whatever it shows, stays as it was and notifies nobody until the operator steps.
void DeskActionsTest::randomShabadIsSelectedWhileTheSlideStays_data() {
  QTest::addColumn<int>("lineOnSlide");
  QTest::addColumn<QString>("announcement");
  QTest::newRow("a line on the slide") << 4 << "";
  QTest::newRow("an announcement on the slide") << 2 << "ਵਾਹਿਗੁਰੂ";
  QTest::newRow("a blank slide") << 0 << "";
}

void DeskActionsTest::randomShabadIsSelectedWhileTheSlideStays() {
  QFETCH(int, lineOnSlide);
  QFETCH(QString, announcement);
  // Has to come before the load, which reads the file once. It replaces the scripture that init
  // wrote, whose lines belong to no shabad.
  writeShabads(dir.filePath("varsel.json"));
  loadData();
  const QMap<int, int> angOfFirstLine{{1, 1}, {3, 1}, {6, 2}};
  if (lineOnSlide > 0) {
    bool shown = false;
    data->lineWithNext(QString::number(lineOnSlide), {}, [&](const LineList& found) {
      slide->setLineNo(lineOnSlide);
      slide->setSlideLines(toVariantList(found));
      shown = true;
    });
    QTRY_VERIFY(shown);
  }
  slide->setAnnouncementText(announcement);
  // The lines and the spies are taken after the slide is fully set up, so the signals counted at
  // the end can only come from the presses.
  const QVariant slideLines = slide->slideLines();
  QSignalSpy slideChanges(slide, &SlideContent::changed);
  QSignalSpy lineNoChanges(slide, &SlideContent::lineNoChanged);
  QSignalSpy linesAssigned(slide, &SlideContent::slideLinesAssigned);
  QSignalSpy announcementChanges(slide, &SlideContent::announcementTextChanged);

  int previous = 0;
  QSet<int> chosen;
  // Forty presses leave none of three shabads out but by a chance of one in a hundred billion.
  for (int press = 0; press < 40; ++press) {
    desk->showRandomShabad();
    // No shabad may follow itself, so a changed id is a reliable sign that the press was answered.
    // The first round compares with 0, which no line has.
    QTRY_VERIFY2(reading->selectedId() != previous, "another shabad than the one before");
    const int first = reading->selectedId();
    QVERIFY2(angOfFirstLine.contains(first), qPrintable(QString::number(first)));
    previous = first;
    chosen.insert(first);
    QCOMPARE(reading->selectedAng(), angOfFirstLine[first]);
    QCOMPARE(reading->banisName(), QString());
    QCOMPARE(reading->homeId(), QString::number(first));
    const QVariantList pane = reading->shabadLines().toList();
    // selectedIndex counts within the pane and selectedId is the line itself; the two must point
    // at the same line. An index out of range gives an empty id here and fails the comparison.
    QCOMPARE(pane.value(reading->selectedIndex().toInt()).value<LineRef>().id().toString(),
             QString::number(first));
    QCOMPARE(slide->lineNo(), lineOnSlide);
    QCOMPARE(slide->slideLines(), slideLines);
    QCOMPARE(slide->announcementText(), announcement);
  }
  QCOMPARE(chosen.size(), angOfFirstLine.size());
  // The counts are added up so that one comparison covers all four signals. Setting a value and
  // putting it back would pass the checks in the loop but show up here.
  QCOMPARE(slideChanges.count() + lineNoChanges.count() + linesAssigned.count() +
               announcementChanges.count(),
           0);
  QVERIFY(search->historyList().isEmpty());
}

void DeskActionsTest::randomShabadWithoutShabadsChangesNothing() {
  loadData();
  slide->setLineNo(2);
  // The records written by init carry no shabadId, so there is nothing to choose from. The warning
  // is required, and the pane must remain as it was at the start, with its lines never assigned.
  QTest::ignoreMessage(QtWarningMsg, "the scripture holds no shabad to choose at random");
  desk->showRandomShabad();
  settleLookups();
  QCOMPARE(reading->selectedId(), 0);
  QVERIFY(reading->shabadLines().isNull());
  QCOMPARE(slide->lineNo(), 2);
}

// Each ceremony opens its reading on the slide, with its line in the history: the Laavan and the
// six pauris as compositions, the Paath's close at the Mundavani with its ang in the pane.
void DeskActionsTest::ceremoniesOpenTheirReadings_data() {
  QTest::addColumn<int>("ceremony");
  QTest::addColumn<QString>("banisName");
  QTest::addColumn<QString>("slideLine");
  QTest::addColumn<QString>("historyId");
  QTest::addColumn<int>("paneLines");
  QTest::newRow("Anand Karaj") << int(CeremonyOptions::AnandKaraj) << "lavaa"
                               << "ਲਾਵ ੧"
                               << "b-11" << 2;
  QTest::newRow("Anand Sahib and salok") << int(CeremonyOptions::AnandSahib) << "anandbhog"
                                         << "ਅਨੰਦੁ ਭੋਗ ੧"
                                         << "b-107" << 3;
  // The Mundavani is the second record written, hence id 101. The seven pane lines are the whole
  // of ang 1430, not just the shabad, and the empty name marks this as scripture, unlike the two
  // compositions above.
  QTest::newRow("Akhand Paath") << int(CeremonyOptions::AkhandPaath) << ""
                                << "ਮੁੰਦਾਵਣੀ ਮਹਲਾ ੫ ॥"
                                << "101" << 7;
}

void DeskActionsTest::ceremoniesOpenTheirReadings() {
  QFETCH(int, ceremony);
  QFETCH(QString, banisName);
  QFETCH(QString, slideLine);
  QFETCH(QString, historyId);
  QFETCH(int, paneLines);
  writeCeremonies(dir.path());
  // A composition left from before makes the Akhand Paath row prove that the name is cleared.
  // Since the expected names all differ from "japji", no row can pass on the old value.
  reading->setBanisName("japji");
  // Asked for while the data loads, it opens once the data is in.
  desk->launchCeremony(ceremony);
  loadData();
  QTRY_COMPARE(nameOf(slide->slideLines(), 0), slideLine);
  QCOMPARE(reading->banisName(), banisName);
  QCOMPARE(reading->shabadLines().toList().size(), paneLines);
  QCOMPARE(historyIds(*search), QStringList{historyId});
  QVERIFY(!overlays->anyOpen());
}

// From the Mundavani, Down reads on through its salok; into the Raagmala only while it is read,
// else the step stops there and auto play counts it as the end.
void DeskActionsTest::raagmalaLeftOutStopsTheStep_data() {
  QTest::addColumn<bool>("raagmala");
  QTest::addColumn<QString>("lastLine");
  QTest::newRow("read") << true << "ਰਾਗ ਏਕ ਸੰਗਿ";
  QTest::newRow("left out") << false << "ਤੇਰਾ ਕੀਤਾ ਜਾਤੋ ਨਾਹੀ";
}

void DeskActionsTest::raagmalaLeftOutStopsTheStep() {
  QFETCH(bool, raagmala);
  QFETCH(QString, lastLine);
  writeCeremonies(dir.path());
  loadData();
  // Set before the ceremony and the steps, because the option is consulted while stepping. The
  // steps object learns of it through setCeremonies just below.
  ceremonies->setRaagmala(raagmala);
  ReadingActions steps(search, reading, slide, data);
  steps.setCeremonies(ceremonies);
  desk->launchCeremony(CeremonyOptions::AkhandPaath);
  QTRY_COMPARE(reading->selectedId(), 101);
  // Six steps are more than either row needs: from 101 the last line, 106, is five away, and 104,
  // where the Raagmala is left out, is three. They are asked for without waiting in between, so
  // busy is awaited before the result is read.
  for (int i = 0; i < 6; ++i) steps.step(true);
  QTRY_VERIFY(!steps.busy());
  settleLookups();
  QTRY_COMPARE(nameOf(slide->slideLines(), 0), lastLine);
  // The end is reported where the option stopped the step, and not where the reading ran on into
  // the Raagmala.
  QCOMPARE(steps.atEnd(), !raagmala);
  // The Raagmala opened by itself reads as any shabad, whatever the option.
  desk->chooseBani(catalogueEntry(38, "raagmala", "ਰਾਗ ਮਾਲਾ"));
  QTRY_COMPARE(reading->banisName(), QString("raagmala"));
  QCOMPARE(nameOf(slide->slideLines(), 0), QString("ਰਾਗ ਮਾਲਾ ॥"));
}

namespace {

// Runs command on remote and waits for its answer.
QJsonObject answerTo(RemoteDesk& remote, const QJsonObject& command) {
  // The answer may come during apply or later from a lookup, so the event loop runs for up to five
  // seconds until one is there.
  std::optional<QJsonObject> answer;
  remote.apply(command, [&answer](const QJsonObject& given) { answer = given; });
  (void)QTest::qWaitFor([&answer] { return answer.has_value(); }, 5000);
  // If none came, a refusal is made up, so the caller's own check fails with a readable text:
  // "done" is then missing, and "no answer" matches no expected refusal.
  return answer.value_or(QJsonObject{{"refused", "no answer"}});
}

}  // namespace

// A controller's commands go through the desk's own handlers: a hit opens on the slide, the
// steps and clicks move it, fixed slides, announcements and compositions go up, and every
// controller's state names the pane's lines with the live one marked.
void DeskActionsTest::controllerCommandsActAsTheDeskDoes() {
  loadData();
  ReadingActions steps(search, reading, slide, data);
  RemoteDesk remote({&steps, desk.get(), reading, slide, data});
  // Of the four scripture lines only ਦੂਜੀ contains this letter, so one hit is expected, with its
  // ang written out as the place.
  const QJsonArray hits =
      answerTo(remote, {{"do", "search"}, {"text", "ਦ"}}).value("hits").toArray();
  QCOMPARE(hits.size(), 1);
  QCOMPARE(hits[0].toObject().value("text").toString(), QString("ਦੂਜੀ"));
  QCOMPARE(hits[0].toObject().value("place").toString(), QString("Ang 1"));
  QVERIFY(answerTo(remote, {{"do", "open"}, {"line", "1"}}).value("done").toBool());
  QTRY_COMPARE(nameOf(slide->slideLines(), 0), QString("ਪਹਿਲੀ"));
  // The slide and the pane are filled by separate answers. The next command needs the pane, so
  // both are awaited before it is sent.
  QTRY_COMPARE(reading->shabadLines().toList().size(), 2);
  answerTo(remote, {{"do", "next"}});
  QTRY_COMPARE(nameOf(slide->slideLines(), 0), QString("ਦੂਜੀ"));
  const QJsonObject state = remote.state();
  QCOMPARE(state.value("live").toString(), QString("ਦੂਜੀ"));
  const QJsonArray lines = state.value("lines").toArray();
  QCOMPARE(lines.size(), 2);
  QVERIFY(!lines[0].toObject().value("live").toBool());
  QVERIFY(lines[1].toObject().value("live").toBool());
  // The index says where the line stands in the pane and the id which line is meant. Both are sent
  // so that a controller with an outdated list can be refused and doesn't show the wrong line.
  answerTo(remote, {{"do", "show"}, {"index", 0}, {"line", "1"}});
  QTRY_COMPARE(nameOf(slide->slideLines(), 0), QString("ਪਹਿਲੀ"));
  answerTo(remote, {{"do", "announce"}, {"text", "Langar is served"}});
  QCOMPARE(slide->announcementText(), QString("Langar is served"));
  QVERIFY(remote.state().value("announcing").toBool());
  answerTo(remote, {{"do", "fixed"}, {"slide", "Mool Mantr"}});
  QVERIFY(slide->announcementText().startsWith(QString("ੴ")));
  answerTo(remote, {{"do", "bani"}, {"bani", 2}});
  QTRY_COMPARE(reading->banisName(), QString("japji"));
  QCOMPARE(remote.catalogue().value("fixed").toArray().size(), 4);
  // Keys map as the desk's search field maps them: a capital is the key with Shift.
  QCOMPARE(answerTo(remote, {{"do", "type"}, {"key", "s"}, {"before", "ਪ"}}).value("field"),
           QString("ਪਸ"));
  // With no earlier text in the command, the field holds just the mapped letter.
  QCOMPARE(answerTo(remote, {{"do", "type"}, {"key", "D"}}).value("field"), QString("ਧ"));
}

// Each refusal is answered and leaves the slide and the pane as they were.
void DeskActionsTest::controllerRefusalsChangeNothing_data() {
  QTest::addColumn<QJsonObject>("command");
  QTest::addColumn<QString>("refusal");
  QTest::newRow("unknown") << QJsonObject{{"do", "dance"}} << "Unknown command: dance";
  QTest::newRow("no such line") << QJsonObject{{"do", "open"}, {"line", "999"}}
                                << "No line 999 in the data";
  // The id is sent as a number where text is expected, so it reads as empty text. That is why the
  // refusal has two spaces between "line" and "in".
  QTest::newRow("a line id of another kind")
      << QJsonObject{{"do", "open"}, {"line", 3}} << "No line  in the data";
  QTest::newRow("a line the pane no longer holds")
      << QJsonObject{{"do", "show"}, {"index", 1}, {"line", "1"}}
      << "That line is no longer in the shabad on the desk";
  QTest::newRow("an index past the pane")
      << QJsonObject{{"do", "show"}, {"index", 7}, {"line", "2"}}
      << "That line is no longer in the shabad on the desk";
  QTest::newRow("no such fixed slide")
      << QJsonObject{{"do", "fixed"}, {"slide", "Rehras"}} << "No fixed slide Rehras";
  QTest::newRow("no such composition")
      << QJsonObject{{"do", "bani"}, {"bani", 4000}} << "No composition 4000";
  QTest::newRow("empty announcement")
      << QJsonObject{{"do", "announce"}, {"text", "  "}} << "The announcement is empty";
  // One character over the limit, so the row would stop being refused if the limit grew by one.
  QTest::newRow("long announcement")
      << QJsonObject{{"do", "announce"}, {"text", QString(501, QLatin1Char('a'))}}
      << "An announcement holds at most 500 characters";
  QTest::newRow("a key of no letter")
      << QJsonObject{{"do", "type"}, {"key", "é"}} << "That key types nothing in Gurmukhi";
  QTest::newRow("two keys") << QJsonObject{{"do", "type"}, {"key", "sk"}}
                            << "Type one key at a time";
  QTest::newRow("black screen without an output")
      << QJsonObject{{"do", "black"}, {"on", true}} << "There is no congregation output";
}

void DeskActionsTest::controllerRefusalsChangeNothing() {
  QFETCH(QJsonObject, command);
  QFETCH(QString, refusal);
  loadData();
  ReadingActions steps(search, reading, slide, data);
  RemoteDesk remote({&steps, desk.get(), reading, slide, data});
  // A line is opened first, so the desk has something that a wrongly accepted command would
  // replace. Both the slide and the pane are awaited, as a late answer would otherwise make the
  // two states differ without any fault of the command.
  answerTo(remote, {{"do", "open"}, {"line", "2"}});
  QTRY_COMPARE(nameOf(slide->slideLines(), 0), QString("ਦੂਜੀ"));
  QTRY_COMPARE(reading->shabadLines().toList().size(), 2);
  const QJsonObject before = remote.state();
  QCOMPARE(answerTo(remote, command).value("refused").toString(), refusal);
  // The refusal comes first, then any lookup the command may have started is given time to finish.
  // Only after that does an equal state prove that nothing was changed.
  settleLookups();
  QCOMPARE(remote.state(), before);
}

// Supplies the main function with an application object, whose event loop the awaited lookups
// depend on, and runs the slots of the class.
QTEST_MAIN(DeskActionsTest)
#include "DeskActionsTest.moc"
