#include <QFile>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "main.h"
#include "platform/Plugins.h"
#include "platform/Renderer.h"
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

  // The renderer follows the machine: software where there is no GPU to render with, Qt's
  // default where there is one or where the user has chosen a backend.
  void rendererChoice_data() {
    QTest::addColumn<QStringList>("driFiles");
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("software");
    const QStringList gpu{"card0", "renderD128"};
    QTest::newRow("a render node") << gpu << QByteArray() << QByteArray() << false;
    QTest::newRow("only a display, no render node")
        << QStringList{"card0"} << QByteArray() << QByteArray() << true;
    QTest::newRow("no /dev/dri") << QStringList() << QByteArray() << QByteArray() << true;
    QTest::newRow("no GPU, the user chose a backend")
        << QStringList() << QByteArray("QT_QUICK_BACKEND") << QByteArray("rhi") << false;
    QTest::newRow("no GPU, the user chose an RHI backend")
        << QStringList() << QByteArray("QSG_RHI_BACKEND") << QByteArray("opengl") << false;
    QTest::newRow("a GPU, Mesa told to rasterize in software")
        << gpu << QByteArray("LIBGL_ALWAYS_SOFTWARE") << QByteArray("1") << true;
    QTest::newRow("a GPU, LIBGL_ALWAYS_SOFTWARE off")
        << gpu << QByteArray("LIBGL_ALWAYS_SOFTWARE") << QByteArray("0") << false;
  }

  void rendererChoice() {
#if !defined(Q_OS_LINUX)
    QSKIP("render nodes are looked for on Linux only");
#endif
    QFETCH(QStringList, driFiles);
    QFETCH(QByteArray, variable);
    QFETCH(QByteArray, value);
    QFETCH(bool, software);
    const QByteArrayList chosen{"QT_QUICK_BACKEND", "QSG_RHI_BACKEND", "LIBGL_ALWAYS_SOFTWARE"};
    QHash<QByteArray, QByteArray> saved;
    for (const QByteArray& name : chosen) {
      if (qEnvironmentVariableIsSet(name.constData()))
        saved.insert(name, qgetenv(name.constData()));
      qunsetenv(name.constData());
    }
    if (!variable.isEmpty()) qputenv(variable.constData(), value);
    QTemporaryDir dev;
    const QString dri = dev.filePath("dri");
    if (!driFiles.isEmpty()) QVERIFY(QDir().mkpath(dri));
    for (const QString& name : driFiles) {
      QFile file(dri + "/" + name);
      QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const bool drawsInSoftware = Renderer::drawInSoftware(Renderer::factsOfThisMachine(dri));
    qunsetenv(variable.constData());
    for (auto it = saved.cbegin(); it != saved.cend(); ++it)
      qputenv(it.key().constData(), it.value());
    QCOMPARE(drawsInSoftware, software);
  }
};

QTEST_MAIN(AppTest)
#include "AppTest.moc"
