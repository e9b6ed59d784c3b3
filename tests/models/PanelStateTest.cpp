/*
 * Checks the small state models behind the panels: tab rows, slide controls, side bar, overlays,
 * keyboard and the folder of background images. Simple setters are tested as tables, where a _data
 * slot pairs an operation with the fields and the number of notifications it should leave. The
 * image tests work in temporary folders and wait for a signal or a callback before they look at
 * the disk or the list, because the model reports its folder work later than the call. The last
 * two tests build the whole set of models with App::createModels, since one relies on overlays and
 * images acting together and the other on the engine finding each model.
 */
#include <QtQml/qqml.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QQmlContext>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "ModelTestSupport.h"
#include "app/desk/Overlays.h"
#include "app/desk/SingleDisplayTabs.h"
#include "app/desk/SlideControls.h"
#include "app/desk/Workspace.h"
#include "app/reading/ReadingPosition.h"
#include "app/root/AppRoot.h"
#include "app/search/OnScreenKeyboard.h"
#include "app/search/SearchState.h"
#include "app/settings/BackgroundImages.h"
#include "app/settings/Preferences.h"
#include "app/slide/SlideContent.h"
#include "app/slide/SlideLook.h"
#include "tests.h"

// Declared by hand because the build generates this function for the QML module and none of the
// headers above is written for it. modelsAreReachedByTheirTypes has to call it before it looks a
// type up by name.
extern void qml_register_types_Tarvik();

namespace {

// Builds the expected tab list in the shape the models expose, one map per tab. Order counts, as
// QVariantList compares entry by entry, and "value" is true on the chosen tab.
QVariantList tabs(std::initializer_list<std::tuple<int, bool, const char*, const char*>> items) {
  QVariantList list;
  for (const auto& [id, value, title, icon] : items) {
    list.append(QVariantMap{{"id", id}, {"value", value}, {"title", title}, {"icon", icon}});
  }
  return list;
}

// A failing QVERIFY here records the failure but returns from this helper only, so the calling
// test runs on. The file is closed on return, so its bytes are on disk before the caller goes on.
// The one-byte default is no real image, which is enough where a test looks only at names.
void writeFile(const QString& path, const QByteArray& bytes = "x") {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// Lists the model's folder and waits for the outcome: whether the listing worked.
std::optional<bool> fetchFiles(BackgroundImages& model) {
  std::optional<bool> listed;
  model.listFolder([&listed](bool done) { listed = done; });
  // Running out of time gives nullopt, which is neither true nor false. A comparison with either
  // outcome then fails, and a listing that never answers can't pass for one that failed.
  if (!QTest::qWaitFor([&listed] { return listed.has_value(); })) return std::nullopt;
  return listed;
}

}  // namespace

class PanelStateTest : public QObject {
  Q_OBJECT

 private slots:
  void initialValues() {
    // Ids start at 1 while list positions start at 0, so the chosen id 1 is the entry at position
    // 0.
    checkFields(SingleDisplayTabs(),
                {{"display", true},
                 {"selectedTabId", 1},
                 {"gurbaniLang", false},
                 {"displayList", tabs({{1, true, "Search", "search"},
                                       {2, false, "History", "alarm"},
                                       {3, false, "History", "radio_button_checked"},
                                       {4, false, "Insert", "laptop"},
                                       {5, false, "Others", "more_horiz"},
                                       {6, false, "Lists", "list"}})}});
    checkFields(SlideControls(), {{"containerHeight", 120.0},
                                  {"expanded", true},
                                  {"selectedNavId", 1},
                                  {"gurbaniLang", false},
                                  {"navItemList", tabs({{1, true, "History", "alarm"},
                                                        {2, false, "Insert", "laptop"},
                                                        {3, false, "Others", "more_horiz"},
                                                        {4, false, "Lists", "list"}})}});
    // The list starts as null and not as an empty list, which keeps "not listed yet" apart from
    // "listed and empty"; fileListListsTheFolder checks the other half of this.
    checkFields(BackgroundImages({}),
                {{"fileList", kNull}, {"pendingDelete", QString()}, {"imageMessage", QString()}});
    checkFields(Workspace(), {{"sideBarVisible", true}, {"workspaceTab", 0}});
    checkFields(Overlays(), {{"compositionsOpen", false},
                             {"ceremoniesOpen", false},
                             {"settingsOpen", false},
                             {"anyOpen", false}});
    checkFields(OnScreenKeyboard(), {{"keyboardVisible", false}});
  }

  void tabbedLayout_data() {
    addOperationColumns<SingleDisplayTabs>();
    using Op = Operation<SingleDisplayTabs>;
    // The model starts with display true, so the row hides it first to make the second call a real
    // change, which gives two notifications. The rows with 400 and 50 show that the number passed
    // along does not decide the display flag.
    QTest::newRow("setDisplay true 400") << Op([](auto& m) {
      m.setDisplay(false, 50);
      m.setDisplay(true, 400);
    }) << QVariantMap{{"display", true}} << 2;
    QTest::newRow("setDisplay true 50") << Op([](auto& m) {
      m.setDisplay(false, 50);
      m.setDisplay(true, 50);
    }) << QVariantMap{{"display", true}} << 2;
    QTest::newRow("setDisplay false")
        << Op([](auto& m) { m.setDisplay(false, 50); }) << QVariantMap{{"display", false}} << 1;
    // selectTab takes a position, not an id: position 2 is the third tab, whose id is 3.
    QTest::newRow("shabad tab") << Op([](auto& m) { m.selectTab(2); })
                                << QVariantMap{{"selectedTabId", 3}} << 1;
    // With six tabs the last position is 5, so 6 is one past the end. The selection must stay at
    // id 1 and nobody is notified, although a tab with the id 6 exists.
    QTest::newRow("tab outside the list")
        << Op([](auto& m) { m.selectTab(6); }) << QVariantMap{{"selectedTabId", 1}} << 0;
    QTest::newRow("setGurbaniLang")
        << Op([](auto& m) { m.setGurbaniLang(true); }) << QVariantMap{{"gurbaniLang", true}} << 1;
  }
  void tabbedLayout() { runOperationRow<SingleDisplayTabs>(); }

  void tabSelectionLeavesOneTab() {
    SingleDisplayTabs model;
    // Position 0 is flagged at the start, so choosing position 2 must also clear that flag.
    // Setting the new flag alone would leave two tabs chosen.
    model.selectTab(2);
    QCOMPARE(chosenFlags(model.displayList()),
             (QVariantList{false, false, true, false, false, false}));
  }

  void slideControlPane_data() {
    addOperationColumns<SlideControls>();
    using Op = Operation<SlideControls>;
    // Here the second argument is kept as the container height: closing at 50 turns the initial
    // 120 into 50. Both fields change under a single notification.
    QTest::newRow("drawer closes at 50")
        << Op([](auto& m) { m.setExpanded(false, 50); })
        << QVariantMap{{"expanded", false}, {"containerHeight", 50.0}} << 1;
    QTest::newRow("drawer opens at 120") << Op([](auto& m) {
      m.setExpanded(false, 50);
      m.setExpanded(true, 120);
    }) << QVariantMap{{"expanded", true}, {"containerHeight", 120.0}}
                                         << 2;
    // As with the tabs, the argument is a position: 2 picks the third entry, "Others", with id 3.
    QTest::newRow("Others") << Op([](auto& m) { m.selectNavItem(2); })
                            << QVariantMap{{"selectedNavId", 3}} << 1;
    QTest::newRow("setGurbaniLang")
        << Op([](auto& m) { m.setGurbaniLang(true); }) << QVariantMap{{"gurbaniLang", true}} << 1;
  }
  void slideControlPane() { runOperationRow<SlideControls>(); }

  void sideBar_data() {
    addOperationColumns<Workspace>();
    using Op = Operation<Workspace>;
    QTest::newRow("hide the side bar") << Op([](auto& m) { m.setSideBarVisible(false); })
                                       << QVariantMap{{"sideBarVisible", false}} << 1;
  }
  void sideBar() { runOperationRow<Workspace>(); }

  void keyboard() {
    OnScreenKeyboard model;
    QSignalSpy spy(&model, &OnScreenKeyboard::changed);
    model.setKeyboardVisible(true);
    QCOMPARE(spy.count(), 1);
    QVERIFY(model.keyboardVisible());
  }

  // Each overlay notifies on its own signal; anyOpen only when it changes.
  void overlays() {
    Overlays model;
    QSignalSpy compositions(&model, &Overlays::compositionsOpenChanged);
    QSignalSpy ceremonies(&model, &Overlays::ceremoniesOpenChanged);
    QSignalSpy settings(&model, &Overlays::settingsOpenChanged);
    QSignalSpy any(&model, &Overlays::anyOpenChanged);
    model.setCompositionsOpen(true);
    model.setSettingsOpen(true);
    QCOMPARE(compositions.count(), 1);
    QCOMPARE(settings.count(), 1);
    QCOMPARE(ceremonies.count(), 0);
    QCOMPARE(any.count(), 1);
    QVERIFY(model.compositionsOpen() && model.settingsOpen() && !model.ceremoniesOpen());
    // Closing the first of the two open overlays leaves anyOpen true, so its count stays at 1.
    // Closing the second turns it false and brings the count to 2.
    model.setCompositionsOpen(false);
    model.setSettingsOpen(false);
    QCOMPARE(any.count(), 2);
    QVERIFY(!model.anyOpen());
  }

  void fileListListsTheFolder_data() {
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("folders");
    QTest::newRow("images, text and a folder")
        << QStringList{"a.png", "b.jpg", "notes.txt"} << QStringList{"sub"};
    QTest::newRow("empty") << QStringList{} << QStringList{};
  }
  void fileListListsTheFolder() {
    QFETCH(QStringList, files);
    QFETCH(QStringList, folders);
    QTemporaryDir folder;
    for (const QString& name : files) writeFile(folder.filePath(name));
    for (const QString& name : folders) QVERIFY(QDir(folder.path()).mkdir(name));
    // A file one level down must not turn up in the result, so this row also shows that the
    // listing does not descend into folders. The folder "sub" itself is listed, and so is the text
    // file: nothing is filtered by kind.
    if (!folders.isEmpty()) writeFile(folder.filePath(folders.first() + "/inside.png"));

    BackgroundImages model([path = folder.path()] { return std::optional<QString>(path); });
    QSignalSpy spy(&model, &BackgroundImages::changed);
    model.refreshFileList();
    // wait() counts only a signal that arrives after it has started, so this relies on
    // refreshFileList notifying from the event loop and not from within the call.
    QVERIFY(spy.wait());
    QStringList listed;
    for (const QVariant& entry : model.fileList().toList()) {
      listed.append(QFileInfo(entry.toString()).fileName());
    }
    // Both sides are sorted because the test makes no demand on the order of the listing.
    listed.sort();
    QStringList wanted = files + folders;
    wanted.sort();
    QCOMPARE(listed, wanted);
    // Needed for the empty folder: toList() on a null value is empty as well, so the comparison
    // above could not tell a null from an empty list.
    QCOMPARE(model.fileList().metaType(), QMetaType::fromType<QVariantList>());
  }

  void failedListingKeepsTheList() {
    QTemporaryDir folder;
    writeFile(folder.filePath("a.png"));
    bool available = true;
    // The flag is captured by reference, so the same model can first be given a folder and then
    // none. The first listing fills the list that the failed one must leave alone.
    BackgroundImages model([&available, path = folder.path()] {
      return available ? std::optional<QString>(path) : std::nullopt;
    });
    QCOMPARE(fetchFiles(model), true);
    const QVariant listed = model.fileList();
    available = false;
    // Made after the first listing, so that only a notification from the failed one would be
    // counted.
    QSignalSpy spy(&model, &BackgroundImages::changed);
    // Has to come before the call that logs. It also makes the warning compulsory, as Qt Test
    // fails the test if the announced message never appears.
    QTest::ignoreMessage(QtWarningMsg, "no documents folder to list");
    QCOMPARE(fetchFiles(model), false);
    QCOMPARE(model.fileList(), listed);
    QCOMPARE(spy.count(), 0);
  }

  void imagesAreAddedAndDeletedInsideTheFolderOnly() {
    QTemporaryDir folder;
    QTemporaryDir elsewhere;
    const QString picked = elsewhere.filePath("picked.jpg");
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(picked, "JPEG"));
    QFile original(picked);
    QVERIFY(original.open(QIODevice::ReadOnly));
    BackgroundImages model([path = folder.path()] { return std::optional<QString>(path); });
    QSignalSpy spy(&model, &BackgroundImages::changed);

    model.addImage(QUrl::fromLocalFile(picked));
    QVERIFY(spy.wait());
    const QVariantList added = model.fileList().toList();
    QCOMPARE(added.size(), 1);
    // The source is a JPEG named picked.jpg, yet its copy ends in .png. The byte comparison below
    // shows that the picture is copied as it is and not converted, so the ending says nothing
    // about the format inside.
    QVERIFY(added.first().toString().endsWith(".png"));
    QFile copy(added.first().toString());
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), original.readAll());

    // The path lies outside the model's folder, so the file has to survive. The model still
    // notifies, and waiting for that makes sure the request has been dealt with before the file is
    // looked for.
    model.deleteFile(picked);
    QVERIFY(spy.wait());
    QVERIFY(QFile::exists(picked));
    // Both temporary folders share a parent, so this path leaves the model's folder through ".."
    // and ends at the other one. With folders A and B it reads A/../B: it begins with the text of
    // A but resolves to B, so comparing the beginnings of paths would not be enough.
    model.deleteFile(folder.filePath("../" + QFileInfo(elsewhere.path()).fileName()));
    QVERIFY(spy.wait());
    QVERIFY(QFile::exists(picked));

    model.deleteFile(added.first().toString());
    QVERIFY(spy.wait());
    QCOMPARE(model.fileList().toList(), QVariantList());
  }

  // The documents folder holds a regular file, a folder with a file inside, and links to a file
  // and to a folder outside it. Only the regular file and the links themselves may go; a link's
  // target and the folder's contents always stay.
  void deleteRemovesOnlyFilesAndLinksThemselves_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("deleted");
    QTest::newRow("regular file") << "photo.png" << true;
    QTest::newRow("folder with a file inside") << "album" << false;
    QTest::newRow("link to a file outside") << "file-link.png" << true;
    QTest::newRow("link to a folder outside") << "folder-link" << true;
  }
  void deleteRemovesOnlyFilesAndLinksThemselves() {
    QFETCH(QString, entry);
    QFETCH(bool, deleted);
    QTemporaryDir folder;
    QTemporaryDir outside;
    writeFile(folder.filePath("photo.png"));
    QVERIFY(QDir(folder.path()).mkdir("album"));
    writeFile(folder.filePath("album/inside.png"));
    writeFile(outside.filePath("target.png"));
    QVERIFY(QDir(outside.path()).mkdir("pictures"));
    writeFile(outside.filePath("pictures/kept.png"));
    // The first argument is the target and the second the name of the new link. The links sit
    // inside the model's folder and their targets outside it.
    QVERIFY(QFile::link(outside.filePath("target.png"), folder.filePath("file-link.png")));
    QVERIFY(QFile::link(outside.filePath("pictures"), folder.filePath("folder-link")));
    BackgroundImages model([path = folder.path()] { return std::optional<QString>(path); });
    QSignalSpy spy(&model, &BackgroundImages::changed);
    if (!deleted) QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refused to delete"));

    model.deleteFile(folder.filePath(entry));
    QVERIFY(spy.wait());
    const QFileInfo info(folder.filePath(entry));
    // exists() follows a link, so a link whose target had been deleted would look as if it were
    // gone. Asking isSymLink() too looks at the entry itself, and only when both are false has the
    // entry really been removed.
    QCOMPARE(!info.exists() && !info.isSymLink(), deleted);
    // The message is the operator's sign of a refusal: it stays empty after a deletion and holds
    // text for "album", the one row that is refused.
    QCOMPARE(model.imageMessage().isEmpty(), deleted);
    for (const QString& kept : {folder.filePath("album/inside.png"), outside.filePath("target.png"),
                                outside.filePath("pictures/kept.png")}) {
      QVERIFY2(QFile::exists(kept), qPrintable(kept));
    }
  }

  // Nothing is deleted until the operator confirms; cancelling or closing the overlay drops the
  // request.
  void deletionWaitsForConfirmation() {
    QTemporaryDir folder;
    const QString photo = folder.filePath("photo.png");
    writeFile(photo);
    QObject owner;
    const AppModels models =
        App::createModels(&owner, [path = folder.path()] { return std::optional<QString>(path); });
    BackgroundImages& model = *models.images;
    model.requestDelete(photo);
    QCOMPARE(model.pendingDelete(), photo);
    model.cancelDelete();
    QCOMPARE(model.pendingDelete(), QString());
    model.requestDelete(photo);
    // This needs the models from createModels, as closing the settings overlay has to reach the
    // image model. A new Overlays starts with settings closed, so the request must be dropped even
    // when the flag does not change.
    models.overlays->setSettingsOpen(false);
    QCOMPARE(model.pendingDelete(), QString());
    // With no request pending, confirming must do nothing. The listing that follows runs the event
    // loop, so a deletion started here would get time to show before the file is checked.
    model.confirmDelete();
    QCOMPARE(fetchFiles(model), true);
    QVERIFY(QFile::exists(photo));

    model.requestDelete(photo);
    model.confirmDelete();
    QCOMPARE(model.pendingDelete(), QString());
    // The request is cleared at once, but the file goes later and the list after it, so both
    // checks are retried until they hold or time runs out.
    QTRY_VERIFY(!QFile::exists(photo));
    QTRY_COMPARE(model.fileList().toList(), QVariantList());
  }

  // QML reaches each model kept for its engine as the singleton of the model's own type.
  void modelsAreReachedByTheirTypes() {
    // Must run before qmlTypeId below, which finds only types that are already registered.
    qml_register_types_Tarvik();
    QQmlEngine engine;
    QObject owner;
    const AppModels models = App::createModels(&owner, {});
    App::keepModels(&engine, models);
    const QList<std::pair<const char*, QObject*>> expected{
        {"SearchState", models.search},
        {"ReadingPosition", models.reading},
        {"OnScreenKeyboard", models.keyboard},
        {"SlideControls", models.slideControls},
        {"BackgroundImages", models.images},
        {"Workspace", models.workspace},
        {"Overlays", models.overlays},
        {"SlideContent", models.slide},
        {"SingleDisplayTabs", models.singleDisplay},
        {"SlideLook", models.look},
        {"Preferences", models.preferences}};
    for (const auto& [type, model] : expected) {
      // Checked first because the next line calls through the pointer.
      QVERIFY(model);
      // Ties the name in the table to the real class, so a pair with the wrong name fails here and
      // not in the lookup below.
      QCOMPARE(model->metaObject()->className(), type);
      // Compares addresses: the engine must hand out the very object that was kept for it, not a
      // second instance of the same type whose state would drift apart from the first.
      QCOMPARE(engine.singletonInstance<QObject*>(qmlTypeId("Tarvik", 1, 0, type)), model);
    }
  }
};

// The class is defined in this source file alone, so code elsewhere gets the test through this
// function as a plain QObject.
std::unique_ptr<QObject> makePanelStateTest() {
  return std::make_unique<PanelStateTest>();
}

#include "PanelStateTest.moc"
