/*
 * Checks the display state behind the slides: font sizes, panel heights, visibility flags, slider
 * values, switches and the translation language, spread over page2viewModel, MyModel and
 * DropdownModel. The tables hold a lambda to run on a model, the fields expected afterwards and
 * the number of changed signals. The translation rows use a model that a factory has first told
 * which fields have text. A signal doesn't prove that a value changed: sliders and refused
 * languages notify even when the state stays the same, while presses past a limit are silent.
 */
#include "ModelTestSupport.h"
#include "tests.h"
#include "view_model/DropdownModel.h"
#include "view_model/MyModel.h"
#include "view_model/page2viewModel.h"

class SlideSettingsTest : public QObject {
  Q_OBJECT

 private slots:
  void initialValues() {
    // The rows of slideOperations count from these sizes. Gurbani, translation, Punjabi and roman
    // text each have a normal and a quick size, and presses keep the gap between the two: 24 and
    // 38 for Gurbani, a gap of 14.
    checkFields(page2viewModel(), {{"lineNo", 0},
                                   {"quickToolsHeight", 25.0},
                                   {"quickToolsExpanded", false},
                                   {"announcementFontSize", 25.0},
                                   {"gurbaniFontSize", 24.0},
                                   {"quickGurbaniFontSize", 38.0},
                                   {"translationFontSize", 17.0},
                                   {"quickTranslationFontSize", 22.0},
                                   {"punjabiFontSize", 17.0},
                                   {"quickPunjabiFontSize", 27.0},
                                   {"romanFontSize", 17.0},
                                   {"quickRomanFontSize", 26.0},
                                   {"nextLineVisible", false},
                                   {"slideLines", kNull},
                                   {"announcementText", QString()},
                                   {"translationVisible", true},
                                   {"punjabiVisible", true},
                                   {"romanVisible", true}});
    // These slider values agree with the starting font sizes above through the offsets that
    // slideOperations shows: 9 + 15 = 24, 5 + 12 = 17, 4 + 13 = 17 and 7 + 18 = 25. Changing a
    // start on one side alone breaks that match.
    checkFields(MyModel(), {{"toolsHidden", false},
                            {"value1", 9.0},
                            {"value2", 5.0},
                            {"value3", 4.0},
                            {"value4", 4.0},
                            {"value5", 7.0},
                            {"textAlignLeft", false},
                            {"backgroundImage", "assets/images/white.jpg"}});
    const DropdownModel dropdown;
    // The five choices at the end start as null, which differs from an empty text. The translation
    // field already names english before any language is chosen.
    checkFields(dropdown,
                {{"autoValue", 10.0},
                 {"vishraamPanelHeight", 50.0},
                 {"autoPlayPanelHeight", 50.0},
                 {"vishraamPanelOpen", false},
                 {"autoPlayPanelOpen", false},
                 {"baniLengthList", QStringList{"Short", "Medium", "Long", "Extra Long"}},
                 {"vishraamOptionList",
                  QStringList{"Gradient Background", "Colored Word", "Gradient BackGround"}},
                 {"languageList", QStringList{"English", "Spanish", "French", "Gujarati", "Arabic",
                                              "Odia", "Telugu"}},
                 // Nothing is marked before the data tells which translations it holds.
                 {"languageTitles", QStringList{"English", "Spanish", "French", "Gujarati",
                                                "Arabic", "Odia", "Telugu"}},
                 {"translationField", "english"},
                 {"transliterationList", QStringList{"English", "Devnagari"}},
                 {"vishraamSourceList", QStringList{"STTM 2", "iGurbani", "bani DB Living"}},
                 {"selectedLiteration", kNull},
                 {"selectedItem", kNull},
                 {"visOption", kNull},
                 {"visSource", kNull},
                 {"selectedLang", kNull}});
    // The switches are looked up by name at run time, so renaming one means changing its string
    // here too; the compiler won't point it out.
    for (const char* flag : {"autoSwitch", "leftSwitch", "alignSwitch", "collectSwitch",
                             "quickSwitch", "shortcutSwitch", "liveSwitch", "limitsSwitch"}) {
      QCOMPARE(dropdown.property(flag), false);
    }
    // The parentheses around the list keep its commas from splitting the arguments of the QCOMPARE
    // macro.
    QCOMPARE(chosenFlags(dropdown.settingsSectionList()), (QVariantList{true, false, false}));
  }

  void slideOperations_data() {
    // Values streamed into a row must follow the order and types of the columns: operation,
    // expected fields, signal count.
    addOperationColumns<page2viewModel>();
    using Op = Operation<page2viewModel>;
    // Each press moves the normal and the quick size by 1 and sends one signal for the pair: 24 +
    // 3 = 27 and 38 + 3 = 41.
    QTest::newRow("three Gurbani +") << Op([](auto& m) {
      for (int i = 0; i < 3; ++i) m.gurbanincrement();
    }) << QVariantMap{{"gurbaniFontSize", 27.0}, {"quickGurbaniFontSize", 41.0}}
                                     << 3;
    QTest::newRow("Gurbani -") << Op([](auto& m) {
      m.gurbanidecrement();
    }) << QVariantMap{{"gurbaniFontSize", 23.0}, {"quickGurbaniFontSize", 37.0}}
                               << 1;
    QTest::newRow("translation +")
        << Op([](auto& m) { m.engIncrement(); })
        << QVariantMap{{"translationFontSize", 18.0}, {"quickTranslationFontSize", 23.0}} << 1;
    QTest::newRow("translation -")
        << Op([](auto& m) { m.engDecrement(); })
        << QVariantMap{{"translationFontSize", 16.0}, {"quickTranslationFontSize", 21.0}} << 1;
    QTest::newRow("Punjabi +") << Op([](auto& m) {
      m.punjIncrement();
    }) << QVariantMap{{"punjabiFontSize", 18.0}, {"quickPunjabiFontSize", 28.0}}
                               << 1;
    QTest::newRow("Punjabi -") << Op([](auto& m) {
      m.punjDecrement();
    }) << QVariantMap{{"punjabiFontSize", 16.0}, {"quickPunjabiFontSize", 26.0}}
                               << 1;
    QTest::newRow("roman +") << Op([](auto& m) { m.romanIncrement(); })
                             << QVariantMap{{"romanFontSize", 18.0}, {"quickRomanFontSize", 27.0}}
                             << 1;
    QTest::newRow("roman -") << Op([](auto& m) { m.romanDecrement(); })
                             << QVariantMap{{"romanFontSize", 16.0}, {"quickRomanFontSize", 25.0}}
                             << 1;
    // From 24, twelve presses reach the floor of 12. The other 28 change nothing and send no
    // signal. The quick size halts at the same moment, at 38 - 12 = 26, instead of running on
    // alone.
    QTest::newRow("- stops at the floor") << Op([](auto& m) {
      for (int i = 0; i < 40; ++i) m.gurbanidecrement();
    }) << QVariantMap{{"gurbaniFontSize", 12.0}, {"quickGurbaniFontSize", 26.0}}
                                          << 12;
    // From 17, 27 presses reach the ceiling of 44 and the other 53 are silent. The quick size ends
    // at 26 + 27 = 53, so the ceiling of 44 applies to the normal size and not to the quick one.
    QTest::newRow("+ stops at the ceiling") << Op([](auto& m) {
      for (int i = 0; i < 80; ++i) m.romanIncrement();
    }) << QVariantMap{{"romanFontSize", 44.0}, {"quickRomanFontSize", 53.0}}
                                            << 27;
    // A slider sets the size outright as its value plus an offset, 15 for Gurbani: 12 + 15 = 27,
    // whatever the press before it did. The quick size keeps that press (38 + 1 = 39) and doesn't
    // follow the slider.
    QTest::newRow("Gurbani slider after presses") << Op([](auto& m) {
      m.gurbanincrement();
      m.incrementBaniFont(12);
    }) << QVariantMap{{"gurbaniFontSize", 27.0}, {"quickGurbaniFontSize", 39.0}}
                                                  << 2;
    // The decrement method uses the same formula and takes nothing off the current size: 3 + 15 =
    // 18.
    QTest::newRow("Gurbani slider down") << Op([](auto& m) { m.decrementBaniFont(3); })
                                         << QVariantMap{{"gurbaniFontSize", 18.0}} << 1;
    // The offset here is 12: 5 + 12 = 17. That is also the starting size, and the signal still
    // goes out, so a slider notifies even when the size stays the same.
    QTest::newRow("translation slider") << Op([](auto& m) { m.incrementEngFont(5); })
                                        << QVariantMap{{"translationFontSize", 17.0}} << 1;
    QTest::newRow("translation slider down") << Op([](auto& m) { m.decrementEngFont(2); })
                                             << QVariantMap{{"translationFontSize", 14.0}} << 1;
    // The roman offset is 13: 6 + 13 = 19 here and 1 + 13 = 14 in the next row.
    QTest::newRow("roman slider") << Op([](auto& m) { m.incrementRomanFont(6); })
                                  << QVariantMap{{"romanFontSize", 19.0}} << 1;
    QTest::newRow("roman slider down") << Op([](auto& m) { m.decrementRomanFont(1); })
                                       << QVariantMap{{"romanFontSize", 14.0}} << 1;
    // The teeka sliders act on punjabiFontSize, also with an offset of 13: 4 + 13 = 17, and a
    // slider at 0 still leaves a size of 13.
    QTest::newRow("teeka slider") << Op([](auto& m) { m.incrementPunjabiTikaFont(4); })
                                  << QVariantMap{{"punjabiFontSize", 17.0}} << 1;
    QTest::newRow("teeka slider down") << Op([](auto& m) { m.decrementPunjabiTikaFont(0); })
                                       << QVariantMap{{"punjabiFontSize", 13.0}} << 1;
    // The offset is 18: 7 + 18 = 25 here and 2.5 + 18 = 20.5 in the next row, so fractions are
    // kept and not rounded.
    QTest::newRow("announcement slider") << Op([](auto& m) { m.incrementAnnouncementFont(7); })
                                         << QVariantMap{{"announcementFontSize", 25.0}} << 1;
    QTest::newRow("announcement slider down")
        << Op([](auto& m) { m.decrementAnnouncementFont(2.5); })
        << QVariantMap{{"announcementFontSize", 20.5}} << 1;
    QTest::newRow("rows hidden") << Op([](auto& m) {
      m.setTranslationVisible(false);
      m.setpunjabiVisible(false);
      m.setromanVisible(false);
    })
                                 << QVariantMap{{"translationVisible", false},
                                                {"punjabiVisible", false},
                                                {"romanVisible", false}}
                                 << 3;
    QTest::newRow("quick tools open at the window height")
        << Op([](auto& m) { m.setQuickTools(true, 800); })
        << QVariantMap{{"quickToolsExpanded", true}, {"quickToolsHeight", 800.0}} << 1;
    // The model starts closed with a height of 25, so ending at 30 shows that closing also takes
    // the height from the caller.
    QTest::newRow("quick tools close")
        << Op([](auto& m) { m.setQuickTools(false, 30); })
        << QVariantMap{{"quickToolsExpanded", false}, {"quickToolsHeight", 30.0}} << 1;
    QTest::newRow("setLineNo") << Op([](auto& m) { m.setLineNo(312); })
                               << QVariantMap{{"lineNo", 312}} << 1;
    // The two signals come from setLineNo and clearLineNo. Assigning slideLines between them adds
    // none.
    QTest::newRow("clearLineNo keeps slideLines") << Op([](auto& m) {
      m.setLineNo(312);
      m.setProperty("slideLines", QVariantList{QVariant::fromValue(lineRecord("312", "3"))});
      m.clearLineNo();
    }) << QVariantMap{{"lineNo", 0}} << 2;
    QTest::newRow("announcement") << Op([](auto& m) { m.setAnnouncementText("ਵਾਹਿਗੁਰੂ"); })
                                  << QVariantMap{{"announcementText", "ਵਾਹਿਗੁਰੂ"}} << 1;
    QTest::newRow("setNextLineVisible") << Op([](auto& m) { m.setNextLineVisible(true); })
                                        << QVariantMap{{"nextLineVisible", true}} << 1;
    // Writing this property sends no changed signal, so whoever listens for it learns of new lines
    // only through some other call that notifies.
    QTest::newRow("slideLines assigned directly") << Op([](auto& m) {
      m.setProperty("slideLines", QVariantList{QVariant::fromValue(lineRecord("1", "1"))});
    }) << QVariantMap{} << 0;
  }
  void slideOperations() { runOperationRow<page2viewModel>(); }

  void sliderModelOperations_data() {
    addOperationColumns<MyModel>();
    using Op = Operation<MyModel>;
    QTest::newRow("doTools") << Op([](auto& m) { m.doTools(true); })
                             << QVariantMap{{"toolsHidden", true}} << 1;
    // Slider values are stored as passed, with 0 and fractions accepted. The offsets come in on
    // the page2viewModel side, when a value is turned into a font size.
    QTest::newRow("dovalue1..5") << Op([](auto& m) {
      m.dovalue1(12);
      m.dovalue2(1.5);
      m.dovalue3(0);
      m.dovalue4(8);
      m.dovalue5(3);
    })
                                 << QVariantMap{{"value1", 12.0},
                                                {"value2", 1.5},
                                                {"value3", 0.0},
                                                {"value4", 8.0},
                                                {"value5", 3.0}}
                                 << 5;
    QTest::newRow("doTextalign") << Op([](auto& m) { m.doTextalign(true); })
                                 << QVariantMap{{"textAlignLeft", true}} << 1;
    // Despite its general name, doSomething is the setter for the background image path.
    QTest::newRow("doSomething") << Op([](auto& m) { m.doSomething("assets/images/5.jpg"); })
                                 << QVariantMap{{"backgroundImage", "assets/images/5.jpg"}} << 1;
  }
  void sliderModelOperations() { runOperationRow<MyModel>(); }

  void dropdownOperations_data() {
    addOperationColumns<DropdownModel>();
    using Op = Operation<DropdownModel>;
    QTest::newRow("autovalue") << Op([](auto& m) { m.autovalue(4.5); })
                               << QVariantMap{{"autoValue", 4.5}} << 1;
    // On DropdownModel, setQuickTools drives the vishraam panel and setQuickTools1 the auto play
    // panel. The setQuickTools of page2viewModel works on different fields.
    QTest::newRow("vishraam panel opens at 170")
        << Op([](auto& m) { m.setQuickTools(true, 170); })
        << QVariantMap{{"vishraamPanelOpen", true}, {"vishraamPanelHeight", 170.0}} << 1;
    // Dividing 800.0 rather than 800 keeps the fraction, about 133.33. The same expression on both
    // sides yields the same double, so the values can be compared exactly.
    QTest::newRow("auto play panel opens at a sixth of the window")
        << Op([](auto& m) { m.setQuickTools1(true, 800.0 / 6); })
        << QVariantMap{{"autoPlayPanelOpen", true}, {"autoPlayPanelHeight", 800.0 / 6}} << 1;
    QTest::newRow("auto play panel closes at 50") << Op([](auto& m) {
      m.setQuickTools1(true, 120);
      m.setQuickTools1(false, 50);
    }) << QVariantMap{{"autoPlayPanelOpen", false}, {"autoPlayPanelHeight", 50.0}}
                                                  << 2;
    // The switches are turned on one after another on the same model, so finding them all on at
    // the end shows that none turns another off.
    QTest::newRow("switches") << Op([](auto& m) {
      m.doautoswitch(true);
      m.doleftswitch(true);
      m.doalignswitch(true);
      m.docollect(true);
      m.doquickswitch(true);
      m.doshortcutswitch(true);
      m.doliveswitch(true);
      m.dolimits(true);
    }) << QVariantMap{{"autoSwitch", true},    {"leftSwitch", true},  {"alignSwitch", true},
                      {"collectSwitch", true}, {"quickSwitch", true}, {"shortcutSwitch", true},
                      {"liveSwitch", true},    {"limitsSwitch", true}}
                              << 8;
    // French is accepted here because this model hasn't been told which fields hold text. The
    // translationLanguages rows refuse it once the model knows.
    QTest::newRow("choices") << Op([](auto& m) {
      m.doselectliteration("Devnagari");
      m.doselectedItem("Long");
      m.dovisOptions("Colored Word");
      m.dovisSource("iGurbani");
      m.doselectedlang("French");
    })
                             << QVariantMap{{"selectedLiteration", "Devnagari"},
                                            {"selectedItem", "Long"},
                                            {"visOption", "Colored Word"},
                                            {"visSource", "iGurbani"},
                                            {"selectedLang", "French"}}
                             << 5;
    // Sections run from 0 to 2, so 3 is dropped without a signal, whereas a refused language does
    // send one.
    QTest::newRow("navTextSelect outside the list")
        << Op([](auto& m) { m.navTextSelect(3); }) << QVariantMap{} << 0;
  }
  void dropdownOperations() { runOperationRow<DropdownModel>(); }

  // On data that holds English and Spanish translations only.
  void translationLanguages_data() {
    addOperationColumns<DropdownModel>();
    using Op = Operation<DropdownModel>;
    // The empty operation looks at what the factory's setFieldsWithText left behind: languages
    // other than English and Spanish get the suffix in their titles.
    QTest::newRow("languages without text are marked")
        << Op([](auto&) {})
        << QVariantMap{{"languageTitles",
                        QStringList{"English", "Spanish", "French (not in the data)",
                                    "Gujarati (not in the data)", "Arabic (not in the data)",
                                    "Odia (not in the data)", "Telugu (not in the data)"}}}
        << 0;
    QTest::newRow("Spanish") << Op([](auto& m) {
      m.doselectedlang("Spanish");
    }) << QVariantMap{{"selectedLang", "Spanish"}, {"translationField", "spanish"}}
                             << 1;
    // A refusal keeps the earlier choice and its field but still sends a signal, hence 2 for two
    // calls. Listeners thus get a cue to read the kept choice again.
    QTest::newRow("French is refused, Spanish stays") << Op([](auto& m) {
      m.doselectedlang("Spanish");
      m.doselectedlang("French");
    }) << QVariantMap{{"selectedLang", "Spanish"}, {"translationField", "spanish"}}
                                                      << 2;
    // With no earlier choice to keep, the selection stays null and the field stays at english.
    QTest::newRow("Telugu is refused before any choice")
        << Op([](auto& m) { m.doselectedlang("Telugu"); })
        << QVariantMap{{"selectedLang", kNull}, {"translationField", "english"}} << 1;
    // A text that isn't in the list is not refused: "Hindi" is stored as the choice, while the
    // field falls back to english.
    QTest::newRow("a text outside the list counts as English")
        << Op([](auto& m) { m.doselectedlang("Hindi"); })
        << QVariantMap{{"selectedLang", "Hindi"}, {"translationField", "english"}} << 1;
    // The model already holds this set from the factory, so passing it again is no change and
    // sends no signal.
    QTest::newRow("the same fields again") << Op([](auto& m) {
      m.setFieldsWithText({"english", "spanish"});
    }) << QVariantMap{} << 0;
  }
  void translationLanguages() {
    // The factory must set the fields before the row's operation runs, because refusals and marked
    // titles depend on them. The expected counts cover the operation alone.
    runOperationRow<DropdownModel>([] {
      auto model = std::make_unique<DropdownModel>();
      model->setFieldsWithText({"english", "spanish"});
      return model;
    });
  }

  void navTextSelectLeavesOneSection() {
    DropdownModel model;
    QSignalSpy spy(&model, &DropdownModel::changed);
    // Section 0 starts chosen, so this call has to clear one flag and set another within a single
    // signal.
    model.navTextSelect(2);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(chosenFlags(model.settingsSectionList()), (QVariantList{false, false, true}));
    QCOMPARE(model.settingsSectionList().at(2).toMap().value("title"), "App Settings");
  }
};

// The class is defined only in this source file, so callers receive it as a plain QObject, which
// they own.
std::unique_ptr<QObject> makeSlideSettingsTest() {
  return std::make_unique<SlideSettingsTest>();
}

#include "SlideSettingsTest.moc"
