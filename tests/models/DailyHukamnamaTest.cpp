/*
 * Feeds typed ang numbers to DailyHukamnama over a small scripture written to a temporary folder,
 * and checks which lines it offers, which it chooses and how long the choice holds. The scripture
 * is loaded once into a facade that the tests share and only read, while each test run builds its
 * own DailyHukamnama with a clock it supplies. The day therefore comes from the test and not from
 * the machine.
 */
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "app/data/DataFacade.h"
#include "app/hukamnama/DailyHukamnama.h"
#include "tests.h"

namespace {

// Ang 5 holds the end of shabad A (begun on ang 4) and shabads B and C; ang 6 holds D alone.
const char* const kScripture = R"({"data":[
{"id":"10","ang":"4","name":"ਅ ਪਹਿਲੀ","shabadId":"A"},
{"id":"11","ang":"5","name":"ਅ ਦੂਜੀ","shabadId":"A"},
{"id":"12","ang":"5","name":"ਬ ਪਹਿਲੀ","shabadId":"B"},
{"id":"13","ang":"5","name":"ਬ ਦੂਜੀ","shabadId":"B"},
{"id":"14","ang":"5","name":"ਚ ਪਹਿਲੀ","shabadId":"C"},
{"id":"15","ang":"6","name":"ਡ ਪਹਿਲੀ","shabadId":"D"},
{"id":"16","ang":"6","name":"ਡ ਦੂਜੀ","shabadId":"D"}]})";

QStringList idsOf(const QVariantList& choices) {
  QStringList ids;
  for (const QVariant& choice : choices) ids.append(choice.value<LineRef>().id().toString());
  return ids;
}

}  // namespace

class DailyHukamnamaTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(jsons_.isValid());
    QFile file(jsons_.filePath("varsel.json"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(kScripture);
    // Closing flushes the text to disk before the load opens the same path.
    file.close();
    data_.setJsonsDir(jsons_.path());
    data_.load();
    // The load finishes through the event loop, which QTRY_VERIFY keeps running. Only the
    // scripture is awaited, as no bani files are written here.
    QTRY_VERIFY(data_.scriptureLoaded());
  }

  // The shabads on the typed ang, each by its first line there; one alone is chosen at once.
  void findsTheShabadsOfAnAng_data() {
    QTest::addColumn<QString>("ang");
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("problem");
    QTest::newRow("three, one begun before") << "5" << QStringList{"11", "12", "14"} << ""
                                             << "";
    // Spaces around the number are accepted. D is alone on ang 6, so its first line, 15, is taken
    // without a call to choose() and no choices remain.
    QTest::newRow("one: chosen") << " 6 " << QStringList{} << "15"
                                 << "";
    // Ang 7 is within the range but has no line in this scripture, so the message differs from the
    // one for a number out of range.
    QTest::newRow("no lines") << "7" << QStringList{} << ""
                              << "No line found on ang 7.";
    QTest::newRow("zero") << "0" << QStringList{} << ""
                          << "Type an ang from 1 to 1430.";
    QTest::newRow("past the last") << "1431" << QStringList{} << ""
                                   << "Type an ang from 1 to 1430.";
    QTest::newRow("letters") << "ਪੰਜ" << QStringList{} << ""
                             << "Type an ang from 1 to 1430.";
  }
  void findsTheShabadsOfAnAng() {
    QFETCH(QString, ang);
    QFETCH(QStringList, choices);
    QFETCH(QString, chosen);
    QFETCH(QString, problem);
    DailyHukamnama hukamnama(nullptr, [] { return QDate(2026, 12, 18); });
    hukamnama.setData(&data_);
    QSignalSpy chosenSpy(&hukamnama, &DailyHukamnama::chosen);
    hukamnama.findAng(ang);
    QCOMPARE(idsOf(hukamnama.choices()), choices);
    QCOMPARE(hukamnama.problem(), problem);
    // An empty chosen column means no entry for today, an empty lineId and no signal.
    QCOMPARE(hukamnama.enteredToday(), !chosen.isEmpty());
    QCOMPARE(hukamnama.lineId(), chosen);
    QCOMPARE(chosenSpy.size(), chosen.isEmpty() ? 0 : 1);
  }

  // Chosen, it holds for the day it was chosen on and opens its line; the next day it is gone.
  void keptForTheDay() {
    QDate today(2026, 12, 18);
    // The clock captures today by reference, so advancing the variable below moves the day on for
    // this object too.
    DailyHukamnama hukamnama(nullptr, [&today] { return today; });
    hukamnama.setData(&data_);
    QVERIFY(hukamnama.label().isEmpty());
    QVERIFY(!hukamnama.todaysLine().valid());
    hukamnama.findAng("5");
    hukamnama.choose(hukamnama.choices().at(1).value<LineRef>());
    QCOMPARE(hukamnama.label(), QString("Hukamnama of 18 December 2026"));
    QCOMPARE(hukamnama.day(), QString("2026-12-18"));
    QCOMPARE(hukamnama.todaysLine().id().toString(), QString("12"));
    QVERIFY(hukamnama.choices().isEmpty());

    today = today.addDays(1);
    QVERIFY(!hukamnama.enteredToday());
    QVERIFY(hukamnama.label().isEmpty());
    QVERIFY(!hukamnama.todaysLine().valid());
  }

 private:
  // Declared before data_ and so destroyed after it: the folder outlasts the facade that reads
  // from it.
  QTemporaryDir jsons_;
  DataFacade data_;
};

std::unique_ptr<QObject> makeDailyHukamnamaTest() {
  return std::make_unique<DailyHukamnamaTest>();
}

#include "DailyHukamnamaTest.moc"
