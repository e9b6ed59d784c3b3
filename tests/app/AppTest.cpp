#include <QFile>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <algorithm>

#include "main.h"
#include "platform/Plugins.h"
#include "support/AppTestSupport.h"
#include "utilis/routes/Routes.h"

namespace {

// The texts of the visible items under item, in tree order.
void collectTexts(const QQuickItem* item, QStringList& texts) {
  if (!item->isVisible()) return;
  const QVariant text = item->property("text");
  if (text.isValid()) texts.append(text.toString());
  for (const QQuickItem* child : item->childItems()) collectTexts(child, texts);
}

QStringList textsOf(const QQuickWindow& window) {
  QStringList texts;
  collectTexts(window.contentItem(), texts);
  return texts;
}

}  // namespace

class AppTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { AppTestSupport::startAppTests(); }
  void cleanupTestCase() { AppTestSupport::stopAppTests(); }
  void init() { AppTestSupport::warnings.clear(); }

  void startsOnTheRealData() {
    if (!QFile::exists(TARVIK_JSONS_DIR "/varsel.json")) QSKIP("the data files are not built");
    PluginRegistry plugins;
    registerDesktopPlugins(plugins);
    QCOMPARE(plugins.keys(),
             (QStringList{"WindowFramePlugin", "PathProviderPlugin", "ScreenInfoPlugin",
                          "SharedPreferencesPlugin", "WindowManagerPlugin"}));
    QQmlApplicationEngine engine;
    QVERIFY(App::main(engine, plugins, {.fresh = true}));

    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    QVERIFY(window);
    QCOMPARE(window->minimumWidth(), 720);
    QCOMPARE(window->minimumHeight(), 600);
    QVERIFY(AppTestSupport::showsPage(window->contentItem(), "HomeScreen.qml"));
    auto* data = engine.rootContext()->contextProperty("VarselHandler").value<QObject*>();
    QVERIFY(data);
    QTRY_VERIFY_WITH_TIMEOUT(data->property("banisLoaded").toBool(), 60000);
    QCOMPARE(data->property("loadError").toString(), QString());
    QCOMPARE(AppTestSupport::warnings, QStringList());
  }

  void routes_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("page");
    QTest::newRow("home") << "home_sceen"
                          << "HomeScreen.qml";
    QTest::newRow("other letter") << "home_scene"
                                  << "NoRoute.qml";
    QTest::newRow("other case") << "Home_sceen"
                                << "NoRoute.qml";
    QTest::newRow("extra space") << "home_sceen "
                                 << "NoRoute.qml";
    QTest::newRow("empty") << ""
                           << "NoRoute.qml";
  }
  void routes() {
    QFETCH(QString, name);
    QFETCH(QString, page);
    QCOMPARE(Routes::pageOf(name).fileName(), page);
  }

  void unknownRouteSaysSo() {
    QQmlEngine engine;
    engine.addImportPath(QString::fromLatin1(App::kImportPath));
    QQmlComponent component(&engine);
    component.setData(
        "import QtQuick\nimport QtQuick.Controls.Basic\nimport Tarvik\n"
        "ApplicationWindow { width: 400; height: 300; visible: true\n"
        "  StackView { anchors.fill: parent; initialItem: Routes.generateRoute('start') } }",
        QUrl());
    std::unique_ptr<QObject> root(component.create());
    QVERIFY2(root, qPrintable(component.errorString()));
    auto* window = qobject_cast<QQuickWindow*>(root.get());
    QTRY_VERIFY2(textsOf(*window).contains("No route defined"),
                 qPrintable(textsOf(*window).join(" | ")));
    QCOMPARE(textsOf(*window), QStringList{"No route defined"});
    QCOMPARE(AppTestSupport::warnings, QStringList());
  }
};

QTEST_MAIN(AppTest)
#include "AppTest.moc"
