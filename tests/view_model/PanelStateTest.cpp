/*
 * Tests the view models behind the panels: their starting values, what their setters change and
 * how often they notify, and how CustombooksModel lists, adds and deletes files in a folder.
 * Simple setters run as table rows: a _data slot gives an operation, the properties expected after
 * it and the number of notifications, and the slot of the same name runs the row through
 * runOperationRow. The file tests work on real temporary folders; listing and deleting finish
 * later, so they wait for the changed signal, the fetch callback or the file itself before they
 * check. The last test installs the whole set of models in a QML engine and compares names, order
 * and context properties.
 */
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
#include "main.h"
#include "tests.h"
#include "view_model/CustomKeyboardModel.h"
#include "view_model/CustombooksModel.h"
#include "view_model/NewbooksModel.h"
#include "view_model/ViewContainerModel.h"
#include "view_model/ViewSingleModel.h"

namespace {

// Builds a list in the form of displayList and navItemList, where "value" marks the chosen tab.
// The order of the items counts in a comparison, the order of the keys in a map does not.
QVariantList tabs(std::initializer_list<std::tuple<int, bool, const char*, const char*>> items) {
  QVariantList list;
  for (const auto& [id, value, title, icon] : items) {
    list.append(QVariantMap{{"id", id}, {"value", value}, {"title", title}, {"icon", icon}});
  }
  return list;
}

// The default byte is enough where only the file's existence matters. The file is closed when this
// returns, so its bytes are on disk before a model looks at the folder.
void writeFile(const QString& path, const QByteArray& bytes = "x") {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// Lists the model's folder and waits for the outcome: whether the listing worked.
std::optional<bool> fetchFiles(CustombooksModel& model) {
  // Stays empty until the callback runs, which keeps "no answer yet" apart from the answer false.
  std::optional<bool> listed;
  model.fileFetch([&listed](bool done) { listed = done; });
  // Runs the event loop while waiting, so a result delivered through it can arrive. A timeout
  // gives nullopt, which equals neither true nor false and so fails the caller's comparison either
  // way.
  if (!QTest::qWaitFor([&listed] { return listed.has_value(); })) return std::nullopt;
  return listed;
}

}  // namespace

// QtTest runs the private slots as tests in the order declared. The class has no data members, so
// no state passes from one test to the next.
class PanelStateTest : public QObject {
  Q_OBJECT

 private slots:
  void initialValues() {
    checkFields(ViewSingleModel(),
                {{"display", true},
                 {"selectedTabId", 1},
                 {"gurbaniLang", false},
                 {"displayList", tabs({{1, true, "Search", "search"},
                                       {2, false, "History", "alarm"},
                                       {3, false, "History", "radio_button_checked"},
                                       {4, false, "Insert", "laptop"},
                                       {5, false, "Others", "more_horiz"}})}});
    checkFields(ViewContainerModel(),
                {{"containerHeight", 120.0},
                 {"expanded", true},
                 {"selectedNavId", 1},
                 {"gurbaniLang", false},
                 {"navItemList", tabs({{1, true, "History", "alarm"},
                                       {2, false, "Insert", "laptop"},
                                       {3, false, "Others", "more_horiz"}})}});
    // fileList starts as null, not as an empty list: a folder not listed yet differs from a folder
    // listed and found empty.
    checkFields(CustombooksModel({}), {{"expanded", false},
                                       {"settingsOpen", false},
                                       {"fileList", kNull},
                                       {"pendingDelete", QString()},
                                       {"imageMessage", QString()}});
    checkFields(NewbooksModel(), {{"sideBarVisible", true}, {"themeOpen", false}});
    checkFields(CustomKeyboardModel(), {{"keyboardVisible", false}});
  }

  void tabbedLayout_data() {
    addOperationColumns<ViewSingleModel>();
    using Op = Operation<ViewSingleModel>;
    // display starts true, so the row hides it first; otherwise the expected end value would prove
    // nothing. The count covers the whole operation: two calls, two notifications.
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
    // The argument is a position from 0, while ids count from 1: position 2 is the third tab,
    // whose id is 3.
    QTest::newRow("shabad tab") << Op([](auto& m) { m.displayListSelect(2); })
                                << QVariantMap{{"selectedTabId", 3}} << 1;
    // Five tabs have positions 0 to 4, so 5 is the first one outside. The selection stays on id 1
    // and nothing is notified.
    QTest::newRow("tab outside the list")
        << Op([](auto& m) { m.displayListSelect(5); }) << QVariantMap{{"selectedTabId", 1}} << 0;
    QTest::newRow("setGurbaniLang")
        << Op([](auto& m) { m.setGurbaniLang(true); }) << QVariantMap{{"gurbaniLang", true}} << 1;
  }
  void tabbedLayout() { runOperationRow<ViewSingleModel>(); }

  // selectedTabId alone would not show whether the first tab, chosen at the start, loses its flag
  // when the third one gains it.
  void tabSelectionLeavesOneTab() {
    ViewSingleModel model;
    model.displayListSelect(2);
    QCOMPARE(chosenFlags(model.displayList()), (QVariantList{false, false, true, false, false}));
  }

  void slideControlPane_data() {
    addOperationColumns<ViewContainerModel>();
    using Op = Operation<ViewContainerModel>;
    // The second argument becomes containerHeight. Both properties change in one call, with a
    // single notification.
    QTest::newRow("drawer closes at 50")
        << Op([](auto& m) { m.setExpanded(false, 50); })
        << QVariantMap{{"expanded", false}, {"containerHeight", 50.0}} << 1;
    // The pane already starts open at 120, so it is closed to 50 first to make the opening
    // visible.
    QTest::newRow("drawer opens at 120") << Op([](auto& m) {
      m.setExpanded(false, 50);
      m.setExpanded(true, 120);
    }) << QVariantMap{{"expanded", true}, {"containerHeight", 120.0}}
                                         << 2;
    QTest::newRow("Others") << Op([](auto& m) { m.navItemListSelect(2); })
                            << QVariantMap{{"selectedNavId", 3}} << 1;
    QTest::newRow("setGurbaniLang")
        << Op([](auto& m) { m.setGurbaniLang(true); }) << QVariantMap{{"gurbaniLang", true}} << 1;
  }
  void slideControlPane() { runOperationRow<ViewContainerModel>(); }

  void sideBar_data() {
    addOperationColumns<NewbooksModel>();
    using Op = Operation<NewbooksModel>;
    QTest::newRow("hide the side bar") << Op([](auto& m) { m.setSideBarVisible(false); })
                                       << QVariantMap{{"sideBarVisible", false}} << 1;
    QTest::newRow("open the ceremonies")
        << Op([](auto& m) { m.setThemeOpen(true); }) << QVariantMap{{"themeOpen", true}} << 1;
    // Neither property changes, so the notification count of 1 is the real check here.
    QTest::newRow("setTabIndexValue only notifies")
        << Op([](auto& m) { m.setTabIndexValue(1); })
        << QVariantMap{{"sideBarVisible", true}, {"themeOpen", false}} << 1;
  }
  void sideBar() { runOperationRow<NewbooksModel>(); }

  void keyboard() {
    CustomKeyboardModel model;
    QSignalSpy spy(&model, &CustomKeyboardModel::changed);
    model.setKeyboardVisible(true);
    QCOMPARE(spy.count(), 1);
    QVERIFY(model.keyboardVisible());
  }

  // The two flags are independent: each call notifies once, and both can be open together.
  void overlays() {
    CustombooksModel model({});
    QSignalSpy spy(&model, &CustombooksModel::changed);
    model.setExpanded(true);
    model.settingExpanded(true);
    QCOMPARE(spy.count(), 2);
    QVERIFY(model.expanded());
    QVERIFY(model.settingsOpen());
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
    // This file must not turn up in the result: the subfolder is listed by name, its contents are
    // not.
    if (!folders.isEmpty()) writeFile(folder.filePath(folders.first() + "/inside.png"));

    CustombooksModel model([path = folder.path()] { return std::optional<QString>(path); });
    QSignalSpy spy(&model, &CustombooksModel::changed);
    model.setFileList();
    // The spy's wait accepts only a signal that arrives after it starts, so setFileList has to
    // return before the listing is announced.
    QVERIFY(spy.wait());
    QStringList listed;
    for (const QVariant& entry : model.fileList().toList()) {
      listed.append(QFileInfo(entry.toString()).fileName());
    }
    // The entries are paths in no order the test relies on, so bare names are compared, sorted on
    // both sides.
    listed.sort();
    QStringList wanted = files + folders;
    wanted.sort();
    QCOMPARE(listed, wanted);
    // toList() turns null into an empty list too, so only the type shows that an empty folder was
    // really listed.
    QCOMPARE(model.fileList().metaType(), QMetaType::fromType<QVariantList>());
  }

  void failedListingKeepsTheList() {
    QTemporaryDir folder;
    writeFile(folder.filePath("a.png"));
    bool available = true;
    // available is captured by reference, so the test can take the folder away between two fetches
    // of the same model.
    CustombooksModel model([&available, path = folder.path()] {
      return available ? std::optional<QString>(path) : std::nullopt;
    });
    QCOMPARE(fetchFiles(model), true);
    const QVariant listed = model.fileList();
    available = false;
    // Created after the first fetch, so it counts only what the failed one emits.
    QSignalSpy spy(&model, &CustombooksModel::changed);
    // Has to be set before the fetch; the test also fails if this warning never comes.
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
    CustombooksModel model([path = folder.path()] { return std::optional<QString>(path); });
    QSignalSpy spy(&model, &CustombooksModel::changed);

    model.addImage(QUrl::fromLocalFile(picked));
    QVERIFY(spy.wait());
    const QVariantList added = model.fileList().toList();
    QCOMPARE(added.size(), 1);
    QVERIFY(added.first().toString().endsWith(".png"));
    QFile copy(added.first().toString());
    QVERIFY(copy.open(QIODevice::ReadOnly));
    // The copy is named .png but holds the picked JPEG's bytes unchanged: the picture is not
    // encoded again.
    QCOMPARE(copy.readAll(), original.readAll());

    // A refused deletion still emits changed, which is what ends the wait below.
    model.deleteFile(picked);
    QVERIFY(spy.wait());
    QVERIFY(QFile::exists(picked));
    // Both temporary folders normally share a parent, so this path begins with the documents
    // folder's own path yet leads to the other folder. Comparing the beginning of the text alone
    // would let it through.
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
    QVERIFY(QFile::link(outside.filePath("target.png"), folder.filePath("file-link.png")));
    QVERIFY(QFile::link(outside.filePath("pictures"), folder.filePath("folder-link")));
    CustombooksModel model([path = folder.path()] { return std::optional<QString>(path); });
    QSignalSpy spy(&model, &CustombooksModel::changed);
    // Expected only for the refused row, since an announced message that never comes fails the
    // test.
    if (!deleted) QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refused to delete"));

    model.deleteFile(folder.filePath(entry));
    QVERIFY(spy.wait());
    const QFileInfo info(folder.filePath(entry));
    // exists() follows a link to its target, while isSymLink() looks at the entry itself. Both are
    // needed to say that the entry is gone, as a link with a missing target would also report that
    // it does not exist.
    QCOMPARE(!info.exists() && !info.isSymLink(), deleted);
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
    CustombooksModel model([path = folder.path()] { return std::optional<QString>(path); });
    model.requestDelete(photo);
    QCOMPARE(model.pendingDelete(), photo);
    model.cancelDelete();
    QCOMPARE(model.pendingDelete(), QString());
    model.requestDelete(photo);
    model.settingExpanded(false);
    QCOMPARE(model.pendingDelete(), QString());
    // Nothing is pending any more, so confirming must do nothing. The fetch that follows runs the
    // event loop until a listing returns, so the photo is not checked at the very instant of the
    // call.
    model.confirmDelete();
    QCOMPARE(fetchFiles(model), true);
    QVERIFY(QFile::exists(photo));

    model.requestDelete(photo);
    model.confirmDelete();
    // The request is cleared at once, while the file and the list follow later; hence the polling
    // checks after it.
    QCOMPARE(model.pendingDelete(), QString());
    QTRY_VERIFY(!QFile::exists(photo));
    QTRY_COMPARE(model.fileList().toList(), QVariantList());
  }

  void modelsAreInstalledInOrder() {
    QQmlEngine engine;
    QObject owner;
    const QList<QObject*> models = App::installModels(engine.rootContext(), &owner, {});
    const QStringList names = App::modelNames();
    QCOMPARE(names, (QStringList{"PageViewModel", "Page3ViewProvider", "CustomKeyboardModel",
                                 "ViewContainerModel", "CustombooksModel", "NewbooksModel",
                                 "page2viewModel", "ViewSingleModel", "MyModel", "DropdownModel"}));
    // The loop reads both lists by the same index, so their sizes must agree first; a failure here
    // leaves the test.
    QCOMPARE(models.size(), names.size());
    for (qsizetype i = 0; i < names.size(); ++i) {
      // The name at each position is both the model's class name and the context property under
      // which QML finds that same object.
      QCOMPARE(models[i]->metaObject()->className(), names[i]);
      QCOMPARE(engine.rootContext()->contextProperty(names[i]).value<QObject*>(), models[i]);
    }
  }
};

// Gives the runner the test as a plain QObject, since the class is defined only in this source
// file.
std::unique_ptr<QObject> makePanelStateTest() {
  return std::make_unique<PanelStateTest>();
}

#include "PanelStateTest.moc"
