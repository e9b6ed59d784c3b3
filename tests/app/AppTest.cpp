#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <memory>

#include "WindowFit.h"
#include "app/output/SlideOutput.h"
#include "app/platform/EngineObjects.h"
#include "app/platform/Plugins.h"
#include "app/platform/Renderer.h"
#include "app/root/AppRoot.h"
#include "support/AppTestSupport.h"
#include "support/OffscreenDisplays.h"

namespace {

using Displays = QList<DisplayInfo>;
const DisplayInfo kLaptop{"LAPTOP", {0, 0, 1280, 800}};
const DisplayInfo kProjector{"PROJ", {1280, 0, 1280, 720}};

// The app as the host starts it, with the default settings, on the displays connected now.
struct StartedApp {
  QQmlApplicationEngine engine;
  PluginRegistry plugins;
  QQuickWindow* window = nullptr;
  SlideOutput* output = nullptr;

  StartedApp() {
    registerDesktopPlugins(plugins);
    openWithinThePrimaryScreen(engine);
    if (!App::main(engine, plugins, {.fresh = true})) return;
    window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    output = keptForEngine<SlideOutput>(&engine);
  }
};

// Connects displays and waits until Qt has taken in the primary one, the first (the offscreen
// platform makes the display first by name primary, keeps a display whose name stays and tells
// its new geometry through the event loop).
void connectPrimaryFirst(const Displays& displays) {
  OffscreenDisplays::connectDisplays({{"BETWEEN", {0, 0, 640, 480}}});
  OffscreenDisplays::connectDisplays(displays);
  QTRY_COMPARE(QGuiApplication::primaryScreen()->name(), displays.first().name);
  QTRY_COMPARE(QGuiApplication::primaryScreen()->geometry(), displays.first().geometry);
}

}  // namespace

class AppTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { AppTestSupport::startAppTests(); }
  void cleanupTestCase() { AppTestSupport::stopAppTests(); }
  void init() { AppTestSupport::warnings.clear(); }

  // Closing the operator's window (its close button, the window manager, Ctrl+Q) while the
  // output is live on a display, with the slide or black, asks first: Escape or Cancel keeps the
  // window, Enter or Quit closes it, and the app quits with it. With no live output it closes at
  // once.
  void closingWhileTheOutputIsLiveAsksFirst_data() {
    QTest::addColumn<Displays>("displays");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<bool>("black");
    // The key pressed or the button clicked in the question, "" when none is asked.
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("closes");
    const Displays two{kLaptop, kProjector};
    QTest::newRow("one display: at once")
        << Displays{kLaptop} << kOutputAutomatic << false << "" << true;
    QTest::newRow("output off: at once") << two << kOutputOff << false << "" << true;
    QTest::newRow("live, Escape") << two << kOutputAutomatic << false << "Escape" << false;
    QTest::newRow("live, Cancel") << two << kOutputAutomatic << false << "cancelQuit" << false;
    QTest::newRow("live, Enter") << two << kOutputAutomatic << false << "Return" << true;
    QTest::newRow("live, Quit") << two << kOutputAutomatic << false << "confirmQuit" << true;
    QTest::newRow("black, Escape") << two << kOutputAutomatic << true << "Escape" << false;
    QTest::newRow("black, Enter") << two << kOutputAutomatic << true << "Return" << true;
  }

  void closingWhileTheOutputIsLiveAsksFirst() {
    QFETCH(Displays, displays);
    QFETCH(QString, choice);
    QFETCH(bool, black);
    QFETCH(QString, answer);
    QFETCH(bool, closes);
    OffscreenDisplays::connectDisplays(displays);
    StartedApp app;
    QVERIFY(app.window && app.output);
    app.output->setChoice(choice);
    app.output->setBlackedOut(black);
    if (displays.size() > 1 && choice != kOutputOff) QTRY_VERIFY(app.output->live());
    // The offscreen platform activates every window it shows, the output's too.
    app.window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(app.window));
    QSignalSpy quitting(app.output, &SlideOutput::operatorWindowClosed);
    auto* question = app.window->findChild<QObject*>("quitConfirmation");
    QVERIFY(question);

    app.window->close();
    QCOMPARE(question->property("opened").toBool() || question->property("visible").toBool(),
             !answer.isEmpty());
    if (!answer.isEmpty()) {
      QVERIFY(app.window->isVisible());
      QTRY_VERIFY(question->property("opened").toBool());
      if (auto* button = app.window->findChild<QQuickItem*>(answer)) {
        const QPointF centre = button->mapToScene(button->boundingRect().center());
        QTest::mouseClick(app.window, Qt::LeftButton, {}, centre.toPoint());
      } else {
        QTest::keyClick(app.window, answer == "Escape" ? Qt::Key_Escape : Qt::Key_Return);
      }
      QTRY_VERIFY(!question->property("visible").toBool());
    }
    QCOMPARE(app.window->isVisible(), !closes);
    QCOMPARE(quitting.count(), closes ? 1 : 0);
  }

  // The first window with its frame fits into the display's available area, down to the
  // smallest display the app is made for; where there is room it keeps the size it asks for.
  void fittedWindowGeometry_data() {
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("fitted");
    const QRect asked(0, 0, 1280, 800);
    const QMargins openbox(1, 22, 1, 5);
    QTest::newRow("room enough") << QRect(100, 80, 1280, 800) << openbox << QRect(0, 0, 1920, 1080)
                                 << QRect(100, 80, 1280, 800);
    QTest::newRow("as large as the display, framed")
        << asked << openbox << QRect(0, 0, 1280, 800) << QRect(1, 22, 1278, 773);
    QTest::newRow("framed by the window manager at the top left")
        << QRect(1, 22, 1280, 800) << openbox << QRect(0, 0, 1280, 800) << QRect(1, 22, 1278, 773);
    QTest::newRow("the smallest display")
        << asked << openbox << QRect(0, 0, 720, 600) << QRect(1, 22, 718, 573);
    QTest::newRow("a panel at the top")
        << asked << openbox << QRect(0, 32, 1280, 768) << QRect(1, 54, 1278, 741);
    QTest::newRow("a second display") << QRect(1280, 0, 1280, 800) << openbox
                                      << QRect(1280, 0, 1366, 768) << QRect(1281, 22, 1280, 741);
    QTest::newRow("past the right edge") << QRect(600, 22, 1280, 700) << openbox
                                         << QRect(0, 0, 1600, 900) << QRect(319, 22, 1280, 700);
    QTest::newRow("no frame") << asked << QMargins() << QRect(0, 0, 1024, 600)
                              << QRect(0, 0, 1024, 600);
  }

  void fittedWindowGeometry() {
    QFETCH(QRect, geometry);
    QFETCH(QMargins, frame);
    QFETCH(QRect, available);
    QFETCH(QRect, fitted);
    QCOMPARE(::fittedWindowGeometry(geometry, frame, available), fitted);
  }

  // The real window as the host fits it, frame included, on displays of several sizes.
  void firstWindowFitsTheDisplay_data() {
    QTest::addColumn<QSize>("display");
    QTest::newRow("1280x800") << QSize(1280, 800);
    QTest::newRow("720x600") << QSize(720, 600);
    QTest::newRow("1920x1080") << QSize(1920, 1080);
  }

  void firstWindowFitsTheDisplay() {
    QFETCH(QSize, display);
    connectPrimaryFirst({{"DISPLAY", QRect(QPoint(0, 0), display)}});
    StartedApp app;
    QVERIFY(app.window);
    fitWhenFramed(app.window);
    QVERIFY(QTest::qWaitForWindowExposed(app.window));
    const QRect available = app.window->screen()->availableGeometry();
    QTRY_VERIFY2(available.contains(app.window->frameGeometry()),
                 qPrintable(QStringLiteral("frame %1,%2 %3x%4")
                                .arg(app.window->frameGeometry().x())
                                .arg(app.window->frameGeometry().y())
                                .arg(app.window->frameGeometry().width())
                                .arg(app.window->frameGeometry().height())));
    QCOMPARE(app.window->size(),
             QSize(1280, 800).boundedTo(available.size().shrunkBy(app.window->frameMargins())));
  }

  // Before any window manager frames it, the window opens on the primary display and no larger
  // than its free area: a window manager places a window too large for the primary display on a
  // larger one beside it, which would put the desk on the projector and the output on the desk.
  void firstWindowOpensWithinThePrimaryDisplay_data() {
    QTest::addColumn<Displays>("displays");
    QTest::addColumn<QSize>("opened");
    QTest::newRow("720x600 beside 1920x1080")
        << Displays{{"LAPTOP", {0, 0, 720, 600}}, {"PROJ", {720, 0, 1920, 1080}}}
        << QSize(720, 600);
    QTest::newRow("1024x768 beside 1920x1080")
        << Displays{{"LAPTOP", {0, 0, 1024, 768}}, {"PROJ", {1024, 0, 1920, 1080}}}
        << QSize(1024, 768);
    QTest::newRow("1920x1080 beside 1280x720")
        << Displays{{"LAPTOP", {0, 0, 1920, 1080}}, {"PROJ", {1920, 0, 1280, 720}}}
        << QSize(1280, 800);
  }

  void firstWindowOpensWithinThePrimaryDisplay() {
    QFETCH(Displays, displays);
    QFETCH(QSize, opened);
    connectPrimaryFirst(displays);
    StartedApp app;
    QVERIFY(app.window);
    QCOMPARE(app.window->screen()->name(), displays.first().name);
    QCOMPARE(app.window->size(), opened);
  }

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
    auto* data = keptForEngine<DataFacade>(&engine);
    QVERIFY(data);
    QTRY_VERIFY_WITH_TIMEOUT(data->property("banisLoaded").toBool(), 60000);
    QCOMPARE(data->property("loadError").toString(), QString());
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
