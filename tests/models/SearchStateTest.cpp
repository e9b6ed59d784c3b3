/*
 * Checks how SearchState starts out, how its setters, mode choices, history and number stepping
 * change it, and when it signals a change. Methods ending in _data fill a table, and Qt Test then
 * runs the method of the same name without that ending once for each row, which QFETCH reads by
 * column name. The test bodies written out here build their own model, so no state passes from row
 * to row. Where signals are counted, the spy is attached after any preparation, so that only the
 * calls under test are counted.
 */
#include <QRegularExpression>

#include "ModelTestSupport.h"
#include "app/search/SearchState.h"
#include "tests.h"

namespace {

// Builds the list of maps that the model's mode lists are compared with. Order counts, because
// lists are compared element by element, so the items must be given in the order the model offers
// them.
QVariantList optionList(std::initializer_list<std::tuple<int, bool, const char*>> items) {
  QVariantList list;
  for (const auto& [id, value, title] : items) {
    list.append(QVariantMap{{"id", id}, {"value", value}, {"title", QString(title)}});
  }
  return list;
}

}  // namespace

class SearchStateTest : public QObject {
  Q_OBJECT

 private slots:
  // The starting mode 1 is the id of the option whose value is true, not a position in the list:
  // ids run from 1, so the Gurmukhi list holds 1, 2 and 3 at indexes 0, 1 and 2.
  void initialValues() {
    const SearchState model;
    checkFields(model,
                {{"fieldText", QString()},
                 {"searchText", QString()},
                 {"keyboardLang", QVariant::fromValue(SearchState::Punjabi)},
                 {"gurmukhiMode", 1},
                 {"englishMode", 1},
                 {"historyList", QVariantList()},
                 {"englishModes",
                  optionList({{1, true, "Full Word(s)"}, {2, false, "First Letter (Anywhere)"}})},
                 {"gurmukhiModes", optionList({{1, true, "First Letter (Start)"},
                                               {2, false, "First Letter (Anywhere)"},
                                               {3, false, "Full Word(s)"}})},
                 {"punjabiDigits", QStringList{"੦", "੧", "੨", "੩", "੪", "੫", "੬", "੭", "੮", "੯"}},
                 {"englishDigits", QStringList{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}}});
  }

  // Each row gives a call, the fields expected after it and a number that goes with the changes
  // the call makes. Setting the field text must leave the search text empty, and searching must
  // leave the field text empty, so the two can't be merged into one value.
  void operations_data() {
    addOperationColumns<SearchState>();
    QTest::newRow("setFieldText") << Operation<SearchState>([](auto& m) { m.setFieldText("ਸਕ"); })
                                  << QVariantMap{{"fieldText", "ਸਕ"}, {"searchText", ""}} << 1;
    QTest::newRow("Search") << Operation<SearchState>([](auto& m) { m.searchFor("ਸਕ"); })
                            << QVariantMap{{"searchText", "ਸਕ"}, {"fieldText", ""}} << 1;
    QTest::newRow("setKeyboardLang English")
        << Operation<SearchState>([](auto& m) { m.setKeyboardLang(SearchState::English); })
        << QVariantMap{{"keyboardLang", QVariant::fromValue(SearchState::English)}} << 1;
    // The argument is an index and the resulting mode is an id: index 2 picks the third option,
    // whose id is 3.
    QTest::newRow("selectGurmukhiMode Full Word(s)")
        << Operation<SearchState>([](auto& m) { m.selectGurmukhiMode(true, 2); })
        << QVariantMap{{"gurmukhiMode", 3}} << 1;
    QTest::newRow("selectEnglishMode First Letter")
        << Operation<SearchState>([](auto& m) { m.selectEnglishMode(true, 1); })
        << QVariantMap{{"englishMode", 2}} << 1;
    // Index 3 is one past the last of the three options. The call must leave the mode at its
    // starting 1 and count as no change, hence the 0.
    QTest::newRow("selectGurmukhiMode outside the list")
        << Operation<SearchState>([](auto& m) { m.selectGurmukhiMode(true, 3); })
        << QVariantMap{{"gurmukhiMode", 1}} << 0;
    // The 3 comes from two additions and one clearing, all made inside the operation. Adding two
    // different ids first makes sure that there is something to clear.
    QTest::newRow("clearHistory") << Operation<SearchState>([](auto& m) {
      m.addToHistory(lineRecord("1", "1"));
      m.addToHistory(lineRecord("2", "1"));
      m.clearHistory();
    }) << QVariantMap{{"historyList", QVariantList()}}
                                  << 3;
  }
  void operations() { runOperationRow<SearchState>(); }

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
    SearchState model;
    // Choosing the third option first moves the model off its default, so the row for index 0 has
    // to bring the choice back from 3 to 1 and cannot pass on the starting state. For index 2 the
    // second call repeats the choice, which must stay set.
    model.selectGurmukhiMode(true, 2);
    model.selectGurmukhiMode(true, index);
    // The flags in the list and the separate mode value must agree: index 1 gives false, true,
    // false and mode 2.
    QCOMPARE(chosenFlags(model.gurmukhiModes()), flags);
    QCOMPARE(model.gurmukhiMode(), index + 1);
  }

  void historyKeepsOneEntryPerId_data() {
    QTest::addColumn<QVariantList>("added");  // ids; a null entry adds a record without "id"
    QTest::addColumn<QVariantList>("kept");
    QTest::newRow("same line twice") << QVariantList{"7", "7"} << QVariantList{"7"};
    QTest::newRow("two lines") << QVariantList{"7", "8"} << QVariantList{"7", "8"};
    // A repeated id keeps its first position instead of moving to the end, so 7, 8, 7 leaves 7, 8.
    QTest::newRow("known line does not move")
        << QVariantList{"7", "8", "7"} << QVariantList{"7", "8"};
    QTest::newRow("bani twice") << QVariantList{"b-10", "b-10"} << QVariantList{"b-10"};
    // A missing id counts as a value of its own here: the second record without one is taken for a
    // repeat of the first.
    QTest::newRow("two records without id") << QVariantList{kNull, kNull} << QVariantList{kNull};
    // Ids are text, not numbers, so 7 and 07 are two entries.
    QTest::newRow("ids compared exactly") << QVariantList{"7", "07"} << QVariantList{"7", "07"};
  }
  void historyKeepsOneEntryPerId() {
    QFETCH(QVariantList, added);
    QFETCH(QVariantList, kept);
    SearchState model;
    QSignalSpy spy(&model, &SearchState::changed);
    for (const QVariant& id : added) {
      // A null id has to become an absent one. Going through toString would give an empty string,
      // which is a different case from a record without an id.
      model.addToHistory(id.isNull() ? lineRecord(std::nullopt, "1")
                                     : lineRecord(id.toString().toStdString(), "1"));
    }
    // Every addition signals, even one that adds no entry: 7, 8, 7 gives three signals but two
    // kept entries.
    QCOMPARE(spy.count(), added.size());
    QCOMPARE(fieldOf(model.historyList(), "id"), kept);
  }

  void angStepping_data() {
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("notifications");
    QTest::newRow("increase 1430") << "incrementAngQuery"
                                   << "1430"
                                   << "1431" << 1;
    QTest::newRow("decrease 2") << "decrementAngQuery"
                                << "2"
                                << "1" << 1;
    // Stepping down stops at 1, yet the call still signals once. It differs in that from the
    // failing rows, which expect no signal.
    QTest::newRow("decrease 1 stays") << "decrementAngQuery"
                                      << "1"
                                      << "1" << 1;
    QTest::newRow("increase empty fails") << "incrementAngQuery"
                                          << ""
                                          << "" << 0;
    QTest::newRow("decrease empty fails") << "decrementAngQuery"
                                          << ""
                                          << "" << 0;
    QTest::newRow("increase Gurmukhi word fails") << "incrementAngQuery"
                                                  << "ਸਤਿ"
                                                  << "ਸਤਿ" << 0;
    QTest::newRow("increase 12a fails") << "incrementAngQuery"
                                        << "12a"
                                        << "12a" << 0;
    // Stepping up in Gurmukhi digits has to carry into a new digit, from 9 to 10, and give the
    // result in the same digits.
    QTest::newRow("Gurmukhi increase 9") << "incrementPunjabiAngQuery"
                                         << "੯"
                                         << "੧੦" << 1;
    QTest::newRow("Gurmukhi increase 1430") << "incrementPunjabiAngQuery"
                                            << "੧੪੩੦"
                                            << "੧੪੩੧" << 1;
    QTest::newRow("Gurmukhi decrease 10") << "decrementPunjabiAngQuery"
                                          << "੧੦"
                                          << "੯" << 1;
    QTest::newRow("Gurmukhi decrease 1 stays") << "decrementPunjabiAngQuery"
                                               << "੧"
                                               << "੧" << 1;
    QTest::newRow("Gurmukhi increase empty fails") << "incrementPunjabiAngQuery"
                                                   << ""
                                                   << "" << 0;
    QTest::newRow("Gurmukhi decrease word fails") << "decrementPunjabiAngQuery"
                                                  << "ਸਤਿ"
                                                  << "ਸਤਿ" << 0;
  }
  void angStepping() {
    QFETCH(QString, operation);
    QFETCH(QString, query);
    QFETCH(QString, result);
    QFETCH(int, notifications);
    SearchState model;
    // Both texts get the same start value, since both are checked afterwards. This comes before
    // the spy, as these two calls signal as well.
    model.searchFor(query);
    model.setFieldText(query);
    QSignalSpy spy(&model, &SearchState::changed);
    // Rows without a signal are the ones that fail on text that is not a whole number. The
    // expected warning must be announced before the call, and Qt Test fails the row if it never
    // arrives.
    if (notifications == 0) {
      QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not a whole number"));
    }
    // The operation is looked up by name at run time, so renaming the method in SearchState breaks
    // the row here and not at compile time: invokeMethod returns false for a name it cannot find.
    QVERIFY(QMetaObject::invokeMethod(&model, operation.toLatin1().constData()));
    QCOMPARE(spy.count(), notifications);
    QCOMPARE(model.searchText(), result);
    QCOMPARE(model.fieldText(), result);
  }

  void baniEntryHoldsTheBani() {
    const SearchState model;
    // The bani's number 10 becomes b-10, used both as id and as ang. The prefix keeps it apart
    // from a line whose id is plain 10.
    const LineRef entry = model.makeBaniEntry(10, "ਅਨੰਦੁ ਸਾਹਿਬ", "anand");
    QCOMPARE(entry.id(), "b-10");
    QCOMPARE(entry.ang(), "b-10");
    QCOMPARE(entry.name(), "ਅਨੰਦੁ ਸਾਹਿਬ");
    QCOMPARE(entry.english(), "anand");
    // Fields that a bani does not fill are empty strings, while french is null, so the two kinds
    // of emptiness must not be swapped.
    for (const QVariant& empty : {entry.line(), entry.firstLetters(), entry.pageType(),
                                  entry.roman(), entry.punjabi(), entry.ang_punjabi()}) {
      QCOMPARE(empty, "");
    }
    QCOMPARE(entry.french(), kNull);
  }

  void baniLineReplacesTheEntryWithoutNotifying() {
    SearchState model;
    const LineRef entry = model.makeBaniEntry(10, "ਅਨੰਦੁ ਸਾਹਿਬ", "anand");
    model.addToHistory(lineRecord("5", "1"));
    model.addToHistory(entry);
    QSignalSpy spy(&model, &SearchState::changed);
    // The entry is found by its english name, anand. The second call names a bani that is not in
    // the history and must change nothing, so the list still holds two entries in the same order.
    model.setBaniHistoryLine("anand", "12");
    model.setBaniHistoryLine("japji", "3");
    QCOMPARE(spy.count(), 0);
    QCOMPARE(fieldOf(model.historyList(), "line"), (QVariantList{kNull, "12"}));
    QCOMPARE(fieldOf(model.historyList(), "id"), (QVariantList{"5", "b-10"}));
    // The entry held here keeps its empty line although the history now shows 12: the history gets
    // a new entry in place of the old one, and records already handed out do not change.
    QCOMPARE(entry.line(), "");
  }
};

// The class has no header, so this function is how other code gets the test, as a plain QObject.
// The moc include at the end is needed because Q_OBJECT stands in a source file.
std::unique_ptr<QObject> makeSearchStateTest() {
  return std::make_unique<SearchStateTest>();
}

#include "SearchStateTest.moc"
