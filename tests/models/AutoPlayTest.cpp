#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>

#include "app/autoplay/AutoPlay.h"
#include "app/desk/Overlays.h"
#include "app/settings/Preferences.h"
#include "app/slide/SlideContent.h"
#include "tests.h"

namespace {

// Auto play over a fake clock and a fake reading: each step moves the slide's line on by one
// until the end line, and the test fires the clock.
struct Desk {
  Preferences preferences;
  SlideContent slide;
  Overlays overlays;
  QObject window;
  int armedMs = -1;
  int steps = 0;
  int endLine = 1000;
  bool stepsMove = true;
  std::unique_ptr<AutoPlay> play;

  explicit Desk(bool switchedOnBefore = false) {
    preferences.setAutoPlayOn(switchedOnBefore);
    slide.setLineNo(100);
    AutoPlay::Steps moves{[this] {
                            ++steps;
                            if (stepsMove) slide.setLineNo(slide.lineNo() + 1);
                          },
                          [this] { return slide.lineNo() >= endLine; }};
    AutoPlay::Clock clock{[this](int ms) { armedMs = ms; }, [this] { armedMs = -1; }};
    play = std::make_unique<AutoPlay>(AutoPlay::Models{&preferences, &slide, &overlays},
                                      std::move(moves), std::move(clock));
    play->watch(&window);
  }
  void switchOn() { preferences.setAutoPlayOn(true); }
  // The clock's expiry, as the timer would fire it.
  void expire() {
    if (armedMs < 0) return;
    armedMs = -1;
    play->tick();
  }
  void press(Qt::Key key) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &event);
  }
  void click() {
    QMouseEvent event(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &event);
  }
};

}  // namespace

class AutoPlayTest : public QObject {
  Q_OBJECT

 private slots:
  void delayIsTheSliderAtLeastOneSecond_data() {
    QTest::addColumn<double>("seconds");
    QTest::addColumn<int>("armedMs");
    QTest::newRow("default") << 10.0 << 10000;
    QTest::newRow("fraction") << 2.5 << 2500;
    QTest::newRow("below a second") << 0.3 << 1000;
    QTest::newRow("zero") << 0.0 << 1000;
  }
  void delayIsTheSliderAtLeastOneSecond() {
    QFETCH(double, seconds);
    QFETCH(int, armedMs);
    Desk desk;
    desk.preferences.setAutoPlayDelay(seconds);
    desk.switchOn();
    QCOMPARE(desk.armedMs, armedMs);
    QVERIFY(desk.play->running());
  }

  void movesTheLineAtEachTickAndAgainAfterANewDelay() {
    Desk desk;
    desk.switchOn();
    desk.expire();
    desk.expire();
    QCOMPARE(desk.steps, 2);
    QCOMPARE(desk.slide.lineNo(), 102);
    QCOMPARE(desk.armedMs, 10000);
    desk.preferences.setAutoPlayDelay(3);
    QCOMPARE(desk.armedMs, 3000);
  }

  // Every key and click of the operator pauses it except inside an open overlay; Space is the
  // play and pause key itself, taken by takeSpace, not by the window's filter.
  void operatorInputPauses_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("overlayOpen");
    QTest::addColumn<bool>("paused");
    QTest::newRow("down") << int(Qt::Key_Down) << false << true;
    QTest::newRow("letter") << int(Qt::Key_K) << false << true;
    QTest::newRow("click") << 0 << false << true;
    QTest::newRow("space") << int(Qt::Key_Space) << false << false;
    QTest::newRow("key in settings") << int(Qt::Key_Right) << true << false;
    QTest::newRow("click in settings") << 0 << true << false;
  }
  void operatorInputPauses() {
    QFETCH(int, key);
    QFETCH(bool, overlayOpen);
    QFETCH(bool, paused);
    Desk desk;
    desk.switchOn();
    desk.overlays.setSettingsOpen(overlayOpen);
    if (key)
      desk.press(static_cast<Qt::Key>(key));
    else
      desk.click();
    QCOMPARE(desk.play->paused(), paused);
    QCOMPARE(desk.armedMs < 0, paused);
    desk.expire();
    QCOMPARE(desk.steps, paused ? 0 : 1);
  }

  void spacePausesAndResumesOnlyWhileSwitchedOn() {
    Desk desk;
    QVERIFY(!desk.play->takeSpace());
    desk.switchOn();
    QVERIFY(desk.play->takeSpace());
    QVERIFY(desk.play->paused());
    QVERIFY(desk.play->takeSpace());
    QVERIFY(desk.play->running());
    desk.expire();
    QCOMPARE(desk.steps, 1);
    desk.preferences.setAutoPlayOn(false);
    QVERIFY(!desk.play->running() && !desk.play->paused());
    QCOMPARE(desk.armedMs, -1);
    desk.play->tick();
    QCOMPARE(desk.steps, 1);
  }

  // Where a step cannot move the line, or there is no line on the slide, it pauses.
  void stopsWhereNothingMoves_data() {
    QTest::addColumn<QString>("where");
    QTest::newRow("end of a composition") << "end";
    QTest::newRow("step moved nothing") << "stuck";
    QTest::newRow("announcement") << "announcement";
    QTest::newRow("blank slide") << "blank";
  }
  void stopsWhereNothingMoves() {
    QFETCH(QString, where);
    Desk desk;
    if (where == "end") desk.endLine = 101;
    desk.stepsMove = where != "stuck";
    desk.switchOn();
    desk.expire();
    QCOMPARE(desk.steps, 1);
    if (where == "announcement") desk.slide.setAnnouncementText("ਵਾਹਿਗੁਰੂ");
    if (where == "blank") desk.slide.clearLineNo();
    desk.expire();
    QCOMPARE(desk.steps, 1);
    QVERIFY(desk.play->paused());
    QCOMPARE(desk.armedMs, -1);
  }

  // A switch kept on from the last run waits for the operator: the slide never moves by itself
  // after a restart.
  void keptSwitchStartsPaused() {
    Desk desk(true);
    QVERIFY(desk.play->paused());
    QCOMPARE(desk.armedMs, -1);
    QVERIFY(desk.play->takeSpace());
    QCOMPARE(desk.armedMs, 10000);
  }
};

std::unique_ptr<QObject> makeAutoPlayTest() {
  return std::make_unique<AutoPlayTest>();
}

#include "AutoPlayTest.moc"
