// Where the congregation output goes: the choice of display with one, two and three displays,
// displays removed, added back and resized while it shows, Off and back, and the operator's
// window closing. The offscreen platform's screens are scripted through its native interface.
#include <qpa/qplatformnativeinterface.h>

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <memory>

#include "output/SlideOutput.h"

namespace {

using Displays = QList<DisplayInfo>;

// The offscreen platform's configuration functions take the native interface itself.
using GetConfiguration = QJsonObject (*)(QPlatformNativeInterface*);
using SetConfiguration = void (*)(const QJsonObject&, QPlatformNativeInterface*);

void connectDisplays(const Displays& displays) {
  QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
  const auto get =
      reinterpret_cast<GetConfiguration>(native->nativeResourceForIntegration("configuration"));
  const auto set =
      reinterpret_cast<SetConfiguration>(native->nativeResourceForIntegration("setConfiguration"));
  QVERIFY(get && set);
  QJsonArray screens;
  for (const DisplayInfo& display : displays) {
    screens.append(QJsonObject{{"name", display.name},
                               {"x", display.geometry.x()},
                               {"y", display.geometry.y()},
                               {"width", display.geometry.width()},
                               {"height", display.geometry.height()},
                               {"logicalDpi", 96},
                               {"logicalBaseDpi", 96},
                               {"dpr", 1}});
  }
  QJsonObject configuration = get(native);
  configuration.insert("screens", screens);
  set(configuration, native);
}

QScreen* screenNamed(const QString& name) {
  for (QScreen* screen : QGuiApplication::screens())
    if (screen->name() == name) return screen;
  return nullptr;
}

const DisplayInfo kLaptop{"LAPTOP", {0, 0, 1280, 800}};
const DisplayInfo kProjector{"PROJ", {1280, 0, 1280, 720}};
const DisplayInfo kTv{"TV", {2560, 0, 1920, 1080}};

// An operator's window on a display, and the output following it.
struct Desk {
  std::unique_ptr<QWindow> operatorWindow = std::make_unique<QWindow>();
  SlideOutput output{[] { return new QWindow; }};

  explicit Desk(const QString& operatorDisplay, const QString& choice = kOutputAutomatic) {
    QScreen* screen = screenNamed(operatorDisplay);
    operatorWindow->setScreen(screen);
    operatorWindow->setGeometry(
        QRect(screen->geometry().topLeft() + QPoint(10, 10), QSize(700, 500)));
    operatorWindow->show();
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

  void offAndBackOn() {
    connectDisplays({kLaptop, kProjector, kTv});
    Desk desk("LAPTOP", "PROJ");
    QTRY_COMPARE(desk.outputDisplay(), QString("PROJ"));
    desk.output.toggle();
    QCOMPARE(desk.output.choice(), kOutputOff);
    QCOMPARE(desk.outputDisplay(), QString());
    QCOMPARE(desk.output.state(), QString("Output off"));
    desk.output.toggle();
    QCOMPARE(desk.output.choice(), QString("PROJ"));
    QTRY_COMPARE(desk.outputDisplay(), QString("PROJ"));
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
