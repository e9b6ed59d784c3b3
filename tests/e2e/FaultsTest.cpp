// The application's root started offscreen on a data folder with one fault: the screens still
// load, the fault is logged in one clear line and told to the operator where it shows, and what
// does not depend on the broken file works.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <memory>

#include "app/data/DataFacade.h"
#include "app/platform/EngineObjects.h"
#include "app/platform/Plugins.h"
#include "app/reading/ReadingPosition.h"
#include "app/root/AppRoot.h"
#include "core/catalogue/Catalogue.h"
#include "support/AppTestSupport.h"

namespace {

QByteArray read(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(path));
  return file.readAll();
}

void write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    qFatal("cannot write %s", qPrintable(path));
  }
  file.write(bytes);
}

// A two-line bani file for the catalogue's banis that the fixture leaves out.
QByteArray smallBani(const std::string& token) {
  const QByteArray name = QByteArray::fromStdString(token);
  return R"({"data": [{"id": "1", "ang": "1", "name": ")" + name +
         R"( 1"}, {"id": "2", "ang": "1", "name": ")" + name + R"( 2"}]})";
}

// The screens' fixture data, a file for every other bani of the catalogue, and one file replaced
// (empty text: removed).
void writeData(const QString& dir, const QString& brokenFile, const QByteArray& brokenText) {
  const QDir fixture(QStringLiteral(TARVIK_VIEW_FIXTURE_DIR));
  QDir(dir).mkpath(QStringLiteral("banis"));
  write(dir + "/varsel.json", read(fixture.filePath("varsel.json")));
  const QDir banis(fixture.filePath("banis"));
  for (const QString& bani : banis.entryList({"*.json"}, QDir::Files)) {
    write(dir + "/banis/" + bani, read(banis.filePath(bani)));
  }
  for (const CatalogueEntry& entry : Catalogue::allBanis()) {
    const QString file = dir + "/banis/" + QString::fromStdString(entry.token) + ".json";
    if (!QFile::exists(file)) write(file, smallBani(entry.token));
  }
  if (brokenText.isEmpty()) {
    QFile::remove(dir + "/" + brokenFile);
  } else {
    write(dir + "/" + brokenFile, brokenText);
  }
}

// What the screens do, reached from QML as they reach it.
constexpr char kDriver[] = R"(import QtQml
import Tarvik
QtObject {
    function openBani(token) {
        DeskActions.chooseBani(Catalogue.allBanis().find(entry => entry.token === token))
    }
    function search(text) { SearchActions.typeGurmukhi(text) }
    function hitCount() { return SearchActions.hits ? SearchActions.hits.length : -1 }
    function showCompositions() {
        if (!Overlays.compositionsOpen)
            OverlayActions.toggleCompositions()
    }
})";

// The first visible item under item whose objectName is name, or null.
QQuickItem* visibleItem(QQuickItem* item, const QString& name) {
  if (item->isVisible() && item->objectName() == name) return item;
  const QList<QQuickItem*> children = item->childItems();
  for (QQuickItem* child : children) {
    if (QQuickItem* found = visibleItem(child, name)) return found;
  }
  return nullptr;
}

// The text the visible item named name shows, or "" while there is none.
QString shownText(QQuickWindow* window, const QString& name) {
  const QQuickItem* item = visibleItem(window->contentItem(), name);
  return item ? item->property("text").toString() : QString();
}

// The catalogue row of token in the compositions overlay, scrolled into view.
void showCatalogueRow(QQuickWindow* window, const QString& token) {
  const auto& banis = Catalogue::allBanis();
  const auto entry = std::find_if(banis.begin(), banis.end(), [&](const CatalogueEntry& bani) {
    return QString::fromStdString(bani.token) == token;
  });
  QQuickItem* list = visibleItem(window->contentItem(), QStringLiteral("gutkaList"));
  QVERIFY(list && entry != banis.end());
  QMetaObject::invokeMethod(list, "positionViewAtIndex",
                            Q_ARG(int, static_cast<int>(entry - banis.begin())), Q_ARG(int, 0));
}

}  // namespace

class FaultsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { AppTestSupport::startAppTests(); }
  void cleanupTestCase() { AppTestSupport::stopAppTests(); }

  void oneFault_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("logged");
    QTest::addColumn<bool>("scripture");
    QTest::addColumn<QString>("shown");  // what the operator reads: in the results or on the row

    const QByteArray varsel = read(TARVIK_VIEW_FIXTURE_DIR "/varsel.json");
    QByteArray numberAng = varsel;
    numberAng.replace("\"ang\": \"1\"", "\"ang\": 1");
    QTest::newRow("corrupt varsel.json")
        << "varsel.json" << varsel.left(varsel.size() / 2)
        << "the scripture did not load: .*varsel.json: not valid JSON" << false
        << "^The scripture could not be loaded: .*varsel.json: not valid JSON";
    QTest::newRow("missing varsel.json")
        << "varsel.json" << QByteArray() << "the scripture did not load: .*varsel.json" << false
        << "^The scripture could not be loaded: .*varsel.json: cannot be read";
    QTest::newRow("an ang that is a number")
        << "varsel.json" << numberAng
        << "the scripture did not load: .*varsel.json: element 0 of \"data\": \"ang\" is a number"
        << false << "^The scripture could not be loaded: .*\"ang\" is a number";
    QTest::newRow("a bani that is not JSON")
        << "banis/sohila.json" << QByteArray("Sohila, not JSON\n")
        << "a bani did not load: .*sohila.json: not valid JSON" << true
        << "^Could not be loaded: .*sohila.json: not valid JSON";
  }

  void oneFault() {
    QFETCH(QString, file);
    QFETCH(QByteArray, text);
    QFETCH(QString, logged);
    QFETCH(bool, scripture);
    QFETCH(QString, shown);
    QTemporaryDir dir;
    writeData(dir.path(), file, text);
    AppTestSupport::warnings.clear();

    PluginRegistry plugins;
    registerDesktopPlugins(plugins);
    QQmlApplicationEngine engine;
    QVERIFY(App::main(engine, plugins, {.fresh = true}));
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    QVERIFY(window);
    auto* data = keptForEngine<DataFacade>(&engine);
    QVERIFY(data);
    // Load the faulty folder instead of the default data; the first load is dropped unheard.
    data->setJsonsDir(dir.path());
    data->load();
    QTRY_VERIFY_WITH_TIMEOUT(data->banisLoaded(), 20000);
    QVERIFY(AppTestSupport::showsPage(window->contentItem(), "HomeScreen.qml"));
    QCOMPARE(data->scriptureLoaded(), scripture);

    QQmlComponent component(&engine);
    component.setData(kDriver, QUrl("qrc:/faults/Driver.qml"));
    std::unique_ptr<QObject> driver(component.create(engine.rootContext()));
    QVERIFY2(driver, qPrintable(component.errorString()));

    // The banis whose files are whole open, with or without the scripture.
    QMetaObject::invokeMethod(driver.get(), "openBani",
                              Q_ARG(QVariant, QVariant(QStringLiteral("japji"))));
    QObject* reading = keptForEngine<ReadingPosition>(&engine);
    QTRY_COMPARE(reading->property("banisName").toString(), QString("japji"));
    QVERIFY(!reading->property("shabadLines").toList().isEmpty());

    if (scripture) {
      QMetaObject::invokeMethod(driver.get(), "search",
                                Q_ARG(QVariant, QVariant(QStringLiteral("ਸ"))));
      auto hitCount = [&] {
        QVariant count;
        QMetaObject::invokeMethod(driver.get(), "hitCount", Q_RETURN_ARG(QVariant, count));
        return count.toInt();
      };
      QTRY_VERIFY(hitCount() > 0);
    }

    QCOMPARE(AppTestSupport::warnings.size(), 1);
    QVERIFY2(QRegularExpression(logged).match(AppTestSupport::warnings.constFirst()).hasMatch(),
             qPrintable(AppTestSupport::warnings.constFirst()));

    // The operator is told where the fault shows; no search spinner is left running.
    QString seen;
    if (scripture) {
      QMetaObject::invokeMethod(driver.get(), "showCompositions");
      QTRY_VERIFY(visibleItem(window->contentItem(), QStringLiteral("gutkaList")));
      showCatalogueRow(window, QFileInfo(file).baseName());
      QTRY_VERIFY(!(seen = shownText(window, QStringLiteral("baniProblem"))).isEmpty());
    } else {
      QMetaObject::invokeMethod(driver.get(), "search",
                                Q_ARG(QVariant, QVariant(QStringLiteral("ਸ"))));
      QTRY_VERIFY(!(seen = shownText(window, QStringLiteral("resultsFailure"))).isEmpty());
      QVERIFY(!visibleItem(window->contentItem(), QStringLiteral("searching")));
    }
    QVERIFY2(QRegularExpression(shown).match(seen).hasMatch(), qPrintable(seen));
  }
};

QTEST_MAIN(FaultsTest)
#include "FaultsTest.moc"
