/*
 * Drives PreparedLists through item edits, list handling, saving, export and import, and compares
 * the ids and names that result. Most tests start from fillTwoLists, which leaves a three-item
 * list chosen and a second one behind it. Saving is checked with a second object on the same path,
 * and import with the lookup function known, whose records carry names of their own, so that a
 * name shows where a record came from. Spies are created after the setup, so they count only what
 * the tested call does.
 */
#include <QAbstractItemModelTester>
#include <QFile>
#include <QTemporaryDir>

#include "ModelTestSupport.h"
#include "app/lists/PreparedLists.h"
#include "tests.h"

namespace {

// The record is filled in first and then moved into a shared pointer to const, so it can't change
// once a LineRef holds it. The ang is the same for every line because these tests do not look at
// it.
LineRef namedLine(const std::string& id, const std::string& name) {
  LineRecord line;
  line.id = id;
  line.ang = "9";
  line.name = name;
  return LineRef(std::make_shared<const LineRecord>(std::move(line)));
}

// A composition travels as a line record: catalogue id 2 gives "b-2" as both id and ang, and the
// token goes into the english field, where listsSurviveARestart looks for "japji" after reading
// back.
LineRef composition(int catalogueId, const std::string& token, const std::string& name) {
  LineRecord entry;
  entry.id = entry.ang = "b-" + std::to_string(catalogueId);
  entry.name = name;
  entry.english = token;
  entry.line = std::string();
  return LineRef(std::make_shared<const LineRecord>(std::move(entry)));
}

// The data as the test has it: lines "1" to "9" and the composition "b-2"; its records name
// themselves "data <id>", so that an import is seen to take the data's records.
LineRef known(const QString& id) {
  const std::string text = id.toStdString();
  if (id == QStringLiteral("b-2")) return composition(2, "japji", "data b-2");
  // toInt() gives 0 for text that is not a number, so "b-999" falls outside 1 to 9 just as "77"
  // does. Both get an empty LineRef, which is how the lookup says that an id is unknown.
  const int number = id.toInt();
  return number >= 1 && number <= 9 ? namedLine(text, "data " + text) : LineRef();
}

QStringList idsOf(const PreparedLists& lists) {
  QStringList ids;
  for (int row = 0; row < lists.count(); ++row) ids << lists.itemAt(row).id().toString();
  return ids;
}

// Goes through data() and NameRole, the way a view reads the model, whereas idsOf takes the items
// directly.
QStringList namesOf(const PreparedLists& lists) {
  QStringList names;
  for (int row = 0; row < lists.count(); ++row)
    names << lists.data(lists.index(row), PreparedLists::NameRole).toString();
  return names;
}

void writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  QCOMPARE(file.write(bytes), bytes.size());
}

// A file that can't be opened and an empty one both come back as empty bytes.
QByteArray readFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Two lists, the first chosen: "Asa" (lines 1 and 5 and Japji Sahib) and "Evening" (line 7).
void fillTwoLists(PreparedLists& lists) {
  // Creating a list also chooses it, so the items added next go into it. That is why the closing
  // selectList(0) is needed to get back to the first list.
  lists.createList(QStringLiteral("Asa"));
  lists.add(namedLine("1", "ਪਹਿਲੀ"));
  lists.add(namedLine("5", "ਪੰਜਵੀਂ"));
  lists.add(composition(2, "japji", "ਜਪੁਜੀ ਸਾਹਿਬ"));
  lists.createList(QStringLiteral("Evening"));
  lists.add(namedLine("7", "ਸਤਵੀਂ"));
  lists.selectList(0);
}

using Edit = std::function<void(PreparedLists&)>;

}  // namespace

class PreparedListsTest : public QObject {
  Q_OBJECT

 private slots:
  // Each edit of the chosen list's items: the rows it leaves, one notification, and the item
  // opened last follows its row.
  void editsTheItems_data() {
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("notifications");
    QTest::newRow("add") << Edit([](auto& l) { l.add(namedLine("9", "ਨੌਵੀਂ")); })
                         << QStringList{"1", "5", "b-2", "9"} << 1 << 1;
    // The test opens row 1, line "5", before the edit. Moving row 2 up by one pushes that line
    // down to row 2, and the current row has to go with it.
    QTest::newRow("move the last up")
        << Edit([](auto& l) { l.moveItem(2, -1); }) << QStringList{"1", "b-2", "5"} << 2 << 1;
    QTest::newRow("move the opened down")
        << Edit([](auto& l) { l.moveItem(1, 1); }) << QStringList{"1", "b-2", "5"} << 2 << 1;
    QTest::newRow("move the first up: nothing")
        << Edit([](auto& l) { l.moveItem(0, -1); }) << QStringList{"1", "5", "b-2"} << 1 << 0;
    QTest::newRow("move the last down: nothing")
        << Edit([](auto& l) { l.moveItem(2, 1); }) << QStringList{"1", "5", "b-2"} << 1 << 0;
    QTest::newRow("remove before the opened")
        << Edit([](auto& l) { l.removeItem(0); }) << QStringList{"5", "b-2"} << 0 << 1;
    // With its own row gone there is nothing left to follow, so the current item becomes -1
    // instead of passing to the line that moves up.
    QTest::newRow("remove the opened")
        << Edit([](auto& l) { l.removeItem(1); }) << QStringList{"1", "b-2"} << -1 << 1;
    QTest::newRow("remove past the end: nothing")
        << Edit([](auto& l) { l.removeItem(3); }) << QStringList{"1", "5", "b-2"} << 1 << 0;
  }

  void editsTheItems() {
    QFETCH(Edit, edit);
    QFETCH(QStringList, ids);
    QFETCH(int, current);
    QFETCH(int, notifications);
    PreparedLists lists;
    // Watches the model's row signals and turns a broken sequence into a test failure. It is
    // attached before the lists are filled, so the insertions are checked as well as the edit.
    QAbstractItemModelTester tester(&lists, QAbstractItemModelTester::FailureReportingMode::QtTest);
    fillTwoLists(lists);
    lists.setCurrentItem(1);
    QSignalSpy changed(&lists, &PreparedLists::changed);
    edit(lists);
    QCOMPARE(idsOf(lists), ids);
    QCOMPARE(lists.currentItem(), current);
    QCOMPARE(changed.count(), notifications);
  }

  // Made, renamed, chosen and deleted; an item added with no list makes "List 1".
  void managesTheLists() {
    PreparedLists lists;
    lists.add(namedLine("3", "ਤੀਜੀ"));
    QCOMPARE(lists.names(), QStringList{"List 1"});
    // "List 1" already sits at index 0, so the selectList(0) at the end of fillTwoLists chooses
    // that one here and not "Asa".
    fillTwoLists(lists);
    QCOMPARE(lists.names(), (QStringList{"List 1", "Asa", "Evening"}));
    QCOMPARE(lists.selectedList(), 0);
    lists.selectList(1);
    QCOMPARE(idsOf(lists), (QStringList{"1", "5", "b-2"}));
    // Blanks around a new name are trimmed, and an empty name is ignored: after both calls the
    // name is "Asa di Vaar".
    lists.renameList(QStringLiteral("  Asa di Vaar "));
    lists.renameList(QString());
    QCOMPARE(lists.selectedName(), "Asa di Vaar");
    // Deletes the chosen list at index 1. "Evening" moves up into that index and is chosen, as its
    // line "7" shows.
    lists.deleteList();
    QCOMPARE(lists.names(), (QStringList{"List 1", "Evening"}));
    QCOMPARE(idsOf(lists), QStringList{"7"});
    // An empty name gets a numbered one. It is "List 2" although this is the third list, so the
    // number is not simply the count of lists.
    lists.createList(QString());
    QCOMPARE(lists.selectedName(), "List 2");
  }

  // Saved on every change, and read back by a new object from the same folder, as after a
  // restart.
  void listsSurviveARestart() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("lists.json"));
    {
      PreparedLists before;
      before.keepIn(path);
      fillTwoLists(before);
      // The choice is the last change before the object goes, and it must be saved like an edit:
      // the new object starts with index 1 chosen.
      before.selectList(1);
    }
    PreparedLists after;
    after.keepIn(path);
    QCOMPARE(after.names(), (QStringList{"Asa", "Evening"}));
    QCOMPARE(after.selectedList(), 1);
    QCOMPARE(namesOf(after), QStringList{"ਸਤਵੀਂ"});
    after.selectList(0);
    QCOMPARE(idsOf(after), (QStringList{"1", "5", "b-2"}));
    QCOMPARE(namesOf(after), (QStringList{"ਪਹਿਲੀ", "ਪੰਜਵੀਂ", "ਜਪੁਜੀ ਸਾਹਿਬ"}));
    QCOMPARE(after.itemAt(2).english(), "japji");
  }

  // A kept file that holds no lists is set aside, and the lists start empty.
  void unreadableKeptFileIsSetAside() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("lists.json"));
    // This is valid JSON with a number where the name should be text, so parsing alone would not
    // reject it. The old content must be found unchanged under the added ending ".bad".
    writeFile(path, "{\"lists\": [{\"name\": 3}]}");
    PreparedLists lists;
    lists.keepIn(path);
    QCOMPARE(lists.names(), QStringList());
    QCOMPARE(readFile(path + QStringLiteral(".bad")), QByteArray("{\"lists\": [{\"name\": 3}]}"));
  }

  // The chosen list goes out to a file and comes back as a new list, its items the data's.
  void exportThenImport() {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("asa.json"));
    PreparedLists from;
    fillTwoLists(from);
    QCOMPARE(from.exportTo(file), QString());
    PreparedLists to;
    to.createList(QStringLiteral("Morning"));
    // An empty string means success, as any problem is returned as its message. The import goes
    // behind "Morning" and becomes the chosen list.
    QCOMPARE(to.importFrom(file, known), QString());
    QCOMPARE(to.names(), (QStringList{"Morning", "Asa"}));
    QCOMPARE(to.selectedList(), 1);
    QCOMPARE(idsOf(to), (QStringList{"1", "5", "b-2"}));
    // The exported records had Gurmukhi names, so "data 1" can only come from the lookup: the ids
    // in the file decide which records are taken, not the text stored beside them.
    QCOMPARE(namesOf(to), (QStringList{"data 1", "data 5", "data b-2"}));
  }

  void badImportIsRefused_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    const QString noList =
        QStringLiteral("The list file holds no list: it needs a name and items with ids.");
    QTest::newRow("not JSON") << QByteArray("name: Asa") << "The list file is not JSON.";
    QTest::newRow("an array") << QByteArray("[{\"id\": \"1\"}]") << noList;
    QTest::newRow("no name") << QByteArray("{\"items\": []}") << noList;
    QTest::newRow("items not a list") << QByteArray("{\"name\": \"A\", \"items\": {}}") << noList;
    QTest::newRow("an item without id")
        << QByteArray("{\"name\": \"A\", \"items\": [{\"ang\": \"1\"}]}") << noList;
    // A key that is not known makes the whole file invalid; it is not skipped silently.
    QTest::newRow("an item of unknown keys")
        << QByteArray("{\"name\": \"A\", \"items\": [{\"id\": \"1\", \"colour\": \"red\"}]}")
        << noList;
    // The first id is known and the second is not. One bad id is enough to refuse everything, and
    // no shorter list is made from the rest.
    QTest::newRow("unknown line id")
        << QByteArray("{\"name\": \"A\", \"items\": [{\"id\": \"1\"}, {\"id\": \"77\"}]}")
        << "The list file names a line not in the data: 77.";
    QTest::newRow("unknown composition")
        << QByteArray("{\"name\": \"A\", \"items\": [{\"id\": \"b-999\"}]}")
        << "The list file names a line not in the data: b-999.";
    // The 26 bytes of text are a valid list, and JSON allows blanks after it. Adding
    // kMaxImportBytes of them takes the file 26 bytes over the limit, so size is the only ground
    // for refusing it.
    QByteArray big("{\"name\": \"A\", \"items\": []}");
    big.append(QByteArray(PreparedLists::kMaxImportBytes, ' '));
    QTest::newRow("too big") << big << "The list file is too big (over 256 KB).";
  }

  // A bad file changes nothing: neither the lists nor their kept file.
  void badImportIsRefused() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QTemporaryDir folder;
    const QString kept = folder.filePath(QStringLiteral("lists.json"));
    const QString file = folder.filePath(QStringLiteral("import.json"));
    writeFile(file, bytes);
    PreparedLists lists;
    lists.keepIn(kept);
    fillTwoLists(lists);
    // Read after the lists are filled, so it is the state that the refused import must leave byte
    // for byte.
    const QByteArray keptBefore = readFile(kept);
    QSignalSpy changed(&lists, &PreparedLists::changed);
    QCOMPARE(lists.importFrom(file, known), message);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(lists.names(), (QStringList{"Asa", "Evening"}));
    QCOMPARE(idsOf(lists), (QStringList{"1", "5", "b-2"}));
    QCOMPARE(readFile(kept), keptBefore);
  }
};

std::unique_ptr<QObject> makePreparedListsTest() {
  return std::make_unique<PreparedListsTest>();
}

#include "PreparedListsTest.moc"
