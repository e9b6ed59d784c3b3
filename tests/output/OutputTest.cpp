// Where the congregation output goes: the choice of display (or of every other display) with one,
// two and three displays, displays removed, added back and resized while it shows, Off and back,
// blacked out and back, and the operator's window closing. The offscreen platform's screens are
// scripted through its native interface.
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

// The displays stand side by side without overlap: x from 0, from 1280 and from 2560. Their areas
// decide the automatic choice: the TV is largest, and the laptop with 1280 × 800 is larger than
// the projector with 1280 × 720.
const DisplayInfo kLaptop{"LAPTOP", {0, 0, 1280, 800}};
const DisplayInfo kProjector{"PROJ", {1280, 0, 1280, 720}};
const DisplayInfo kTv{"TV", {2560, 0, 1920, 1080}};

// The display has to be connected already, since its screen is used at once. Window positions
// count across the whole desktop, so the offset starts at the screen's own corner; 700 × 500 fits
// inside each of the displays used here.
void showOn(QWindow& window, const QString& display) {
  QScreen* screen = screenNamed(display);
  window.setScreen(screen);
  window.setGeometry(QRect(screen->geometry().topLeft() + QPoint(10, 10), QSize(700, 500)));
  window.show();
}

// Every pixel of image is black.
bool allBlack(const QImage& image) {
  // After the conversion each pixel is one 32-bit QRgb, which is what lets the scan line be walked
  // as an array.
  const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < pixels.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
    // qGray leaves out the alpha byte, which is 0xff in this format even for black.
    if (!std::all_of(line, line + pixels.width(), [](QRgb pixel) { return qGray(pixel) == 0; }))
      return false;
  }
  // A null image has no rows and would pass the loop untouched; a failed grab must not count as
  // black.
  return !pixels.isNull();
}

// An operator's window on a display, and the output following it.
struct Desk {
  // Declared before the output, so it is destroyed after it: the output never outlives the window
  // it follows.
  std::unique_ptr<QWindow> operatorWindow = std::make_unique<QWindow>();
  // Bare windows are enough to test placement; blackoutDrawsBlack() uses the real ones.
  SlideOutput output{[] { return new QWindow; }};

  // The window is put on its display and the choice made before the two are attached, so the
  // output's first decision already rests on both.
  explicit Desk(const QString& operatorDisplay, const QString& choice = kOutputAutomatic) {
    showOn(*operatorWindow, operatorDisplay);
    output.setChoice(choice);
    output.attachOperatorWindow(operatorWindow.get());
  }

  // The displays the output shows on ("PROJ,TV"), "" while it shows nowhere.
  QString outputDisplays() const {
    // The names keep the order of windows(), and the tests compare that order too.
    QStringList names;
    for (QWindow* window : output.windows()) names.append(window->screen()->name());
    return names.join(',');
  }

  // The check for no windows is needed because all_of is true for an empty list. Geometry and
  // state are both asked for: a window can have the screen's size without being full screen.
  bool coversItsDisplays() const {
    const QList<QWindow*> windows = output.windows();
    return !windows.isEmpty() && std::all_of(windows.begin(), windows.end(), [](QWindow* window) {
      return window->geometry() == window->screen()->geometry() &&
             window->windowStates().testFlag(Qt::WindowFullScreen);
    });
  }
};

}  // namespace

class OutputTest : public QObject {
  Q_OBJECT

 private slots:
  // Drawn by Qt Quick's software renderer, which needs no GPU and can be read back.
  void initTestCase() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }
  // Qt Test calls this before each test and each table row, so a row starts with the laptop alone,
  // whatever displays the one before left connected.
  void init() { connectDisplays({kLaptop}); }

  // An empty expected value stands for no output at all; otherwise it lists the displays in the
  // order their windows are expected.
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
    // With the TV taken by the operator, the laptop wins with 1,024,000 pixels against the
    // projector's 921,600.
    QTest::newRow("three, the operator on the largest")
        << Displays{kLaptop, kProjector, kTv} << "TV" << kOutputAutomatic << "LAPTOP";
    QTest::newRow("a chosen display") << Displays{kLaptop, kProjector, kTv} << "LAPTOP"
                                      << "PROJ"
                                      << "PROJ";
    QTest::newRow("the operator's own display is never covered")
        << Displays{kLaptop, kProjector} << "LAPTOP"
        << "LAPTOP"
        << "";
    // The projector is free, but a chosen display that is missing is not replaced by another.
    QTest::newRow("a chosen display not connected") << Displays{kLaptop, kProjector} << "LAPTOP"
                                                    << "HDMI-2"
                                                    << "";
    QTest::newRow("off") << Displays{kLaptop, kProjector} << "LAPTOP" << kOutputOff << "";
    QTest::newRow("all others, one display: no output")
        << Displays{kLaptop} << "LAPTOP" << kOutputAllOthers << "";
    QTest::newRow("all others, two")
        << Displays{kLaptop, kProjector} << "LAPTOP" << kOutputAllOthers << "PROJ";
    QTest::newRow("all others, two, the operator on the second")
        << Displays{kLaptop, kProjector} << "PROJ" << kOutputAllOthers << "LAPTOP";
    QTest::newRow("all others, three")
        << Displays{kLaptop, kProjector, kTv} << "LAPTOP" << kOutputAllOthers << "PROJ,TV";
    // The operator's display drops out of the middle and the rest keep their order.
    QTest::newRow("all others, three, the operator in the middle")
        << Displays{kLaptop, kProjector, kTv} << "PROJ" << kOutputAllOthers << "LAPTOP,TV";
  }

  // Each display of the output gets a full-screen window of its own, and the slide takes the
  // shape of the first.
  void choosesTheDisplay() {
    QFETCH(Displays, displays);
    QFETCH(QString, operatorDisplay);
    QFETCH(QString, choice);
    QFETCH(QString, expected);
    connectDisplays(displays);
    Desk desk(operatorDisplay, choice);
    // The spy is made after Desk has attached the window, so the test also counts on the output
    // opening later, from the event loop, and not inside the constructor.
    QSignalSpy aspect(&desk.output, &SlideOutput::hallAspectChanged);
    if (expected.isEmpty()) {
      // There is no event to wait for when nothing should happen, so the test gives the output
      // time to open wrongly before it looks.
      QTest::qWait(400);
      QCOMPARE(desk.outputDisplays(), QString());
      QVERIFY(!desk.output.live());
      return;
    }
    QTRY_COMPARE(desk.outputDisplays(), expected);
    QVERIFY(desk.coversItsDisplays());
    QVERIFY(desk.output.live());
    const QStringList names = expected.split(',');
    for (const QString& name : names)
      QVERIFY2(desk.output.state().contains(name), qPrintable(desk.output.state()));
    // The row expecting LAPTOP,TV is the one that tells the first display from the last: 1280 /
    // 800 is 1.6, while the TV would give 1.78. The projector and the TV share the same shape.
    const QSize first = screenNamed(names.first())->geometry().size();
    QVERIFY(!aspect.isEmpty());
    QCOMPARE(aspect.last().first().toDouble(), double(first.width()) / first.height());
  }

  // The output goes with its display and comes back with it, and never lands on the operator's.
  void followsDisplaysComingAndGoing() {
    connectDisplays({kLaptop, kProjector});
    Desk desk("LAPTOP");
    QTRY_COMPARE(desk.outputDisplays(), QString("PROJ"));

    connectDisplays({kLaptop});
    // Compared without waiting: the window has to be gone as soon as its display is. The second
    // look after the pause makes sure it has not been moved to the laptop meanwhile.
    QCOMPARE(desk.outputDisplays(), QString());
    QTest::qWait(400);
    QCOMPARE(desk.outputDisplays(), QString());
    QCOMPARE(desk.output.state(), QString("Output: no second display"));

    connectDisplays({kLaptop, kProjector});
    QTRY_COMPARE(desk.outputDisplays(), QString("PROJ"));

    // The same name with a new size stands for a display whose resolution changed from 1280 × 720
    // to 1920 × 1080.
    const DisplayInfo fullHd{"PROJ", {1280, 0, 1920, 1080}};
    connectDisplays({kLaptop, fullHd});
    QTRY_COMPARE(desk.output.windows().value(0)->geometry(), fullHd.geometry);
    QVERIFY(desk.coversItsDisplays());
  }

  // With every other display chosen, a display removed loses its window at once while the others
  // keep theirs, comes back with a window, and one resized has its window placed again; the
  // operator's window moving onto a display takes that display's output off it.
  void allOtherDisplaysFollowTheDisplays() {
    connectDisplays({kLaptop, kProjector, kTv});
    Desk desk("LAPTOP", kOutputAllOthers);
    QTRY_COMPARE(desk.outputDisplays(), QString("PROJ,TV"));
    // The window itself is kept, not just its display's name, so that the steps below can tell a
    // window left alone from one closed and opened again.
    QWindow* onTv = desk.output.windows().last();

    connectDisplays({kLaptop, kTv});
    QCOMPARE(desk.outputDisplays(), QString("TV"));
    // The windows are checked at once, but the text is given time to catch up.
    QTRY_COMPARE(desk.output.state(), QString("Output live on TV (1920 × 1080)"));
    QCOMPARE(desk.output.windows(), QList<QWindow*>{onTv});

    // The projector is connected after the TV this time, and the output's order follows: TV first.
    connectDisplays({kLaptop, kTv, kProjector});
    QTRY_COMPARE(desk.outputDisplays(), QString("TV,PROJ"));
    QCOMPARE(desk.output.windows().first(), onTv);

    const DisplayInfo smallTv{"TV", {2560, 0, 1280, 720}};
    connectDisplays({kLaptop, smallTv, kProjector});
    // The window from the start of the test has to take the new size, so a resize must not replace
    // it.
    QTRY_COMPARE(onTv->geometry(), smallTv.geometry);
    QVERIFY(desk.coversItsDisplays());

    desk.operatorWindow->setScreen(screenNamed("TV"));
    desk.operatorWindow->setGeometry(QRect(smallTv.geometry.topLeft(), QSize(700, 500)));
    // The laptop, now free of the operator's window, gets an output, while the TV loses its own.
    QTRY_COMPARE(desk.outputDisplays(), QString("LAPTOP,PROJ"));
    QVERIFY(desk.coversItsDisplays());
  }

  // The choice outlives the display. The TV is free while the projector is away, yet the output
  // stays closed and names what it is waiting for, then returns without the choice being made
  // again.
  void aChosenDisplayComesBack() {
    connectDisplays({kLaptop, kProjector, kTv});
    Desk desk("LAPTOP", "PROJ");
    QTRY_COMPARE(desk.outputDisplays(), QString("PROJ"));
    connectDisplays({kLaptop, kTv});
    QTest::qWait(400);
    QCOMPARE(desk.outputDisplays(), QString());
    QCOMPARE(desk.output.state(), QString("Output: PROJ not connected"));
    connectDisplays({kLaptop, kTv, kProjector});
    QTRY_COMPARE(desk.outputDisplays(), QString("PROJ"));
  }

  // Off in the display choice closes every output window; the choice made again brings them back.
  void offAndBackOn_data() {
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("expected");
    QTest::newRow("a chosen display") << "PROJ"
                                      << "PROJ";
    QTest::newRow("all other displays") << kOutputAllOthers << "PROJ,TV";
  }

  void offAndBackOn() {
    QFETCH(QString, choice);
    QFETCH(QString, expected);
    connectDisplays({kLaptop, kProjector, kTv});
    Desk desk("LAPTOP", choice);
    QTRY_COMPARE(desk.outputDisplays(), expected);
    // Closing takes effect within the call, so it is compared directly; opening again needs the
    // event loop and is waited for.
    desk.output.setChoice(kOutputOff);
    QCOMPARE(desk.outputDisplays(), QString());
    QCOMPARE(desk.output.state(), QString("Output off"));
    desk.output.setChoice(choice);
    QTRY_COMPARE(desk.outputDisplays(), expected);
  }

  // Blacked out, the output stays full screen on its display (the hall never sees the desktop
  // behind it) and the display choice stays; toggled again, the slide is back there.
  void blackoutKeepsTheOutputInPlace() {
    connectDisplays({kLaptop, kProjector});
    Desk desk("LAPTOP");
    QTRY_COMPARE(desk.outputDisplays(), QString("PROJ"));
    QSignalSpy blackChanged(&desk.output, &SlideOutput::blackedOutChanged);
    desk.output.toggleBlackout();
    QVERIFY(desk.output.blackedOut());
    QCOMPARE(desk.outputDisplays(), QString("PROJ"));
    QVERIFY(desk.coversItsDisplays());
    // Live means that the output has its place on a display, not that the slide can be seen, so it
    // stays true while black.
    QVERIFY(desk.output.live());
    QCOMPARE(desk.output.choice(), kOutputAutomatic);
    desk.output.toggleBlackout();
    QVERIFY(!desk.output.blackedOut());
    QCOMPARE(desk.outputDisplays(), QString("PROJ"));
    // One report for each toggle, and none from elsewhere in between.
    QCOMPARE(blackChanged.count(), 2);
  }

  // What the side bar's button (state), its label (shortState) and the question before quitting
  // (displayName) say.
  void stateTexts_data() {
    QTest::addColumn<Displays>("displays");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<bool>("black");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("shortState");
    QTest::addColumn<QString>("displayName");
    const Displays two{kLaptop, kProjector};
    // The fourth display starts where the TV ends: 2560 + 1920 = 4480.
    const Displays four{kLaptop, kProjector, kTv, {"WALL", {4480, 0, 1280, 1024}}};
    QTest::newRow("live") << two << kOutputAutomatic << false << "Output live on PROJ (1280 × 720)"
                          << "PROJ"
                          << "PROJ";
    // In the short label black takes the place of the display's name, while the name used in the
    // question before quitting stays.
    QTest::newRow("live, black") << two << kOutputAutomatic << true
                                 << "Output black on PROJ (1280 × 720)"
                                 << "black"
                                 << "PROJ";
    QTest::newRow("one display") << Displays{kLaptop} << kOutputAutomatic << false
                                 << "Output: no second display"
                                 << ""
                                 << "";
    // Black is remembered with no display to show it on, so the texts say so before one is
    // connected.
    QTest::newRow("one display, black")
        << Displays{kLaptop} << kOutputAutomatic << true << "Output: no second display, black"
        << "black"
        << "";
    QTest::newRow("off") << two << kOutputOff << false << "Output off"
                         << "off"
                         << "";
    QTest::newRow("off, black") << two << kOutputOff << true << "Output off, black"
                                << "black"
                                << "";
    QTest::newRow("all others, one display")
        << Displays{kLaptop} << kOutputAllOthers << false << "Output: no second display"
        << ""
        << "";
    // With a single other display the texts are the same as for a display picked automatically;
    // counting starts at two.
    QTest::newRow("all others, one other")
        << two << kOutputAllOthers << false << "Output live on PROJ (1280 × 720)"
        << "PROJ"
        << "PROJ";
    // The full text joins the displays with commas, but the display name puts "and" before the
    // last, as it stands within a sentence.
    QTest::newRow("all others, three others")
        << four << kOutputAllOthers << false
        << "Output live on 3 displays: PROJ (1280 × 720), TV (1920 × 1080), WALL (1280 × 1024)"
        << "3 displays"
        << "PROJ, TV and WALL";
    QTest::newRow("all others, two others, black")
        << Displays{kLaptop, kProjector, kTv} << kOutputAllOthers << true
        << "Output black on 2 displays: PROJ (1280 × 720), TV (1920 × 1080)"
        << "black"
        << "PROJ and TV";
  }

  void stateTexts() {
    QFETCH(Displays, displays);
    QFETCH(QString, choice);
    QFETCH(bool, black);
    QFETCH(QString, state);
    QFETCH(QString, shortState);
    QFETCH(QString, displayName);
    connectDisplays(displays);
    Desk desk("LAPTOP", choice);
    desk.output.setBlackedOut(black);
    // The state is polled until the output has settled; after that the other two texts have to be
    // right at once.
    QTRY_COMPARE(desk.output.state(), state);
    QCOMPARE(desk.output.shortState(), shortState);
    QCOMPARE(desk.output.displayName(), displayName);
  }

  // Each real output window draws black from edge to edge while blacked out, and the slide again
  // after.
  void blackoutDrawsBlack_data() {
    QTest::addColumn<Displays>("displays");
    QTest::addColumn<QString>("choice");
    QTest::newRow("one output") << Displays{kLaptop, kProjector} << kOutputAutomatic;
    QTest::newRow("all other displays") << Displays{kLaptop, kProjector, kTv} << kOutputAllOthers;
  }

  // Uses the application's own models and QML windows in place of Desk, since bare windows would
  // draw no slide.
  void blackoutDrawsBlack() {
    QFETCH(Displays, displays);
    QFETCH(QString, choice);
    connectDisplays(displays);
    QQmlEngine engine;
    engine.addImportPath(QString::fromLatin1(App::kImportPath));
    // Declared after the engine and so destroyed before it, together with the objects that have it
    // as their parent.
    QObject owner;
    const AppModels models = App::createModels(&owner, [] { return std::optional<QString>(); });
    App::keepModels(&engine, models);
    CurrentSlide::makeFor(&engine, {models.slide, models.look, models.preferences}, &owner);
    SlideOutput* output = SlideOutput::makeFor(&engine, &owner);
    output->setChoice(choice);
    QWindow operatorWindow;
    showOn(operatorWindow, "LAPTOP");
    output->attachOperatorWindow(&operatorWindow);
    // One display is the operator's, so two displays give one output window and three give two.
    QTRY_COMPARE(output->windows().size(), displays.size() - 1);
    QList<QQuickWindow*> windows;
    for (QWindow* window : output->windows()) windows.append(qobject_cast<QQuickWindow*>(window));
    // The cast gives null for a window that is not a Qt Quick one, and a null here would crash the
    // grabbing below.
    QVERIFY(!windows.contains(nullptr));
    // Asks the same of each window: drawn(false) needs all of them to show something other than
    // black, which is stricter than !drawn(true), where one window would be enough.
    const auto drawn = [&windows](bool black) {
      return std::all_of(windows.begin(), windows.end(), [black](QQuickWindow* window) {
        return allBlack(window->grabWindow()) == black;
      });
    };
    // The slide has to be seen first; otherwise a window that was black from the start would pass
    // for a blackout.
    QTRY_VERIFY(drawn(false));
    output->toggleBlackout();
    QTRY_VERIFY(drawn(true));
    for (QQuickWindow* window : windows) QCOMPARE(window->size(), window->screen()->size());
    output->toggleBlackout();
    QTRY_VERIFY(drawn(false));
  }

  // With two displays the operator's window and the output change places: the output leaves the
  // projector and takes the laptop that has become free.
  void theOperatorsWindowMovingTakesTheOutputAcross() {
    connectDisplays({kLaptop, kProjector});
    Desk desk("LAPTOP");
    QTRY_COMPARE(desk.outputDisplays(), QString("PROJ"));
    desk.operatorWindow->setScreen(screenNamed("PROJ"));
    desk.operatorWindow->setGeometry(QRect(kProjector.geometry.topLeft(), QSize(700, 500)));
    QTRY_COMPARE(desk.outputDisplays(), QString("LAPTOP"));
  }

  void closingTheOperatorsWindowClosesTheOutput() {
    connectDisplays({kLaptop, kProjector});
    Desk desk("LAPTOP");
    QTRY_COMPARE(desk.outputDisplays(), QString("PROJ"));
    QSignalSpy closed(&desk.output, &SlideOutput::operatorWindowClosed);
    // Both effects are expected by the time close() returns: a single signal and no output window
    // left, so the hall is not left with a slide nobody controls.
    desk.operatorWindow->close();
    QCOMPARE(closed.count(), 1);
    QCOMPARE(desk.outputDisplays(), QString());
  }

  // The three general choices come first, then the connected displays, the operator's own
  // included. The chosen display is added at the end when it is not connected, so the list still
  // holds the current choice.
  void choicesNameEachDisplay() {
    connectDisplays({kLaptop, kProjector});
    Desk desk("LAPTOP", "HDMI-2");
    QStringList labels;
    for (const QVariant& choice : desk.output.choices())
      labels.append(choice.toMap().value("label").toString());
    QCOMPARE(labels, QStringList({"Automatic", "All other displays", "Off", "LAPTOP (1280 × 800)",
                                  "PROJ (1280 × 720)", "HDMI-2 (not connected)"}));
  }
};

// This test is a program of its own, with its own main(), and is not part of the list in
// stateModelTests().
QTEST_MAIN(OutputTest)
#include "OutputTest.moc"
