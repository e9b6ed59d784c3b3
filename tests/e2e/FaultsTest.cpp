// The application's root started offscreen on a data folder with one fault: the screens still
// load, the fault is logged in one clear line, and what does not depend on the broken file works.
#include <QDir>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <memory>

#include "main.h"
#include "platform/Plugins.h"
#include "support/AppTestSupport.h"
#include "utilis/CommonList.h"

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
  for (const CatalogueEntry& entry : CommonList::AllBanis()) {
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
        DeskActions.chooseBani(CommonList.AllBanis().find(entry => entry.token === token))
    }
    function search(text) { SearchActions.typeGurmukhi(text) }
    function hitCount() { return SearchActions.hits ? SearchActions.hits.length : -1 }
})";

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

    const QByteArray varsel = read(TARVIK_VIEW_FIXTURE_DIR "/varsel.json");
    QByteArray numberAng = varsel;
    numberAng.replace("\"ang\": \"1\"", "\"ang\": 1");
    QTest::newRow("corrupt varsel.json")
        << "varsel.json" << varsel.left(varsel.size() / 2)
        << "the scripture did not load: .*varsel.json: not valid JSON" << false;
    QTest::newRow("missing varsel.json")
        << "varsel.json" << QByteArray() << "the scripture did not load: .*varsel.json" << false;
    QTest::newRow("an ang that is a number")
        << "varsel.json" << numberAng
        << "the scripture did not load: .*varsel.json: element 0 of \"data\": \"ang\" is a number"
        << false;
    QTest::newRow("a bani that is not JSON")
        << "banis/sohila.json" << QByteArray("Sohila, not JSON\n")
        << "a bani did not load: .*sohila.json: not valid JSON" << true;
  }

  void oneFault() {
    QFETCH(QString, file);
    QFETCH(QByteArray, text);
    QFETCH(QString, logged);
    QFETCH(bool, scripture);
    QTemporaryDir dir;
    writeData(dir.path(), file, text);
    AppTestSupport::warnings.clear();

    PluginRegistry plugins;
    registerDesktopPlugins(plugins);
    QQmlApplicationEngine engine;
    QVERIFY(App::main(engine, plugins));
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    QVERIFY(window);
    auto* data =
        engine.rootContext()->contextProperty("VarselHandler").value<VarselHandlerAsync*>();
    QVERIFY(data);
    // Load the faulty folder instead of the default data; the first load is dropped unheard.
    data->setJsonsDir(dir.path());
    data->globalFunction();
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
    QObject* reading = engine.rootContext()->contextProperty("Page3ViewProvider").value<QObject*>();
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
  }
};

QTEST_MAIN(FaultsTest)
#include "FaultsTest.moc"
