/*
 * Pins down the starting values of SlideContent, SlideLook and Preferences, and what their
 * operations change. The bulk is table driven: a _data slot builds rows out of an operation, the
 * fields expected after it and a number of changes, and the slot of the same name hands the
 * current row to runOperationRow for one model type. The expected sizes are steps away from the
 * defaults checked in initialValues(), so a changed default means working out those rows again.
 * Rows on translation languages start from a Preferences that was already told which fields hold
 * text, while the other Preferences rows start without that knowledge.
 */
#include "ModelTestSupport.h"
#include "app/settings/Preferences.h"
#include "app/slide/SlideContent.h"
#include "app/slide/SlideLook.h"
#include "tests.h"

// Qt Test runs the private slots as tests and fills a test's table from the slot with the same
// name plus _data, so the two names have to change together.
class SlideSettingsTest : public QObject {
  Q_OBJECT

 private slots:
  // Fields are looked up by their property names, so renaming a property breaks this test even
  // when the value stays the same.
  void initialValues() {
    // The slider positions and font sizes have to agree, in the order Gurbani, translation,
    // transliteration, teeka, announcement. Each size is its position plus a fixed base: 13 + 15 =
    // 28, 5 + 12 = 17, 4 + 13 = 17, 4 + 13 = 17 and 7 + 18 = 25. Changing one default without the
    // other would make the size jump at the first touch of the slider.
    checkFields(SlideContent(), {{"lineNo", 0},
                                 {"quickToolsHeight", 25.0},
                                 {"quickToolsExpanded", false},
                                 {"announcementFontSize", 25.0},
                                 {"gurbaniFontSize", 28.0},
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
                                 {"romanVisible", true},
                                 {"sliderPositions", QVariantList{13.0, 5.0, 4.0, 4.0, 7.0}}});
    checkFields(SlideLook(), {{"quickToolsShown", true},
                              {"textAlignLeft", false},
                              {"backgroundImage", "assets/images/white.jpg"}});
    // Nothing has been said here about which translations hold text, so the language titles equal
    // the plain language list and the translation field falls back to English.
    const Preferences preferences;
    checkFields(
        preferences,
        {{"autoPlayDelay", 10.0},
         {"vishraamPanelHeight", 50.0},
         {"autoPlayPanelHeight", 50.0},
         {"vishraamPanelOpen", false},
         {"autoPlayPanelOpen", false},
         {"vishraamOptionList",
          QStringList{"Gradient Background", "Colored Word", "Gradient BackGround"}},
         {"languageList",
          QStringList{"English", "Spanish", "French", "Gujarati", "Arabic", "Odia", "Telugu"}},
         // Nothing is marked before the data tells which translations it holds.
         {"languageTitles",
          QStringList{"English", "Spanish", "French", "Gujarati", "Arabic", "Odia", "Telugu"}},
         {"translationField", "english"},
         {"transliterationList", QStringList{"English", "Devnagari", "Shahmukhi"}},
         {"vishraamSourceList", QStringList{"Shabad OS", "STTM 2", "iGurbani", "bani DB Living"}},
         {"chosenTransliteration", kNull},
         {"chosenVishraamOption", kNull},
         {"chosenVishraamSource", kNull},
         {"chosenLanguage", kNull}});
    // These switches start off; limitChangelog is checked apart from them because it starts on.
    for (const char* flag :
         {"autoPlayOn", "vishraamsShown", "collectStatistics", "liveFeedFiles"}) {
      QCOMPARE(preferences.property(flag), false);
    }
    // An operator is shown what's new once per version unless they ask for it at every start.
    QCOMPARE(preferences.property("limitChangelog"), true);
    // One flag per settings section: there are three, and the first is the one open at the start.
    QCOMPARE(chosenFlags(preferences.settingsSectionList()), (QVariantList{true, false, false}));
  }

  // The closing number of a row is the count of changes it expects, which is not the count of
  // calls: a call that has no effect at a limit adds nothing, and a call that sets two fields
  // together adds one.
  void slideOperations_data() {
    addOperationColumns<SlideContent>();
    using Op = Operation<SlideContent>;
    // One press moves the slide size and the quick size together by 1, so three presses take 28 to
    // 31 and 38 to 41.
    QTest::newRow("three Gurbani +") << Op([](auto& m) {
      for (int i = 0; i < 3; ++i) m.increaseGurbani();
    }) << QVariantMap{{"gurbaniFontSize", 31.0}, {"quickGurbaniFontSize", 41.0}}
                                     << 3;
    QTest::newRow("Gurbani -") << Op([](auto& m) {
      m.decreaseGurbani();
    }) << QVariantMap{{"gurbaniFontSize", 27.0}, {"quickGurbaniFontSize", 37.0}}
                               << 1;
    QTest::newRow("translation +")
        << Op([](auto& m) { m.increaseTranslation(); })
        << QVariantMap{{"translationFontSize", 18.0}, {"quickTranslationFontSize", 23.0}} << 1;
    QTest::newRow("translation -")
        << Op([](auto& m) { m.decreaseTranslation(); })
        << QVariantMap{{"translationFontSize", 16.0}, {"quickTranslationFontSize", 21.0}} << 1;
    QTest::newRow("Punjabi +") << Op([](auto& m) {
      m.increasePunjabi();
    }) << QVariantMap{{"punjabiFontSize", 18.0}, {"quickPunjabiFontSize", 28.0}}
                               << 1;
    QTest::newRow("Punjabi -") << Op([](auto& m) {
      m.decreasePunjabi();
    }) << QVariantMap{{"punjabiFontSize", 16.0}, {"quickPunjabiFontSize", 26.0}}
                               << 1;
    QTest::newRow("roman +") << Op([](auto& m) { m.increaseRoman(); })
                             << QVariantMap{{"romanFontSize", 18.0}, {"quickRomanFontSize", 27.0}}
                             << 1;
    QTest::newRow("roman -") << Op([](auto& m) { m.decreaseRoman(); })
                             << QVariantMap{{"romanFontSize", 16.0}, {"quickRomanFontSize", 25.0}}
                             << 1;
    // From 28 the floor of 12 is reached after 16 presses; the other 24 must change nothing and
    // report nothing. The quick size stops with it at 38 - 16 = 22, so the gap of 10 between the
    // two survives.
    QTest::newRow("- stops at the floor") << Op([](auto& m) {
      for (int i = 0; i < 40; ++i) m.decreaseGurbani();
    }) << QVariantMap{{"gurbaniFontSize", 12.0}, {"quickGurbaniFontSize", 22.0}}
                                          << 16;
    // The ceiling of 44 lies 27 presses above 17, so 53 of the 80 presses are without effect. The
    // quick size ends at 26 + 27 = 53, which keeps its lead of 9.
    QTest::newRow("+ stops at the ceiling") << Op([](auto& m) {
      for (int i = 0; i < 80; ++i) m.increaseRoman();
    }) << QVariantMap{{"romanFontSize", 44.0}, {"quickRomanFontSize", 53.0}}
                                            << 27;
    // The slider sets only the slide size, while the buttons move both. The press gives 29 and 39,
    // then position 12 gives 12 + 15 = 27 and leaves the quick size at 39.
    QTest::newRow("Gurbani slider after presses") << Op([](auto& m) {
      m.increaseGurbani();
      m.setSliderPosition(SlideContent::Slider::Gurbani, 12);
    }) << QVariantMap{{"gurbaniFontSize", 27.0}, {"quickGurbaniFontSize", 39.0}}
                                                  << 2;
    // The buttons carry the slider along: three presses take the Gurbani position from 13 to 16,
    // which still matches 16 + 15 = 31. The other four positions stay.
    QTest::newRow("+ moves its slider")
        << Op([](auto& m) {
             for (int i = 0; i < 3; ++i) m.increaseGurbani();
           })
        << QVariantMap{{"gurbaniFontSize", 31.0},
                       {"sliderPositions", QVariantList{16.0, 5.0, 4.0, 4.0, 7.0}}}
        << 3;
    using Slider = SlideContent::Slider;
    // Each row checks a slider's base, the amount added to its position: 15 for Gurbani, 12 for
    // translation, 13 for transliteration and teeka, 18 for the announcement. Positions need not
    // be whole, as 2.5 + 18 = 20.5 shows.
    const struct {
      const char* name;
      Slider slider;
      double position;
      const char* field;
      double size;
    } sliders[] = {
        {"Gurbani slider down", Slider::Gurbani, 3, "gurbaniFontSize", 18},
        {"translation slider", Slider::Translation, 5, "translationFontSize", 17},
        {"translation slider down", Slider::Translation, 2, "translationFontSize", 14},
        {"roman slider", Slider::Transliteration, 6, "romanFontSize", 19},
        {"roman slider down", Slider::Transliteration, 1, "romanFontSize", 14},
        {"teeka slider", Slider::Teeka, 4, "punjabiFontSize", 17},
        {"teeka slider down", Slider::Teeka, 0, "punjabiFontSize", 13},
        {"announcement slider", Slider::Announcement, 7, "announcementFontSize", 25},
        {"announcement slider down", Slider::Announcement, 2.5, "announcementFontSize", 20.5},
    };
    // The row is captured by value because the operation is stored in the test table and runs
    // after this function has returned, when the local array is gone. A reference would dangle.
    for (const auto& row : sliders) {
      QTest::newRow(row.name) << Op([row](auto& m) {
        m.setSliderPosition(row.slider, row.position);
      }) << QVariantMap{{row.field, row.size}}
                              << 1;
    }
    // Each visibility setter reports its own change, hence 3.
    QTest::newRow("rows hidden") << Op([](auto& m) {
      m.setTranslationVisible(false);
      m.setPunjabiVisible(false);
      m.setRomanVisible(false);
    })
                                 << QVariantMap{{"translationVisible", false},
                                                {"punjabiVisible", false},
                                                {"romanVisible", false}}
                                 << 3;
    // The open flag and the height arrive in one call and count as one change, so whoever listens
    // does not get a change between the two.
    QTest::newRow("quick tools open at the window height")
        << Op([](auto& m) { m.setQuickTools(true, 800); })
        << QVariantMap{{"quickToolsExpanded", true}, {"quickToolsHeight", 800.0}} << 1;
    QTest::newRow("quick tools close")
        << Op([](auto& m) { m.setQuickTools(false, 30); })
        << QVariantMap{{"quickToolsExpanded", false}, {"quickToolsHeight", 30.0}} << 1;
    QTest::newRow("setLineNo") << Op([](auto& m) { m.setLineNo(312); })
                               << QVariantMap{{"lineNo", 312}} << 1;
    // Only the two line number calls count. Assigning slideLines through the property adds
    // nothing, which the row that assigns it alone checks with 0.
    QTest::newRow("clearLineNo keeps slideLines") << Op([](auto& m) {
      m.setLineNo(312);
      m.setProperty("slideLines", QVariantList{QVariant::fromValue(lineRecord("312", "3"))});
      m.clearLineNo();
    }) << QVariantMap{{"lineNo", 0}} << 2;
    QTest::newRow("announcement") << Op([](auto& m) { m.setAnnouncementText("ਵਾਹਿਗੁਰੂ"); })
                                  << QVariantMap{{"announcementText", "ਵਾਹਿਗੁਰੂ"}} << 1;
    QTest::newRow("setNextLineVisible") << Op([](auto& m) { m.setNextLineVisible(true); })
                                        << QVariantMap{{"nextLineVisible", true}} << 1;
    // A direct assignment to slideLines is expected to be silent, so code that relies on a change
    // being reported must not count on this path.
    QTest::newRow("slideLines assigned directly") << Op([](auto& m) {
      m.setProperty("slideLines", QVariantList{QVariant::fromValue(lineRecord("1", "1"))});
    }) << QVariantMap{} << 0;
  }
  void slideOperations() { runOperationRow<SlideContent>(); }

  // These rows run on SlideLook, whatever the name of the slot suggests.
  void sliderModelOperations_data() {
    addOperationColumns<SlideLook>();
    using Op = Operation<SlideLook>;
    QTest::newRow("setQuickToolsShown") << Op([](auto& m) { m.setQuickToolsShown(false); })
                                        << QVariantMap{{"quickToolsShown", false}} << 1;
    QTest::newRow("setTextAlignLeft") << Op([](auto& m) { m.setTextAlignLeft(true); })
                                      << QVariantMap{{"textAlignLeft", true}} << 1;
    QTest::newRow("setBackgroundImage")
        << Op([](auto& m) { m.setBackgroundImage("assets/images/5.jpg"); })
        << QVariantMap{{"backgroundImage", "assets/images/5.jpg"}} << 1;
  }
  void sliderModelOperations() { runOperationRow<SlideLook>(); }

  void dropdownOperations_data() {
    addOperationColumns<Preferences>();
    using Op = Operation<Preferences>;
    QTest::newRow("setAutoPlayDelay")
        << Op([](auto& m) { m.setAutoPlayDelay(4.5); }) << QVariantMap{{"autoPlayDelay", 4.5}} << 1;
    QTest::newRow("vishraam panel opens at 170")
        << Op([](auto& m) { m.setVishraamPanel(true, 170); })
        << QVariantMap{{"vishraamPanelOpen", true}, {"vishraamPanelHeight", 170.0}} << 1;
    // The height is the same expression on both sides, about 133.33, so no rounded literal has to
    // match the stored double.
    QTest::newRow("auto play panel opens at a sixth of the window")
        << Op([](auto& m) { m.setAutoPlayPanel(true, 800.0 / 6); })
        << QVariantMap{{"autoPlayPanelOpen", true}, {"autoPlayPanelHeight", 800.0 / 6}} << 1;
    // The height given on closing replaces the one from opening; the panel does not go back to a
    // size of its own.
    QTest::newRow("auto play panel closes at 50") << Op([](auto& m) {
      m.setAutoPlayPanel(true, 120);
      m.setAutoPlayPanel(false, 50);
    }) << QVariantMap{{"autoPlayPanelOpen", false}, {"autoPlayPanelHeight", 50.0}}
                                                  << 2;
    // The limit on the changelog is on from the start, yet setting it to true again is expected to
    // count, which makes 5 and not 4.
    QTest::newRow("switches") << Op([](auto& m) {
      m.setAutoPlayOn(true);
      m.setVishraamsShown(true);
      m.setCollectStatistics(true);
      m.setLiveFeedFiles(true);
      m.setLimitChangelog(true);
    })
                              << QVariantMap{{"autoPlayOn", true},
                                             {"vishraamsShown", true},
                                             {"collectStatistics", true},
                                             {"liveFeedFiles", true},
                                             {"limitChangelog", true}}
                              << 5;
    // French is accepted here because this model has not been told which translations hold text.
    // Once it has, the same choice is refused, as the rows of translationLanguages_data() show.
    QTest::newRow("choices") << Op([](auto& m) {
      m.chooseTransliteration("Devnagari");
      m.chooseVishraamOption("Colored Word");
      m.chooseVishraamSource("Shabad OS");
      m.chooseLanguage("French");
    })
                             << QVariantMap{{"chosenTransliteration", "Devnagari"},
                                            {"chosenVishraamOption", "Colored Word"},
                                            {"chosenVishraamSource", "Shabad OS"},
                                            {"chosenLanguage", "French"}}
                             << 4;
    // The data holds one source's pauses: another stays unchosen, and the drop-down is told.
    QTest::newRow("a vishraam source not in the data")
        << Op([](auto& m) { m.chooseVishraamSource("iGurbani"); })
        << QVariantMap{{"chosenVishraamSource", QVariant::fromValue(nullptr)},
                       {"vishraamSourceTitles", QStringList{"Shabad OS", "STTM 2 (not in the data)",
                                                            "iGurbani (not in the data)",
                                                            "bani DB Living (not in the data)"}}}
        << 1;
    // The sections are numbered 0 to 2, so 3 is the first index past the end; it has to be ignored
    // without a report.
    QTest::newRow("selectSettingsSection outside the list")
        << Op([](auto& m) { m.selectSettingsSection(3); }) << QVariantMap{} << 0;
  }
  void dropdownOperations() { runOperationRow<Preferences>(); }

  // On data that holds English and Spanish translations only.
  void translationLanguages_data() {
    addOperationColumns<Preferences>();
    using Op = Operation<Preferences>;
    // The operation does nothing on purpose: the row looks at the state the maker in
    // translationLanguages() left, and the 0 shows that the maker's own call is not counted.
    QTest::newRow("languages without text are marked")
        << Op([](auto&) {})
        << QVariantMap{{"languageTitles",
                        QStringList{"English", "Spanish", "French (not in the data)",
                                    "Gujarati (not in the data)", "Arabic (not in the data)",
                                    "Odia (not in the data)", "Telugu (not in the data)"}}}
        << 0;
    // The choice is kept as the title shown, while the translation field is the lower-case name
    // that has to be among the fields with text.
    QTest::newRow("Spanish") << Op([](auto& m) {
      m.chooseLanguage("Spanish");
    }) << QVariantMap{{"chosenLanguage", "Spanish"}, {"translationField", "spanish"}}
                             << 1;
    // The refused choice counts as a change too, hence 2, although both fields keep their values.
    // Without that report the drop-down would go on showing French.
    QTest::newRow("French is refused, Spanish stays") << Op([](auto& m) {
      m.chooseLanguage("Spanish");
      m.chooseLanguage("French");
    }) << QVariantMap{{"chosenLanguage", "Spanish"}, {"translationField", "spanish"}}
                                                      << 2;
    QTest::newRow("Telugu is refused before any choice")
        << Op([](auto& m) { m.chooseLanguage("Telugu"); })
        << QVariantMap{{"chosenLanguage", kNull}, {"translationField", "english"}} << 1;
    // Refusal applies to listed languages without text. A name that is not listed is kept as the
    // choice, and the field falls back to English.
    QTest::newRow("a text outside the list counts as English")
        << Op([](auto& m) { m.chooseLanguage("Hindi"); })
        << QVariantMap{{"chosenLanguage", "Hindi"}, {"translationField", "english"}} << 1;
    // Passing the same set of fields a second time must stay silent.
    QTest::newRow("the same fields again") << Op([](auto& m) {
      m.setFieldsWithText({"english", "spanish"});
    }) << QVariantMap{} << 0;
  }
  // The maker replaces the default model, so the fields with text are known before the row's
  // operation runs.
  void translationLanguages() {
    runOperationRow<Preferences>([] {
      auto model = std::make_unique<Preferences>();
      model->setFieldsWithText({"english", "spanish"});
      return model;
    });
  }

  // Choosing a section has to clear the one chosen before, here the first, and do both within a
  // single change; two reports would let a listener see two sections open or none.
  void navTextSelectLeavesOneSection() {
    Preferences model;
    QSignalSpy spy(&model, &Preferences::changed);
    model.selectSettingsSection(2);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(chosenFlags(model.settingsSectionList()), (QVariantList{false, false, true}));
    QCOMPARE(model.settingsSectionList().at(2).toMap().value("title"), "App Settings");
  }
};

// The class is local to this source file, so the shared test program reaches it only through this
// function, returned as a plain QObject.
std::unique_ptr<QObject> makeSlideSettingsTest() {
  return std::make_unique<SlideSettingsTest>();
}

#include "SlideSettingsTest.moc"
