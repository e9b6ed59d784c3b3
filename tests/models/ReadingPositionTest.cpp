/*
 * Checks the reading position: the chosen ang and line, the bani's name, and the marks on lines
 * already shown. The setters run as table rows with a count of notifications, and the marks get
 * tests of their own, since they depend on the order of calls and on the ang of each line.
 * Properties written through setProperty, startMarks included in the same group of rows, are
 * expected to change state without notifying.
 */
#include "ModelTestSupport.h"
#include "app/reading/ReadingPosition.h"
#include "tests.h"

class ReadingPositionTest : public QObject {
  Q_OBJECT

 private slots:
  void initialValues() {
    const ReadingPosition model;
    // selectedIndex and shabadLines start as null, while shownLines is already an empty list.
    checkFields(model, {{"selectedAng", 0},
                        {"selectedId", 0},
                        {"shownLines", QVariantList()},
                        {"banisName", QString()},
                        {"isScrollable", false},
                        {"selectedIndex", kNull},
                        {"shabadLines", kNull}});
    QVERIFY(model.focusNode());
  }

  void operations_data() {
    addOperationColumns<ReadingPosition>();
    QTest::newRow("setBanisName") << Operation<ReadingPosition>(
                                         [](auto& m) { m.setBanisName("anand"); })
                                  << QVariantMap{{"banisName", "anand"}} << 1;
    // The ang comes first and the id second, and both fields change under one notification.
    QTest::newRow("setAng") << Operation<ReadingPosition>([](auto& m) { m.setAng(7, 312); })
                            << QVariantMap{{"selectedAng", 7}, {"selectedId", 312}} << 1;
    QTest::newRow("setIsScrollable")
        << Operation<ReadingPosition>([](auto& m) { m.setIsScrollable(true); })
        << QVariantMap{{"isScrollable", true}} << 1;
    // Three steps but two notifications: the direct write to selectedIndex is silent, and setAng
    // and setBanisName notify once each.
    QTest::newRow("open a bani") << Operation<ReadingPosition>([](auto& m) {
      m.setProperty("selectedIndex", 0);
      m.setAng(0, 1);
      m.setBanisName("japji");
    })
                                 << QVariantMap{{"selectedAng", 0},
                                                {"selectedId", 1},
                                                {"banisName", "japji"},
                                                {"selectedIndex", 0}}
                                 << 2;
    QTest::newRow("selectedIndex assigned directly")
        << Operation<ReadingPosition>([](auto& m) { m.setProperty("selectedIndex", 4); })
        << QVariantMap{{"selectedIndex", 4}} << 0;
    // The empty map leaves only the silence to be checked here; directAssignmentsKeepTheirValues
    // looks at the value itself.
    QTest::newRow("shabadLines assigned directly") << Operation<ReadingPosition>([](auto& m) {
      m.setProperty("shabadLines", QVariantList{QVariant::fromValue(lineRecord("1", "1"))});
    }) << QVariantMap{} << 0;
    QTest::newRow("function starts over") << Operation<ReadingPosition>([](auto& m) {
      m.startMarks(lineRecord("1", "1"));
      m.startMarks(lineRecord("2", "1"));
    }) << QVariantMap{} << 0;
  }
  void operations() { runOperationRow<ReadingPosition>(); }

  void shownLinesFollowTheAng_data() {
    QTest::addColumn<QStringList>("angs");  // the angs of the lines selected one after another
    QTest::addColumn<QVariantList>("kept");
    QTest::newRow("first line") << QStringList{"5"} << QVariantList{"5"};
    QTest::newRow("three lines of one ang")
        << QStringList{"5", "5", "5"} << QVariantList{"5", "5", "5"};
    // Two marks of ang 5 are dropped when a line of ang 6 arrives, and that line becomes the only
    // mark.
    QTest::newRow("another ang starts over") << QStringList{"5", "5", "6"} << QVariantList{"6"};
    QTest::newRow("back to the ang after a change")
        << QStringList{"5", "6", "6"} << QVariantList{"6", "6"};
  }
  void shownLinesFollowTheAng() {
    QFETCH(QStringList, angs);
    QFETCH(QVariantList, kept);
    ReadingPosition model;
    QSignalSpy spy(&model, &ReadingPosition::changed);
    // Every line has the id "1", so three calls on one ang giving three entries means that a
    // repeated line is added again and not merged. Each call notifies, even when the marks start
    // over.
    for (const QString& ang : angs) model.markShown(lineRecord("1", ang.toStdString()));
    QCOMPARE(spy.count(), angs.size());
    QCOMPARE(fieldOf(model.shownLines(), "ang"), kept);
  }

  // The marks answer by id, and the first mark is the home line, as the list of marks says.
  void marksAnswerById() {
    ReadingPosition model;
    QCOMPARE(model.homeId(), QString());
    model.markShown(lineRecord("4", "5"));
    model.markShown(lineRecord("6", "5"));
    QVERIFY(model.isShown("4") && model.isShown("6") && !model.isShown("5"));
    QCOMPARE(model.homeId(), QString("4"));
    model.markShown(lineRecord("9", "7"));
    QVERIFY(!model.isShown("4") && model.isShown("9"));
    QCOMPARE(model.homeId(), QString("9"));
    // Adds "10" from ang 8 without dropping "9" from ang 7. The next line is of ang 7 again and
    // still clears nothing, so the ang of the latest mark is not what decides whether to start
    // over.
    model.markShownKeepingMarks(lineRecord("10", "8"));
    model.markShown(lineRecord("8", "7"));
    QVERIFY(model.isShown("9") && model.isShown("10") && model.isShown("8"));
    // A new bani name clears the marks, and homeId goes back to empty because there is no first
    // mark.
    model.setBanisName("japji");
    QVERIFY(!model.isShown("9"));
    QCOMPARE(model.homeId(), QString());
    model.startMarks(lineRecord("2", "1"));
    QVERIFY(model.isShown("2"));
    QCOMPARE(model.homeId(), QString("2"));
  }

  void functionLeavesOnlyTheLine() {
    ReadingPosition model;
    model.markShown(lineRecord("1", "5"));
    model.markShown(lineRecord("2", "5"));
    model.startMarks(lineRecord("9", "8"));
    QCOMPARE(fieldOf(model.shownLines(), "id"), QVariantList{"9"});
  }

  void directAssignmentsKeepTheirValues() {
    ReadingPosition model;
    const QVariantList lines{QVariant::fromValue(lineRecord("1", "1")),
                             QVariant::fromValue(lineRecord("2", "1"))};
    model.setProperty("shabadLines", lines);
    QCOMPARE(fieldOf(model.shabadLines().toList(), "id"), (QVariantList{"1", "2"}));
    // Null has to be stored as null and not turned into an empty list, so the property can return
    // to its initial value.
    model.setProperty("shabadLines", kNull);
    QCOMPARE(model.shabadLines(), kNull);
  }
};

std::unique_ptr<QObject> makeReadingPositionTest() {
  return std::make_unique<ReadingPositionTest>();
}

#include "ReadingPositionTest.moc"
