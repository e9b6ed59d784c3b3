// Where the congregation output goes: the choice of display with one, two and three displays,
// displays removed, added back and resized while it shows, Off and back, blacked out and back,
// and the operator's window closing. The offscreen platform's screens are scripted through its
// native interface.
#include <QGuiApplication>
#include <QImage>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <memory>
#include <optional>

#include "app/output/SlideOutput.h"
#include "app/root/AppRoot.h"
#include "app/slide/CurrentSlide.h"
#include "support/OffscreenDisplays.h"

using OffscreenDisplays::connectDisplays;
using OffscreenDisplays::screenNamed;

namespace {

using Displays = QList<DisplayInfo>;

const DisplayInfo kLaptop{"LAPTOP", {0, 0, 1280, 800}};
const DisplayInfo kProjector{"PROJ", {1280, 0, 1280, 720}};
const DisplayInfo kTv{"TV", {2560, 0, 1920, 1080}};

void showOn(QWindow& window, const QString& display) {
  QScreen* screen = screenNamed(display);
  window.setScreen(screen);
  window.setGeometry(QRect(screen->geometry().topLeft() + QPoint(10, 10), QSize(700, 500)));
  window.show();
}

// Every pixel of image is black.
bool allBlack(const QImage& image) {
  const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < pixels.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
    if (!std::all_of(line, line + pixels.width(), [](QRgb pixel) { return qGray(pixel) == 0; }))
      return false;
  }
  return !pixels.isNull();
}

// An operator's window on a display, and the output following it.
struct Desk {
  std::unique_ptr<QWindow> operatorWindow = std::make_unique<QWindow>();
  SlideOutput output{[] { return new QWindow; }};

  explicit Desk(const QString& operatorDisplay, const QString& choice = kOutputAutomatic) {
    showOn(*operatorWindow, operatorDisplay);
    output.setChoice(choice);
    output.attachOperatorWindow(operatorWindow.get());
  }

  // The display the output shows on, "" while it shows nowhere.
  QString outputDisplay() const {
    QWindow* window = output.window();
    if (!window || !window->isVisible()) return QString();
    return window->screen()->name();
  }

  bool coversItsDisplay() const {
    QWindow* window = output.window();
    return window && window->geometry() == window->screen()->geometry() &&
           window->windowStates().testFlag(Qt::WindowFullScreen);
  }
};

}  // namespace

class OutputTest : public QObject {
  Q_OBJECT

 private slots:
  // Drawn by Qt Quick's software renderer, which needs no GPU and can be read back.
  void initTestCase() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }
  void init() { connectDisplays({kLaptop}); }

  void choosesTheDisplay_data() {
    QTest::addColumn<Displays>("displays");
    QTest::addColumn<QString>("operatorDisplay");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one display: no output")
        << Displays{kLaptop} << "LAPTOP" << kOutputAutomatic << "";
    QTest::newRow("two: the other one")
        << Displays{kLaptop, kProjector} << "LAPTOP" << kOutputAutomatic << "PROJ";
    QTest::newRow("two, the operator on the second")
        << Displays{kLaptop, kProjector} << "PROJ" << kOutputAutomatic << "LAPTOP";
    QTest::newRow("three: the largest other")
        << Displays{kLaptop, kProjector, kTv} << "LAPTOP" << kOutputAutomatic << "TV";
    QTest::newRow("three, the operator on the largest")
        << Displays{kLaptop, kProjector, kTv} << "TV" << kOutputAutomatic << "LAPTOP";
    QTest::newRow("a chosen display") << Displays{kLaptop, kProjector, kTv} << "LAPTOP"
                                      << "PROJ"
                                      << "PROJ";
    QTest::newRow("the operator's own display is never covered")
        << Displays{kLaptop, kProjector} << "LAPTOP"
        << "LAPTOP"
        << "";
    QTest::newRow("a chosen display not connected") << Displays{kLaptop, kProjector} << "LAPTOP"
                                                    << "HDMI-2"
                                                    << "";
    QTest::newRow("off") << Displays{kLaptop, kProjector} << "LAPTOP" << kOutputOff << "";
  }

  void choosesTheDisplay() {
    QFETCH(Displays, displays);
    QFETCH(QString, operatorDisplay);
    QFETCH(QString, choice);
    QFETCH(QString, expected);
    connectDisplays(displays);
    Desk desk(operatorDisplay, choice);
    if (expected.isEmpty()) {
      QTest::qWait(400);
      QCOMPARE(desk.outputDisplay(), QString());
      QVERIFY(!desk.output.live());
      return;
    }
    QTRY_COMPARE(desk.outputDisplay(), expected);
    QVERIFY(desk.coversItsDisplay());
    QVERIFY(desk.output.live());
    QVERIFY2(desk.output.state().contains(expected), qPrintable(desk.output.state()));
  }

  // The output goes with its display and comes back with it, and never lands on the operator's.
  void followsDisplaysComingAndGoing() {
    connectDisplays({kLaptop, kProjector});
    Desk desk("LAPTOP");
    QTRY_COMPARE(desk.outputDisplay(), QString("PROJ"));

    connectDisplays({kLaptop});
    QCOMPARE(desk.outputDisplay(), QString());
    QTest::qWait(400);
    QCOMPARE(desk.outputDisplay(), QString());
    QCOMPARE(desk.output.state(), QString("Output: no second display"));

    connectDisplays({kLaptop, kProjector});
    QTRY_COMPARE(desk.outputDisplay(), QString("PROJ"));

    const DisplayInfo fullHd{"PROJ", {1280, 0, 1920, 1080}};
    connectDisplays({kLaptop, fullHd});
    QTRY_COMPARE(desk.output.window()->geometry(), fullHd.geometry);
    QVERIFY(desk.coversItsDisplay());
  }

  void aChosenDisplayComesBack() {
    connectDisplays({kLaptop, kProjector, kTv});
    Desk desk("LAPTOP", "PROJ");
    QTRY_COMPARE(desk.outputDisplay(), QString("PROJ"));
    connectDisplays({kLaptop, kTv});
    QTest::qWait(400);
    QCOMPARE(desk.outputDisplay(), QString());
    QCOMPARE(desk.output.state(), QString("Output: PROJ not connected"));
    connectDisplays({kLaptop, kTv, kProjector});
    QTRY_COMPARE(desk.outputDisplay(), QString("PROJ"));
  }

  // Off in the display choice closes the window; the display chosen again brings it back.
  void offAndBackOn() {
    connectDisplays({kLaptop, kProjector, kTv});
    Desk desk("LAPTOP", "PROJ");
    QTRY_COMPARE(desk.outputDisplay(), QString("PROJ"));
    desk.output.setChoice(kOutputOff);
    QCOMPARE(desk.outputDisplay(), QString());
    QCOMPARE(desk.output.state(), QString("Output off"));
    desk.output.setChoice("PROJ");
    QTRY_COMPARE(desk.outputDisplay(), QString("PROJ"));
  }

  // Blacked out, the output stays full screen on its display (the hall never sees the desktop
  // behind it) and the display choice stays; toggled again, the slide is back there.
  void blackoutKeepsTheOutputInPlace() {
    connectDisplays({kLaptop, kProjector});
    Desk desk("LAPTOP");
    QTRY_COMPARE(desk.outputDisplay(), QString("PROJ"));
    QSignalSpy blackChanged(&desk.output, &SlideOutput::blackedOutChanged);
    desk.output.toggleBlackout();
    QVERIFY(desk.output.blackedOut());
    QCOMPARE(desk.outputDisplay(), QString("PROJ"));
    QVERIFY(desk.coversItsDisplay());
    QVERIFY(desk.output.live());
    QCOMPARE(desk.output.choice(), kOutputAutomatic);
    desk.output.toggleBlackout();
    QVERIFY(!desk.output.blackedOut());
    QCOMPARE(desk.outputDisplay(), QString("PROJ"));
    QCOMPARE(blackChanged.count(), 2);
  }

  // What the side bar's button (state) and its label (shortState) say.
  void stateTexts_data() {
    QTest::addColumn<Displays>("displays");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<bool>("black");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("shortState");
    const Displays two{kLaptop, kProjector};
    QTest::newRow("live") << two << kOutputAutomatic << false << "Output live on PROJ (1280 × 720)"
                          << "PROJ";
    QTest::newRow("live, black") << two << kOutputAutomatic << true
                                 << "Output black on PROJ (1280 × 720)"
                                 << "black";
    QTest::newRow("one display") << Displays{kLaptop} << kOutputAutomatic << false
                                 << "Output: no second display"
                                 << "";
    QTest::newRow("one display, black")
        << Displays{kLaptop} << kOutputAutomatic << true << "Output: no second display, black"
        << "black";
    QTest::newRow("off") << two << kOutputOff << false << "Output off"
                         << "off";
    QTest::newRow("off, black") << two << kOutputOff << true << "Output off, black"
                                << "black";
  }

  void stateTexts() {
    QFETCH(Displays, displays);
    QFETCH(QString, choice);
    QFETCH(bool, black);
    QFETCH(QString, state);
    QFETCH(QString, shortState);
    connectDisplays(displays);
    Desk desk("LAPTOP", choice);
    desk.output.setBlackedOut(black);
    QTRY_COMPARE(desk.output.state(), state);
    QCOMPARE(desk.output.shortState(), shortState);
  }

  // The real output window draws black from edge to edge while blacked out, and the slide again
  // after.
  void blackoutDrawsBlack() {
    connectDisplays({kLaptop, kProjector});
    QQmlEngine engine;
    engine.addImportPath(QString::fromLatin1(App::kImportPath));
    QObject owner;
    const AppModels models = App::createModels(&owner, [] { return std::optional<QString>(); });
    App::keepModels(&engine, models);
    CurrentSlide::makeFor(&engine, {models.slide, models.look, models.preferences}, &owner);
    SlideOutput* output = SlideOutput::makeFor(&engine, &owner);
    QWindow operatorWindow;
    showOn(operatorWindow, "LAPTOP");
    output->attachOperatorWindow(&operatorWindow);
    QTRY_VERIFY(output->live());
    auto* window = qobject_cast<QQuickWindow*>(output->window());
    QVERIFY(window);
    QTRY_VERIFY(!allBlack(window->grabWindow()));
    output->toggleBlackout();
    QTRY_VERIFY(allBlack(window->grabWindow()));
    QCOMPARE(window->size(), kProjector.geometry.size());
    output->toggleBlackout();
    QTRY_VERIFY(!allBlack(window->grabWindow()));
  }

  void theOperatorsWindowMovingTakesTheOutputAcross() {
    connectDisplays({kLaptop, kProjector});
    Desk desk("LAPTOP");
    QTRY_COMPARE(desk.outputDisplay(), QString("PROJ"));
    desk.operatorWindow->setScreen(screenNamed("PROJ"));
    desk.operatorWindow->setGeometry(QRect(kProjector.geometry.topLeft(), QSize(700, 500)));
    QTRY_COMPARE(desk.outputDisplay(), QString("LAPTOP"));
  }

  void closingTheOperatorsWindowClosesTheOutput() {
    connectDisplays({kLaptop, kProjector});
    Desk desk("LAPTOP");
    QTRY_COMPARE(desk.outputDisplay(), QString("PROJ"));
    QSignalSpy closed(&desk.output, &SlideOutput::operatorWindowClosed);
    desk.operatorWindow->close();
    QCOMPARE(closed.count(), 1);
    QCOMPARE(desk.outputDisplay(), QString());
  }

  void choicesNameEachDisplay() {
    connectDisplays({kLaptop, kProjector});
    Desk desk("LAPTOP", "HDMI-2");
    QStringList labels;
    for (const QVariant& choice : desk.output.choices())
      labels.append(choice.toMap().value("label").toString());
    QCOMPARE(labels, QStringList({"Automatic", "Off", "LAPTOP (1280 × 800)", "PROJ (1280 × 720)",
                                  "HDMI-2 (not connected)"}));
  }
};

QTEST_MAIN(OutputTest)
#include "OutputTest.moc"
