/*
 * Pins down how PageViewModel holds a search: its text, keyboard language, checkbox choice,
 * history list and the stepping of a number typed as the query. The table-driven tests pair a
 * _data slot that adds rows with a slot of the same base name that runs once per row. Several
 * tables carry the expected number of changed signals beside the expected values, which tells a
 * call that was refused from one that succeeded without altering anything.
 */
#include <QRegularExpression>

#include "ModelTestSupport.h"
#include "tests.h"
#include "view_model/PageViewModel.h"

namespace {

// Key names and value types have to match the model's own maps, since variant maps compare equal
// by content. Titles come in as char pointers and become QString here.
QVariantList optionList(std::initializer_list<std::tuple<int, bool, const char*>> items) {
  QVariantList list;
  for (const auto& [id, value, title] : items) {
    list.append(QVariantMap{{"id", id}, {"value", value}, {"title", QString(title)}});
  }
  return list;
}

}  // namespace

// Qt Test finds its tests through the meta-object, so a new test must be a private slot, and its
// table a slot of the same name plus _data.
class SearchStateTest : public QObject {
  Q_OBJECT

 private slots:
  void initialValues() {
    const PageViewModel model;
    // Id 1 starts chosen in both lists but stands for different options: "First Letter (Start)" in
    // checkBoxList, "Full Word(s)" in engCheckBoxList. The two selected ids can't be used for each
    // other.
    checkFields(model,
                {{"textController", QString()},
                 {"searchText", QString()},
                 {"keyboardLang", QVariant::fromValue(PageViewModel::Punjabi)},
                 {"selectedCheckBox", 1},
                 {"engSelectedCheckBox", 1},
                 {"historyList", QVariantList()},
                 {"engCheckBoxList",
                  optionList({{1, true, "Full Word(s)"}, {2, false, "First Letter (Anywhere)"}})},
                 {"checkBoxList", optionList({{1, true, "First Letter (Start)"},
                                              {2, false, "First Letter (Anywhere)"},
                                              {3, false, "Full Word(s)"}})},
                 {"punjabiDigits", QStringList{"੦", "੧", "੨", "੩", "੪", "੫", "੬", "੭", "੮", "੯"}},
                 {"englishDigits", QStringList{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}}});
  }

  void operations_data() {
    addOperationColumns<PageViewModel>();
    QTest::newRow("setTextController")
        << Operation<PageViewModel>([](auto& m) { m.setTextController("ਸਕ"); })
        << QVariantMap{{"textController", "ਸਕ"}, {"searchText", ""}} << 1;
    QTest::newRow("Search") << Operation<PageViewModel>([](auto& m) { m.Search("ਸਕ"); })
                            << QVariantMap{{"searchText", "ਸਕ"}, {"textController", ""}} << 1;
    QTest::newRow("setKeyboardLang English")
        << Operation<PageViewModel>([](auto& m) { m.setKeyboardLang(PageViewModel::English); })
        << QVariantMap{{"keyboardLang", QVariant::fromValue(PageViewModel::English)}} << 1;
    // The argument is a zero-based position, the stored choice a one-based id: position 2 gives 3.
    QTest::newRow("CheckBoxSelect Full Word(s)")
        << Operation<PageViewModel>([](auto& m) { m.CheckBoxSelect(true, 2); })
        << QVariantMap{{"selectedCheckBox", 3}} << 1;
    QTest::newRow("engCheckboxSelect First Letter")
        << Operation<PageViewModel>([](auto& m) { m.engCheckboxSelect(true, 1); })
        << QVariantMap{{"engSelectedCheckBox", 2}} << 1;
    // Positions run from 0 to 2, so 3 is ignored: id 1 stays chosen and no signal goes out.
    QTest::newRow("CheckBoxSelect outside the list")
        << Operation<PageViewModel>([](auto& m) { m.CheckBoxSelect(true, 3); })
        << QVariantMap{{"selectedCheckBox", 1}} << 0;
    QTest::newRow("clearHistory") << Operation<PageViewModel>([](auto& m) {
      m.setHistoryAng(lineRecord("1", "1"));
      m.setHistoryAng(lineRecord("2", "1"));
      m.clearHistory();
    }) << QVariantMap{{"historyList", QVariantList()}}
                                  << 3;
  }
  void operations() { runOperationRow<PageViewModel>(); }

  void selectionLeavesOneChosen_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QVariantList>("flags");
    QTest::newRow("first") << 0 << QVariantList{true, false, false};
    QTest::newRow("second") << 1 << QVariantList{false, true, false};
    QTest::newRow("third") << 2 << QVariantList{false, false, true};
  }
  void selectionLeavesOneChosen() {
    QFETCH(int, index);
    QFETCH(QVariantList, flags);
    PageViewModel model;
    // Choosing the last option first moves the model off its starting state, so the "first" row
    // can't pass on the defaults. In the "third" row the same option is chosen twice and must stay
    // chosen.
    model.CheckBoxSelect(true, 2);
    model.CheckBoxSelect(true, index);
    QCOMPARE(chosenFlags(model.checkBoxList()), flags);
    QCOMPARE(model.selectedCheckBox(), index + 1);
  }

  void historyKeepsOneEntryPerId_data() {
    QTest::addColumn<QVariantList>("added");  // ids; a null entry adds a record without "id"
    QTest::addColumn<QVariantList>("kept");
    QTest::newRow("same line twice") << QVariantList{"7", "7"} << QVariantList{"7"};
    QTest::newRow("two lines") << QVariantList{"7", "8"} << QVariantList{"7", "8"};
    QTest::newRow("known line does not move")
        << QVariantList{"7", "8", "7"} << QVariantList{"7", "8"};
    QTest::newRow("bani twice") << QVariantList{"b-10", "b-10"} << QVariantList{"b-10"};
    // Missing ids count as equal to each other, so the two records collapse into one.
    QTest::newRow("two records without id") << QVariantList{kNull, kNull} << QVariantList{kNull};
    QTest::newRow("ids compared exactly") << QVariantList{"7", "07"} << QVariantList{"7", "07"};
  }
  void historyKeepsOneEntryPerId() {
    QFETCH(QVariantList, added);
    QFETCH(QVariantList, kept);
    PageViewModel model;
    QSignalSpy spy(&model, &PageViewModel::changed);
    for (const QVariant& id : added) {
      model.setHistoryAng(id.isNull() ? lineRecord(std::nullopt, "1")
                                      : lineRecord(id.toString().toStdString(), "1"));
    }
    // A duplicate still sends the signal: adding 7, 8, 7 gives three signals but two entries.
    QCOMPARE(spy.count(), added.size());
    QCOMPARE(fieldOf(model.historyList(), "id"), kept);
  }

  void angStepping_data() {
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("notifications");
    QTest::newRow("increase 1430") << "increasenumber"
                                   << "1430"
                                   << "1431" << 1;
    QTest::newRow("decrease 2") << "decreasenumber"
                                << "2"
                                << "1" << 1;
    // At 1 the number stays put, yet the call counts as a success with one signal, unlike the
    // failing rows with 0.
    QTest::newRow("decrease 1 stays") << "decreasenumber"
                                      << "1"
                                      << "1" << 1;
    QTest::newRow("increase empty fails") << "increasenumber"
                                          << ""
                                          << "" << 0;
    QTest::newRow("decrease empty fails") << "decreasenumber"
                                          << ""
                                          << "" << 0;
    QTest::newRow("increase Gurmukhi word fails") << "increasenumber"
                                                  << "ਸਤਿ"
                                                  << "ਸਤਿ" << 0;
    QTest::newRow("increase 12a fails") << "increasenumber"
                                        << "12a"
                                        << "12a" << 0;
    // These steps read and write Gurmukhi digits. Going from 9 to 10 adds a digit, and going back
    // drops it without leaving a leading zero.
    QTest::newRow("Gurmukhi increase 9") << "increasePunjabiNumber"
                                         << "੯"
                                         << "੧੦" << 1;
    QTest::newRow("Gurmukhi increase 1430") << "increasePunjabiNumber"
                                            << "੧੪੩੦"
                                            << "੧੪੩੧" << 1;
    QTest::newRow("Gurmukhi decrease 10") << "decreasePunjabiNumber"
                                          << "੧੦"
                                          << "੯" << 1;
    QTest::newRow("Gurmukhi decrease 1 stays") << "decreasePunjabiNumber"
                                               << "੧"
                                               << "੧" << 1;
    QTest::newRow("Gurmukhi increase empty fails") << "increasePunjabiNumber"
                                                   << ""
                                                   << "" << 0;
    QTest::newRow("Gurmukhi decrease word fails") << "decreasePunjabiNumber"
                                                  << "ਸਤਿ"
                                                  << "ਸਤਿ" << 0;
  }
  void angStepping() {
    QFETCH(QString, operation);
    QFETCH(QString, query);
    QFETCH(QString, result);
    QFETCH(int, notifications);
    PageViewModel model;
    model.Search(query);
    model.setTextController(query);
    // The spy starts after Search and setTextController, whose own signals would otherwise be
    // counted.
    QSignalSpy spy(&model, &PageViewModel::changed);
    // No signal means the query couldn't be read as a number. ignoreMessage also fails the test
    // when the warning never comes, so it must be set up for these rows alone.
    if (notifications == 0) {
      QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not a whole number"));
    }
    // The operation is called by name, so it must stay invokable without arguments. An unknown
    // name makes invokeMethod return false.
    QVERIFY(QMetaObject::invokeMethod(&model, operation.toLatin1().constData()));
    QCOMPARE(spy.count(), notifications);
    // A step writes its result to both texts with one signal; a failed step leaves both as they
    // were.
    QCOMPARE(model.searchText(), result);
    QCOMPARE(model.textController(), result);
  }

  void baniEntryHoldsTheBani() {
    const PageViewModel model;
    const AngDataRef entry = model.makeBaniEntry(10, "ਅਨੰਦੁ ਸਾਹਿਬ", "anand");
    // The number 10 becomes "b-10" for both id and ang, which keeps a bani apart from a line with
    // the plain id "10".
    QCOMPARE(entry.id(), "b-10");
    QCOMPARE(entry.ang(), "b-10");
    QCOMPARE(entry.name(), "ਅਨੰਦੁ ਸਾਹਿਬ");
    QCOMPARE(entry.english(), "anand");
    for (const QVariant& empty : {entry.line(), entry.firstLetters(), entry.pageType(),
                                  entry.roman(), entry.punjabi(), entry.ang_punjabi()}) {
      QCOMPARE(empty, "");
    }
    QCOMPARE(entry.french(), kNull);
  }

  void baniLineReplacesTheEntryWithoutNotifying() {
    PageViewModel model;
    const AngDataRef entry = model.makeBaniEntry(10, "ਅਨੰਦੁ ਸਾਹਿਬ", "anand");
    model.setHistoryAng(lineRecord("5", "1"));
    model.setHistoryAng(entry);
    QSignalSpy spy(&model, &PageViewModel::changed);
    model.setBaniHistoryLine("anand", "12");
    model.setBaniHistoryLine("japji", "3");
    QCOMPARE(spy.count(), 0);
    QCOMPARE(fieldOf(model.historyList(), "line"), (QVariantList{kNull, "12"}));
    QCOMPARE(fieldOf(model.historyList(), "id"), (QVariantList{"5", "b-10"}));
    // The record taken before the update still has an empty line, so the model lists a changed
    // copy rather than writing into a record that others may hold.
    QCOMPARE(entry.line(), "");
  }
};

std::unique_ptr<QObject> makeSearchStateTest() {
  return std::make_unique<SearchStateTest>();
}

#include "SearchStateTest.moc"
