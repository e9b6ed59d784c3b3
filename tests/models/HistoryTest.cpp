#include <QAbstractItemModelTester>
#include <algorithm>

#include "ModelTestSupport.h"
#include "app/reading/History.h"
#include "tests.h"

namespace {

// The first and last row a change touched.
using Rows = QPair<int, int>;

LineRef lineWithId(int id) {
  return lineRecord(std::to_string(id), "1");
}

LineRef compositionEntry(const std::string& id, const std::string& token) {
  LineRecord entry;
  entry.id = id;
  entry.ang = id;
  entry.english = token;
  entry.line = std::string();
  return LineRef(std::make_shared<const LineRecord>(std::move(entry)));
}

LineRef entryAt(const QAbstractItemModel& model, int row) {
  return model.data(model.index(row, 0), History::EntryRole).value<LineRef>();
}

QVariantList idsOf(const QAbstractItemModel& model) {
  QVariantList ids;
  for (int row = 0; row < model.rowCount(); ++row) ids << entryAt(model, row).id();
  return ids;
}

QVariantList idRange(int from, int to) {
  QVariantList ids;
  for (int id = from; from <= to ? id <= to : id >= to; id += from <= to ? 1 : -1)
    ids << QString::number(id);
  return ids;
}

// Every signal by which a list model tells its views what changed.
struct ModelSpies {
  explicit ModelSpies(History& history)
      : inserted(&history, &QAbstractItemModel::rowsInserted),
        removed(&history, &QAbstractItemModel::rowsRemoved),
        moved(&history, &QAbstractItemModel::rowsMoved),
        dataChanged(&history, &QAbstractItemModel::dataChanged),
        reset(&history, &QAbstractItemModel::modelReset),
        layout(&history, &QAbstractItemModel::layoutChanged),
        changed(&history, &History::changed) {}

  QSignalSpy inserted;
  QSignalSpy removed;
  QSignalSpy moved;
  QSignalSpy dataChanged;
  QSignalSpy reset;
  QSignalSpy layout;
  QSignalSpy changed;
};

// The first and last row of a rowsInserted or rowsRemoved signal.
Rows rowsOf(const QList<QVariant>& signal) {
  return {signal.value(1).toInt(), signal.value(2).toInt()};
}

// The first and last row of a dataChanged signal.
Rows changedRowsOf(const QList<QVariant>& signal) {
  return {signal.value(0).value<QModelIndex>().row(), signal.value(1).value<QModelIndex>().row()};
}

}  // namespace

class HistoryTest : public QObject {
  Q_OBJECT

 private slots:
  // Newest first, at most the limit: the oldest entries go as new ones come.
  void keepsTheNewestWithinTheLimit_data() {
    QTest::addColumn<int>("added");
    QTest::addColumn<QVariantList>("rows");
    QTest::newRow("three") << 3 << idRange(3, 1);
    QTest::newRow("the limit") << History::kLimit << idRange(History::kLimit, 1);
    QTest::newRow("one past the limit") << History::kLimit + 1 << idRange(History::kLimit + 1, 2);
    QTest::newRow("a long service") << 3000 << idRange(3000, 3001 - History::kLimit);
  }
  void keepsTheNewestWithinTheLimit() {
    QFETCH(int, added);
    QFETCH(QVariantList, rows);
    History history;
    QAbstractItemModelTester tester(&history);
    QAbstractItemModelTester oldestFirstTester(history.oldestFirst());
    for (int id = 1; id <= added; ++id) QVERIFY(history.add(lineWithId(id)));
    QCOMPARE(idsOf(history), rows);
    QVariantList oldestFirst = rows;
    std::reverse(oldestFirst.begin(), oldestFirst.end());
    QCOMPARE(idsOf(*history.oldestFirst()), oldestFirst);
    QCOMPARE(fieldOf(history.entriesOldestFirst(), "id"), oldestFirst);
  }

  // Each change reaches the views as the rows it touches, never as a new list.
  void changesReachOnlyTheRowsTheyTouch_data() {
    QTest::addColumn<Operation<History>>("operation");
    QTest::addColumn<QVariantList>("rows");
    QTest::addColumn<QVector<int>>("signalCounts");  // inserted, removed, data, reset
    QTest::addColumn<Rows>("touched");               // rows of the last row or data signal
    const auto add = [](int id) {
      return Operation<History>([id](History& h) { QVERIFY(h.add(lineWithId(id))); });
    };
    QTest::newRow("a new entry") << add(900) << QVariantList{"900", "b-2", "8", "7"}
                                 << QVector<int>{1, 0, 0, 0} << Rows{0, 0};
    QTest::newRow("a known entry keeps its row")
        << Operation<History>([](History& h) { QVERIFY(!h.add(lineWithId(8))); })
        << QVariantList{"b-2", "8", "7"} << QVector<int>{0, 0, 0, 0} << Rows{-1, -1};
    QTest::newRow("a composition's line")
        << Operation<History>([](History& h) { QVERIFY(h.setCompositionLine("japji", "12")); })
        << QVariantList{"b-2", "8", "7"} << QVector<int>{0, 0, 1, 0} << Rows{0, 0};
    QTest::newRow("a composition not in the history")
        << Operation<History>([](History& h) { QVERIFY(!h.setCompositionLine("anand", "12")); })
        << QVariantList{"b-2", "8", "7"} << QVector<int>{0, 0, 0, 0} << Rows{-1, -1};
    QTest::newRow("cleared") << Operation<History>([](History& h) { h.clear(); }) << QVariantList{}
                             << QVector<int>{0, 0, 0, 1} << Rows{-1, -1};
  }
  void changesReachOnlyTheRowsTheyTouch() {
    QFETCH(Operation<History>, operation);
    QFETCH(QVariantList, rows);
    QFETCH(QVector<int>, signalCounts);
    QFETCH(Rows, touched);
    History history;
    QAbstractItemModelTester tester(&history);
    history.add(lineWithId(7));
    history.add(lineWithId(8));
    history.add(compositionEntry("b-2", "japji"));
    ModelSpies spies(history);
    operation(history);
    QCOMPARE(idsOf(history), rows);
    const QVector<int> counts{int(spies.inserted.size()), int(spies.removed.size()),
                              int(spies.dataChanged.size()), int(spies.reset.size())};
    QCOMPARE(counts, signalCounts);
    QCOMPARE(spies.moved.size(), 0);
    QCOMPARE(spies.layout.size(), 0);
    const bool anyChange = std::any_of(counts.cbegin(), counts.cend(), [](int n) { return n; });
    QCOMPARE(spies.changed.size(), anyChange ? 1 : 0);
    if (!spies.inserted.isEmpty()) QCOMPARE(rowsOf(spies.inserted.last()), touched);
    if (!spies.dataChanged.isEmpty()) QCOMPARE(changedRowsOf(spies.dataChanged.last()), touched);
  }

  // At the limit a new entry is one row out at the bottom and one in at the top.
  void aNewEntryAtTheLimitDropsTheOldestRow() {
    History history;
    for (int id = 1; id <= History::kLimit; ++id) history.add(lineWithId(id));
    ModelSpies spies(history);
    QVERIFY(history.add(lineWithId(History::kLimit + 1)));
    QCOMPARE(spies.removed.size(), 1);
    QCOMPARE(rowsOf(spies.removed.first()), (Rows{History::kLimit - 1, History::kLimit - 1}));
    QCOMPARE(spies.inserted.size(), 1);
    QCOMPARE(rowsOf(spies.inserted.first()), (Rows{0, 0}));
    QCOMPARE(spies.reset.size(), 0);
    QCOMPARE(history.count(), History::kLimit);
    QVERIFY(!history.entryWithId("1").valid());
    QVERIFY(history.add(lineWithId(1)));
  }

  // A composition entry is kept with the catalogue's token for its id. One kept by an earlier
  // version under another token (b-107, the six pauris, once named the forty-pauri "anand") takes
  // the catalogue's and drops its line, which counted the other file's lines.
  void compositionEntriesTakeTheCataloguesToken_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("token");
    QTest::addColumn<QString>("keptToken");
    QTest::addColumn<QString>("keptLine");
    QTest::newRow("six pauris kept as anand") << "b-107"
                                              << "anand"
                                              << "anandbhog"
                                              << "";
    QTest::newRow("six pauris") << "b-107"
                                << "anandbhog"
                                << "anandbhog"
                                << "12";
    QTest::newRow("forty pauris") << "b-10"
                                  << "anand"
                                  << "anand"
                                  << "12";
    QTest::newRow("an id the catalogue lacks") << "b-999"
                                               << "anand"
                                               << "anand"
                                               << "12";
  }
  void compositionEntriesTakeTheCataloguesToken() {
    QFETCH(QString, id);
    QFETCH(QString, token);
    QFETCH(QString, keptToken);
    QFETCH(QString, keptLine);
    LineRecord entry;
    entry.id = id.toStdString();
    entry.english = token.toStdString();
    entry.line = "12";
    History history;
    QVERIFY(history.add(LineRef(std::make_shared<const LineRecord>(std::move(entry)))));
    const LineRef kept = history.entryWithId(id);
    QCOMPARE(kept.english().toString(), keptToken);
    QCOMPARE(kept.line().toString(), keptLine);
    QVERIFY(history.setCompositionLine(keptToken, "3"));
    QCOMPARE(history.entryWithId(id).line().toString(), QString("3"));
  }

  // The oldest entry of the token takes the line, as a new record; the record it replaced, which
  // views may still hold, stays as it was.
  void compositionLineGoesToTheOldestEntryOfItsToken() {
    History history;
    history.add(compositionEntry("b-10", "anand"));
    history.add(lineWithId(5));
    history.add(compositionEntry("b-999", "anand"));
    const LineRef before = history.entryWithId("b-10");
    QVERIFY(history.setCompositionLine("anand", "12"));
    QCOMPARE(history.entryWithId("b-10").line(), "12");
    QCOMPARE(history.entryWithId("b-999").line(), "");
    QCOMPARE(entryAt(history, 2).line(), "12");
    QCOMPARE(entryAt(*history.oldestFirst(), 0).line(), "12");
    QCOMPARE(before.line(), "");
  }
};

std::unique_ptr<QObject> makeHistoryTest() {
  return std::make_unique<HistoryTest>();
}

#include "HistoryTest.moc"
