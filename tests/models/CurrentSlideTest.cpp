/*
 * Drives a fresh SlideDesk through small operations and compares the resulting SlideSnapshot with
 * a map of expected fields. One table checks the slide's own snapshot, the other the sample line
 * of the settings preview, and both count the change signals, so a needless or missing
 * notification fails just as a wrong field does. The rows carry their operations as functions,
 * which run inside the test on a desk made for that row, so no row sees what another changed. The
 * expected maps are partial: a field that a row leaves out is not checked.
 */
#include "ModelTestSupport.h"
#include "support/SlideDesk.h"
#include "tests.h"

namespace {

using Desk = SlideDesk;

using Step = std::function<void(Desk&)>;

// Looks each expected field up by name through the meta-object, so a key must be spelled exactly
// like a property of SlideSnapshot; a misspelt one fails with its name instead of being skipped.
// The QVERIFY2 and QCOMPARE macros return from this helper alone, so code after a call to it would
// still run; the tests call it last.
void checkSnapshot(const SlideSnapshot& snapshot, const QVariantMap& expected) {
  for (auto field = expected.cbegin(); field != expected.cend(); ++field) {
    const QMetaObject& meta = SlideSnapshot::staticMetaObject;
    const QMetaProperty property = meta.property(meta.indexOfProperty(field.key().toUtf8()));
    QVERIFY2(property.isValid(), qPrintable(field.key()));
    QCOMPARE(property.readOnGadget(&snapshot), field.value());
  }
}

const QVariantMap kBlank{{"blank", true}, {"announcing", false}, {"showingLine", false}};

// The texts expected for a line by its id: lineShown(8) holds "English 8" and "pangati 8". They
// apply under the default language, translators and transliteration; rows that change one of these
// list their own fields.
QVariantMap lineShown(int id) {
  const QString n = QString::number(id);
  return {{"showingLine", true},
          {"gurbani", "ਪੰਗਤੀ " + n},
          {"translation", "English " + n},
          {"punjabi", "ਟੀਕਾ " + n},
          {"roman", "pangati " + n}};
}

QVariantMap with(QVariantMap fields, const QVariantMap& more) {
  // QVariantMap::insert overwrites the keys both maps have, so more wins. fields is a copy, so a
  // shared constant such as kBlank stays as it was.
  fields.insert(more);
  return fields;
}

}  // namespace

class CurrentSlideTest : public QObject {
  Q_OBJECT

 private slots:
  // Each row: the state made before listening, the operation, the snapshot's fields after it
  // and how many times the slide told its listeners.
  void snapshot_data() {
    QTest::addColumn<Step>("before");
    QTest::addColumn<Step>("operation");
    QTest::addColumn<QVariantMap>("expected");
    QTest::addColumn<int>("notifications");
    const Step nothing = [](Desk&) {};
    const Step on8 = [](Desk& d) { d.open(8); };

    QTest::newRow("blank at start")
        << nothing << nothing << with(kBlank, {{"gurbani", ""}, {"background", ""}}) << 0;
    // A lambda written in a row needs the Step(...) wrapper: QTest checks the stored type against
    // the column's, and a bare closure has a type of its own.
    QTest::newRow("announcement") << on8 << Step([](Desk& d) {
      d.slide.setAnnouncementText("Langar is served");
    }) << QVariantMap{{"announcing", true}, {"announcement", "Langar is served"}, {"gurbani", ""}}
                                  << 1;
    QTest::newRow("announcement cleared: the line again") << on8 << Step([](Desk& d) {
      d.slide.setAnnouncementText("Langar is served");
      d.slide.setAnnouncementText("");
    }) << lineShown(8) << 2;
    QTest::newRow("a line") << nothing << Step([](Desk& d) { d.open(8); })
                            << with(lineShown(8), {{"translationVisible", true},
                                                   {"punjabiVisible", true},
                                                   {"romanVisible", true},
                                                   {"nextLine", "ਪੰਗਤੀ 9"},
                                                   {"nextLineVisible", false}})
                            << 1;
    QTest::newRow("a step down") << on8 << Step([](Desk& d) { d.open(9); }) << lineShown(9) << 1;
    // The number is already 9 while the lines held are still those of 8, so the slide keeps
    // showing 8 and stays silent instead of going blank in between.
    QTest::newRow("lineNo ahead of its line: the shown line stays")
        << on8 << Step([](Desk& d) { d.slide.setLineNo(9); }) << lineShown(8) << 0;
    // From blank there is no shown line to keep, and number 9 does not match the lines of 8, so
    // nothing is shown or signalled.
    QTest::newRow("a stale line is not taken from blank") << nothing << Step([](Desk& d) {
      d.slide.setLineNo(9);
      d.slide.setSlideLines(slideLinesOf(8));
    }) << kBlank << 0;
    QTest::newRow("cleared lineNo: blank, and the old line is not taken back")
        << on8 << Step([](Desk& d) {
             d.slide.clearLineNo();
             d.slide.setLineNo(9);
           })
        << kBlank << 1;
    QTest::newRow("language switch")
        << on8 << Step([](Desk& d) { d.preferences.chooseLanguage("Spanish"); })
        << QVariantMap{{"translation", "Español 8"}, {"translationVisible", true}} << 1;
    QTest::newRow("a language without text: no translation row") << on8 << Step([](Desk& d) {
      d.preferences.chooseLanguage("Spanish");
      d.open(9);
    }) << QVariantMap{{"translation", ""}, {"translationVisible", false}}
                                                                 << 2;
    // English is shown already, so falling back to it changes no field and sends no signal.
    QTest::newRow("an unknown language: English")
        << on8 << Step([](Desk& d) { d.preferences.chooseLanguage("Klingon"); })
        << QVariantMap{{"translation", "English 8"}} << 0;
    QTest::newRow("rows hidden") << on8 << Step([](Desk& d) {
      d.slide.setPunjabiVisible(false);
      d.slide.setRomanVisible(false);
    })
                                 << QVariantMap{{"translationVisible", true},
                                                {"punjabiVisible", false},
                                                {"romanVisible", false}}
                                 << 2;
    QTest::newRow("next line") << on8 << Step([](Desk& d) { d.slide.setNextLineVisible(true); })
                               << QVariantMap{{"nextLine", "ਪੰਗਤੀ 9"}, {"nextLineVisible", true}}
                               << 1;
    QTest::newRow("the last line has no next line")
        << Step([](Desk& d) { d.slide.setNextLineVisible(true); })
        << Step([](Desk& d) { d.open(10); })
        << QVariantMap{{"nextLine", "ਪੰਗਤੀ 10"}, {"nextLineVisible", false}} << 1;
    // Three setters, three signals. The two sizes are read after the same single increase.
    QTest::newRow("sizes, alignment and background")
        << on8 << Step([](Desk& d) {
             d.slide.increaseGurbani();
             d.look.setTextAlignLeft(true);
             d.look.setBackgroundImage("assets/images/5.jpg");
           })
        << QVariantMap{{"gurbaniSize", 29.0},
                       {"quickGurbaniSize", 39.0},
                       {"alignLeft", true},
                       {"background", "assets/images/5.jpg"}}
        << 3;
    QTest::newRow("Devanagari transliteration")
        << on8 << Step([](Desk& d) { d.preferences.chooseTransliteration("Devnagari"); })
        << QVariantMap{{"roman", "पंगती 8"}} << 1;
    QTest::newRow("Shahmukhi transliteration")
        << on8 << Step([](Desk& d) { d.preferences.chooseTransliteration("Shahmukhi"); })
        << QVariantMap{{"roman", "پنگتی 8"}} << 1;
    QTest::newRow("translators chosen") << on8 << Step([](Desk& d) {
      d.preferences.chooseEnglishTranslator("Bhai Manmohan Singh");
      d.preferences.chooseTeekaTranslator("Fareedkot Teeka");
    })
                                        << QVariantMap{{"translation", "Manmohan 8"},
                                                       {"english", "Manmohan 8"},
                                                       {"punjabi", "ਫਰੀਦਕੋਟ 8"}}
                                        << 2;
    QTest::newRow("a line without the chosen translators' texts keeps the default ones")
        << Step([](Desk& d) {
             d.preferences.chooseEnglishTranslator("Bhai Manmohan Singh");
             d.preferences.chooseTeekaTranslator("Bhai Manmohan Singh");
           })
        << Step([](Desk& d) { d.open(9); })
        << QVariantMap{{"translation", "English 9"}, {"punjabi", "ਟੀਕਾ 9"}} << 1;
    QTest::newRow("pauses shown as coloured words")
        << on8 << Step([](Desk& d) { d.preferences.setVishraamsShown(true); })
        << QVariantMap{{"gurbaniPauses", "0;"}, {"pauseStyle", int(SlideSnapshot::ColouredWord)}}
        << 1;
    // The switch and the style send one signal each. The switch alone gives ColouredWord, as the
    // row above shows.
    QTest::newRow("pauses shown as bands") << on8 << Step([](Desk& d) {
      d.preferences.setVishraamsShown(true);
      d.preferences.chooseVishraamOption("Gradient BackGround");
    }) << QVariantMap{{"pauseStyle", int(SlideSnapshot::GradientBand)}}
                                           << 2;
    QTest::newRow("larivaar with its assist") << on8 << Step([](Desk& d) {
      d.look.setLarivaar(true);
      d.look.setLarivaarAssist(true);
    }) << QVariantMap{{"larivaar", true}, {"larivaarAssist", true}, {"pauseStyle", 0}}
                                              << 2;
    // Five calls and no signal: quick tools, auto play, the same lines set again and the language
    // already in use leave the snapshot's fields as they were.
    QTest::newRow("nothing the slide shows changed") << on8 << Step([](Desk& d) {
      d.slide.setQuickTools(true, 800);
      d.slide.setSlideLines(slideLinesOf(8));
      d.look.setQuickToolsShown(false);
      d.preferences.setAutoPlayOn(true);
      d.preferences.chooseLanguage("English");
    }) << lineShown(8) << 0;
  }

  void snapshot() {
    QFETCH(Step, before);
    QFETCH(Step, operation);
    QFETCH(QVariantMap, expected);
    QFETCH(int, notifications);
    Desk desk;
    before(desk);
    QSignalSpy spy(&desk.current, &CurrentSlide::snapshotChanged);
    operation(desk);
    QCOMPARE(spy.count(), notifications);
    checkSnapshot(desk.current.snapshot(), expected);
  }

  // The settings preview's sample line follows the look and the language, not the line shown
  // nor the rows the operator hid.
  void sample_data() {
    QTest::addColumn<Step>("operation");
    QTest::addColumn<QVariantMap>("expected");
    QTest::addColumn<int>("notifications");
    const QString english =
        "Whatever devotees asks from their Master, He blesses them with that very thing.";
    QTest::newRow("at start") << Step([](Desk&) {})
                              << QVariantMap{{"showingLine", true},
                                             {"gurbani", "ਜੋ ਮਾਗਹਿ ਠਾਕੁਰ ਅਪੁਨੇ ਤੇ ਸੋਈ ਸੋਈ ਦੇਵੈ ॥"},
                                             {"translation", english},
                                             {"roman",
                                              "jo maageh thaakur apunay tay so-ee so-ee dayvai."},
                                             {"nextLineVisible", false}}
                              << 0;
    QTest::newRow("Spanish") << Step([](Desk& d) { d.preferences.chooseLanguage("Spanish"); })
                             << QVariantMap{{"translation",
                                             "Cualquier cosa que los devotos le pidan a su "
                                             "Maestro, Él los bendice con eso mismo."}}
                             << 1;
    QTest::newRow("an unknown language: English")
        << Step([](Desk& d) { d.preferences.chooseLanguage("Klingon"); })
        << QVariantMap{{"translation", english}} << 0;
    QTest::newRow("rows hidden and a line shown: the sample keeps every row") << Step([](Desk& d) {
      d.slide.setTranslationVisible(false);
      d.open(8);
    }) << QVariantMap{{"translationVisible", true}, {"gurbani", "ਜੋ ਮਾਗਹਿ ਠਾਕੁਰ ਅਪੁਨੇ ਤੇ ਸੋਈ ਸੋਈ ਦੇਵੈ ॥"}}
                                                                              << 0;
    // The next line's switch does reach the sample, unlike the switches that hide rows. Slider
    // position 12 gives size 27, and the three settings send one signal each.
    QTest::newRow("next line, size and alignment") << Step([](Desk& d) {
      d.slide.setNextLineVisible(true);
      d.slide.setSliderPosition(SlideContent::Slider::Gurbani, 12);
      d.look.setTextAlignLeft(true);
    }) << QVariantMap{{"nextLineVisible", true}, {"gurbaniSize", 27.0}, {"alignLeft", true}}
                                                   << 3;
  }

  // Takes the same course as snapshot() but listens to sampleChanged, and has no setup step: the
  // spy hears everything done to a desk in its starting state.
  void sample() {
    QFETCH(Step, operation);
    QFETCH(QVariantMap, expected);
    QFETCH(int, notifications);
    Desk desk;
    QSignalSpy spy(&desk.current, &CurrentSlide::sampleChanged);
    operation(desk);
    QCOMPARE(spy.count(), notifications);
    checkSnapshot(desk.current.sample(), expected);
  }
};

// The class has no header, so code elsewhere gets the test through this function, as a QObject
// that the caller owns.
std::unique_ptr<QObject> makeCurrentSlideTest() {
  return std::make_unique<CurrentSlideTest>();
}

#include "CurrentSlideTest.moc"
