/*
 * Checks how a slide's texts are laid out: splitting into units that must not break, wrapping,
 * scaling, placing the block, and marking words. Most tests fill a SlideSnapshot through
 * lineSlide, pass it with a SlideFrame to layOutSlide, and measure the rows of the LaidOutSlide
 * that comes back. The shared helpers find a row by name, give the block's edges and check that
 * nothing leaves the safe area. Widths are measured again with the row's own font, so the results
 * depend on the fonts installed, and comparisons of positions mostly allow a small tolerance.
 */
#include <QFontMetricsF>
#include <QSignalSpy>
#include <QTest>

#include "app/slide/SlideContent.h"
#include "app/slide/SlideLayout.h"
#include "app/slide/SlidePalette.h"
#include "tests.h"

namespace {

// Long enough to wrap at ordinary sizes. Its last word and the line ending after it form one unit,
// which the wrapping and larivaar tests look for at the end of the last line, so a change to this
// text must be made there too.
const QString kLongGurbani = QStringLiteral(
    "ਇਸੁ ਹਰਿ ਧਨ ਕਾ ਕੋਈ ਸਰੀਕੁ ਨਾਹੀ ਕਿਸੈ ਕਾ ਖਤੁ ਨਾਹੀ ਕਿਸੈ ਕੈ ਸੀਵ ਬੰਨੈ ਰੋਲੁ ਨਾਹੀ ਜੇ ਕੋ ਹਰਿ ਧਨ ਕੀ "
    "ਬਖੀਲੀ ਕਰੇ ਤਿਸ ਕਾ ਮੁਹੁ ਹਰਿ ਚਹੁ ਕੁੰਡਾ ਵਿਚਿ ਕਾਲਾ ਕਰਾਇਆ ॥੪੦॥੧॥");
const QString kLongTranslation = QStringLiteral(
    "The devotees of the Lord plant the seed of the Lord's wealth in the ambrosial hours of the "
    "Amrit Vaylaa; they eat it, and spend it, but it is never exhausted. In this world and the "
    "next, the devotees are blessed with glorious greatness, the wealth of the Lord. ||40||1||");
const QString kLongTeeka = QStringLiteral(
    "ਹੇ ਨਾਨਕ! ਉਹ ਪ੍ਰਭੂ ਸਦਾ ਕਾਇਮ ਰਹਿਣ ਵਾਲਾ ਹੈ, ਉਸ ਦਾ ਦਰਬਾਰ ਸਦਾ-ਥਿਰ ਰਹਿਣ ਵਾਲਾ ਹੈ, ਉਸ ਦੇ ਨਾਮ ਵਿਚ "
    "ਜੁੜਿਆਂ ਉਸ ਦੀ ਪ੍ਰਾਪਤੀ ਹੁੰਦੀ ਹੈ। ਕਈ ਜੀਵ ਜੋਗ ਦੀ ਰਾਹੀਂ ਸੁਰਤ ਜੋੜਦੇ ਹਨ, ਕਈ ਵੇਦ ਪੁਰਾਨਾਂ ਦੇ ਪਾਠ ਕਰਦੇ "
    "ਹਨ, ਕੋਈ ਤਪ ਸਾਧਦੇ ਹਨ, ਕੋਈ ਭਜਨ ਗਾਉਂਦੇ ਹਨ, ਕੋਈ ਗਿਆਨ ਚਰਚਾ ਕਰਦੇ ਹਨ ॥੨॥");
const QString kLongRoman = QStringLiteral(
    "eis har dhan kaa koee sareek naahee kisai kaa khat naahee kisai kai seev banai rol naahee "
    "je ko har dhan kee bakheelee kare tis kaa muhu har chahu kunddaa vich kaalaa karaaeaa |40|1|");

// A line slide at the app's default sizes and colours with every row shown.
SlideSnapshot lineSlide(const QString& gurbani, const QString& translation, const QString& punjabi,
                        const QString& roman, const QString& next) {
  // Sizes come from a default SlideContent instead of fixed numbers, so these tests follow the app
  // when its defaults change.
  const SlideContent defaults;
  SlideSnapshot slide;
  slide.kind = SlideSnapshot::Kind::Line;
  slide.gurbani = gurbani;
  slide.translation = translation;
  slide.punjabi = punjabi;
  slide.roman = roman;
  slide.nextLine = next;
  // Every row is switched on, so a row missing from the result had no text or was left out for
  // lack of room, not hidden by a setting.
  slide.translationVisible = slide.punjabiVisible = slide.romanVisible = true;
  slide.nextLineVisible = true;
  slide.gurbaniSize = defaults.gurbaniFontSize();
  slide.translationSize = defaults.translationFontSize();
  slide.punjabiSize = defaults.punjabiFontSize();
  slide.romanSize = defaults.romanFontSize();
  slide.announcementSize = defaults.announcementFontSize();
  slide.palette = schemePalette(ColourScheme::Light);
  return slide;
}

SlideSnapshot longestSlide() {
  return lineSlide(kLongGurbani, kLongTranslation, kLongTeeka, kLongRoman, kLongGurbani);
}

// The margin is 0.05 on each side. Tests that don't name a placement get a centred block, which
// the checks for equal gaps above and below rely on.
SlideFrame frameOf(double aspect, BlockPlacement placement = BlockPlacement::Centre) {
  return {aspect, 0.05, placement, QStringLiteral("DejaVu Sans")};
}

// This and blockBottom need at least one row, because first and last may not be called on an empty
// list.
double blockTop(const LaidOutSlide& slide) {
  return slide.rows.first().top;
}

double blockBottom(const LaidOutSlide& slide) {
  return slide.rows.last().top + slide.rows.last().height();
}

// Returns a pointer into the given slide, or null if the row is absent, so the slide must outlive
// the pointer. Null is an expected answer: tests use it to show that a row was left out.
const LaidOutRow* rowNamed(const LaidOutSlide& slide, const QString& name) {
  for (const LaidOutRow& row : slide.rows) {
    if (row.name == name) return &row;
  }
  return nullptr;
}

// Every line of every row lies inside the safe area, and the rows do not overlap.
void verifyInsideSafeArea(const LaidOutSlide& slide) {
  // Holds the bottom edge of the row above, starting at the top of the safe area. The half unit of
  // slack is given once here, so each later row must start at or below the exact end of the one
  // before it.
  double below = slide.safe.top() - 0.5;
  for (const LaidOutRow& row : slide.rows) {
    QVERIFY2(row.top >= below, qPrintable(row.name + " overlaps the row above"));
    below = row.top + row.height();
    // Measures with the font the layout chose for this row, which may be smaller than the size the
    // slide asked for.
    const QFontMetricsF metrics(row.font);
    for (const QString& line : row.lines) {
      QVERIFY2(metrics.horizontalAdvance(line) <= slide.safe.width() + 0.5,
               qPrintable(row.name + " is wider than the safe area: " + line));
    }
  }
  // After the loop, this is the bottom of the last row. A failed check leaves this helper only;
  // the calling test goes on but is still marked as failed.
  QVERIFY2(below <= slide.safe.bottom() + 0.5, "the rows run below the safe area");
}

}  // namespace

class SlideLayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void unitsKeepLineEndingsWithTheirWord_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("units");
    QTest::newRow("danda after a word")
        << "ਸਚੁ ਕਰਤਾ ਸੋ ਕਰੇ ॥" << QStringList{"ਸਚੁ", "ਕਰਤਾ", "ਸੋ", "ਕਰੇ ॥"};
    QTest::newRow("numbered ending") << "ਕਰਾਇਆ ॥੪੦॥੧॥" << QStringList{"ਕਰਾਇਆ ॥੪੦॥੧॥"};
    // An ending may itself contain a space. Both parts join the word before them, so the whole is
    // one unit.
    QTest::newRow("ending in two tokens") << "ਕਰਾਇਆ ॥੪੦॥ ੧॥" << QStringList{"ਕਰਾਇਆ ॥੪੦॥ ੧॥"};
    QTest::newRow("translation's ending")
        << "the Lord. ||40||1||" << QStringList{"the", "Lord. ||40||1||"};
    QTest::newRow("transliteration's ending")
        << "karaaeaa |40|1|" << QStringList{"karaaeaa |40|1|"};
    // With no word before it, an ending has nothing to join and becomes a unit of its own.
    QTest::newRow("an ending that opens the text stands alone")
        << "॥ ਸਤਿ ਨਾਮੁ" << QStringList{"॥", "ਸਤਿ", "ਨਾਮੁ"};
    QTest::newRow("runs of spaces") << "  ਸਤਿ   ਨਾਮੁ  " << QStringList{"ਸਤਿ", "ਨਾਮੁ"};
    // A bare number is treated like an ending, so Ang 9 cannot be split between two lines.
    QTest::newRow("a number keeps to the word before it")
        << "Ang 9 of the Guru" << QStringList{"Ang 9", "of", "the", "Guru"};
  }
  void unitsKeepLineEndingsWithTheirWord() {
    QFETCH(QString, text);
    QFETCH(QStringList, units);
    QCOMPARE(unbreakableUnits(text), units);
  }

  // At every width a line is whole units, never starts with a line ending, and the lines give
  // back the text; only a unit wider than the width stands wider, alone.
  void linesBreakBetweenUnitsOnly_data() {
    QTest::addColumn<double>("width");
    // The range runs from 40, no more than the font's pixel size, where units can be wider than
    // the line, up to 5000, where there is plenty of room.
    for (const double width : {40.0, 150.0, 400.0, 900.0, 5000.0}) {
      QTest::newRow(qPrintable(QString::number(width))) << width;
    }
  }
  void linesBreakBetweenUnitsOnly() {
    QFETCH(double, width);
    QFont font(QStringLiteral("Noto Sans Gurmukhi"));
    // A pixel size, not a point size, keeps the result apart from the screen's resolution, so the
    // widths above mean the same everywhere.
    font.setPixelSize(40);
    const QFontMetricsF metrics(font);
    const QStringList units = unbreakableUnits(kLongGurbani);
    const QStringList lines = breakIntoLines(kLongGurbani, font, width);
    // Joining the lines with spaces must give the units joined with spaces, which shows that
    // nothing was lost, repeated or reordered.
    QCOMPARE(lines.join(' '), units.join(' '));
    for (const QString& line : lines) {
      QVERIFY2(!unbreakableUnits(line).isEmpty(), qPrintable(line));
      // The first unit of a line must be a unit of the whole text. If an ending were pushed to a
      // new line, it would stand there as a unit by itself, which the full text does not contain,
      // and the check would fail.
      QVERIFY2(units.contains(unbreakableUnits(line).first()), qPrintable(line));
      // A single unit may be wider than the line, because it cannot be broken further. Two or more
      // units must fit.
      const bool alone = unbreakableUnits(line).size() == 1;
      QVERIFY2(alone || metrics.horizontalAdvance(line) <= width, qPrintable(line));
    }
    QVERIFY(lines.last().endsWith(QStringLiteral("ਕਰਾਇਆ ॥੪੦॥੧॥")));
  }

  // The longest texts fit the safe area on a projector of either shape, at the default sizes
  // and at the largest, with the rows scaled down or left out as needed.
  void longestTextsStayInsideTheSafeArea_data() {
    QTest::addColumn<double>("aspect");
    QTest::addColumn<double>("scale");
    QTest::newRow("16:9, default sizes") << 16.0 / 9 << 1.0;
    QTest::newRow("4:3, default sizes") << 4.0 / 3 << 1.0;
    QTest::newRow("16:9, largest sizes") << 16.0 / 9 << 2.0;
    QTest::newRow("4:3, largest sizes") << 4.0 / 3 << 2.0;
  }
  void longestTextsStayInsideTheSafeArea() {
    QFETCH(double, aspect);
    QFETCH(double, scale);
    SlideSnapshot slide = longestSlide();
    // Scales the four text sizes that this slide uses. The layout has to answer by shrinking the
    // rows or leaving some out.
    slide.gurbaniSize *= scale;
    slide.translationSize *= scale;
    slide.punjabiSize *= scale;
    slide.romanSize *= scale;
    const LaidOutSlide laid = layOutSlide(slide, frameOf(aspect));
    QCOMPARE(laid.rows.first().name, QStringLiteral("gurbani"));
    // The factor only shrinks: 1 keeps the sizes asked for, and kLegibleFloor is the smallest
    // scale allowed.
    QVERIFY(laid.factor >= kLegibleFloor && laid.factor <= 1);
    verifyInsideSafeArea(laid);
    // A margin of 0.05 on both sides leaves 1 - 2 x 0.05 = 0.9 of the width and of the height.
    QCOMPARE(laid.safe, QRectF(laid.width * 0.05, kLayoutHeight * 0.05, laid.width * 0.9,
                               kLayoutHeight * 0.9));
  }

  void blockSitsWhereChosen_data() {
    QTest::addColumn<int>("placement");
    QTest::newRow("centre") << int(BlockPlacement::Centre);
    QTest::newRow("top") << int(BlockPlacement::Top);
    QTest::newRow("lower third") << int(BlockPlacement::LowerThird);
  }
  void blockSitsWhereChosen() {
    QFETCH(int, placement);
    const SlideSnapshot slide = lineSlide(
        "ਸੋਚੈ ਸੋਚਿ ਨ ਹੋਵਈ ਜੇ ਸੋਚੀ ਲਖ ਵਾਰ ॥", "By thinking, He cannot be reduced to thought.", "", "", "");
    const LaidOutSlide laid = layOutSlide(slide, frameOf(16.0 / 9, BlockPlacement(placement)));
    // The free space over and under the block inside the safe area. Each placement is a rule about
    // these two gaps.
    const double above = blockTop(laid) - laid.safe.top();
    const double below = laid.safe.bottom() - blockBottom(laid);
    switch (BlockPlacement(placement)) {
      case BlockPlacement::Centre:
        QVERIFY(qAbs(above - below) < 1);
        break;
      case BlockPlacement::Top:
        // Comparing with 0.0 leaves no tolerance, unlike the other two cases: the first row must
        // start exactly at the top of the safe area.
        QCOMPARE(above, 0.0);
        break;
      case BlockPlacement::LowerThird:
        // For this placement the block's lower edge rests on the bottom of the safe area.
        QVERIFY(qAbs(below) < 0.001);
        break;
    }
  }

  // A row without text takes no space: a Gurbani-only slide is the Gurbani line, centred.
  void rowsWithoutTextTakeNoSpace() {
    const QString gurbani = QStringLiteral("ਸੋਚੈ ਸੋਚਿ ਨ ਹੋਵਈ ਜੇ ਸੋਚੀ ਲਖ ਵਾਰ ॥");
    // The Punjabi text is just two spaces and counts as no text, like the empty next line.
    // Gurbani, translation and roman remain, hence 3 rows.
    const LaidOutSlide noTeeka =
        layOutSlide(lineSlide(gurbani, "By thinking.", "  ", "sochai soch", ""), frameOf(16.0 / 9));
    QCOMPARE(noTeeka.rows.size(), 3);
    QVERIFY(!rowNamed(noTeeka, "punjabi"));
    QVERIFY(!rowNamed(noTeeka, "nextLine"));
    const LaidOutSlide only = layOutSlide(lineSlide(gurbani, "", "", "", ""), frameOf(16.0 / 9));
    QCOMPARE(only.rows.size(), 1);
    // The gap above minus the gap below must be near zero. Space kept for an absent row would push
    // the single line off centre.
    QVERIFY(qAbs(blockTop(only) - only.safe.top() - (only.safe.bottom() - blockBottom(only))) < 1);
  }

  // The Gurbani line leads: 1.6 times the translation at the defaults; the next line is about
  // 0.6 of it and dimmer.
  void gurbaniLeadsAndTheNextLineFollows() {
    const SlideContent defaults;
    QVERIFY(defaults.gurbaniFontSize() >= 1.6 * defaults.translationFontSize());
    const LaidOutSlide laid = layOutSlide(
        lineSlide("ਸੋਚੈ ਸੋਚਿ ਨ ਹੋਵਈ ॥", "By thinking.", "ਸੋਚਣ ਨਾਲ", "sochai", "ਚੁਪੈ ਚੁਪ ਨ ਹੋਵਈ ॥"),
        frameOf(16.0 / 9));
    const LaidOutRow* gurbani = rowNamed(laid, "gurbani");
    const LaidOutRow* next = rowNamed(laid, "nextLine");
    // Checks the pointers before they are used below, so a missing row is reported as a failure
    // instead of causing a crash.
    QVERIFY(gurbani && next && rowNamed(laid, "translation"));
    // Pixel sizes are whole numbers, so rounding can cost up to a pixel. With a translation of 40,
    // 1.6 x 40 = 64, and a Gurbani size of 63 still passes.
    QVERIFY(gurbani->font.pixelSize() >= 1.6 * rowNamed(laid, "translation")->font.pixelSize() - 1);
    // With a Gurbani size of 50 the next line should be 30, and 29 to 31 pass.
    QVERIFY(qAbs(next->font.pixelSize() - 0.6 * gurbani->font.pixelSize()) <= 1);
    // Dimmer is measured as less contrast against the slide's background, so the check does not
    // depend on whether the scheme is light or dark.
    QVERIFY(contrastRatio(next->colour, laid.background) <
            contrastRatio(gurbani->colour, laid.background));
    QCOMPARE(laid.rows.last().name, QStringLiteral("nextLine"));
  }

  // A fixed slide grows to fill the safe area; a long one wraps and still fits it.
  void fixedSlidesFillTheSafeArea_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("aspect");
    QTest::newRow("ਵਾਹਿਗੁਰੂ 16:9") << "ਵਾਹਿਗੁਰੂ" << 16.0 / 9;
    QTest::newRow("ਵਾਹਿਗੁਰੂ 4:3") << "ਵਾਹਿਗੁਰੂ" << 4.0 / 3;
    QTest::newRow("Mool Mantr 16:9")
        << "ੴ ਸਤਿ ਨਾਮੁ ਕਰਤਾ ਪੁਰਖੁ ਨਿਰਭਉ ਨਿਰਵੈਰੁ ਅਕਾਲ ਮੂਰਤਿ ਅਜੂਨੀ ਸੈਭੰ ਗੁਰ ਪ੍ਰਸਾਦਿ ॥" << 16.0 / 9;
    QTest::newRow("a long announcement 4:3") << kLongTeeka << 4.0 / 3;
  }
  void fixedSlidesFillTheSafeArea() {
    QFETCH(QString, text);
    QFETCH(double, aspect);
    // An empty line slide supplies the palette and the sizes; the kind is then switched, so that
    // the announcement is the only text.
    SlideSnapshot slide = lineSlide("", "", "", "", "");
    slide.kind = SlideSnapshot::Kind::Announcement;
    slide.announcement = text;
    const LaidOutSlide laid = layOutSlide(slide, frameOf(aspect));
    QCOMPARE(laid.rows.size(), 1);
    verifyInsideSafeArea(laid);
    const LaidOutRow& row = laid.rows.first();
    // The widest line decides how far the text reaches across, since an announcement may wrap into
    // several lines.
    const double widest = [&] {
      double w = 0;
      for (const QString& line : row.lines)
        w = qMax(w, QFontMetricsF(row.font).horizontalAdvance(line));
      return w;
    }();
    // Reaching 80 percent in one direction is enough, because growth stops at whichever edge comes
    // first: a short word may run out of width while much height is free, and wrapped text may
    // fill the height first.
    QVERIFY2(widest >= 0.8 * laid.safe.width() || row.height() >= 0.8 * laid.safe.height(),
             qPrintable(QStringLiteral("%1 x %2 in %3 x %4")
                            .arg(widest)
                            .arg(row.height())
                            .arg(laid.safe.width())
                            .arg(laid.safe.height())));
    QVERIFY(qAbs(blockTop(laid) - laid.safe.top() - (laid.safe.bottom() - blockBottom(laid))) < 1);
  }

  // The pauses mark the word before them, by their kind, as the option says; the Gurmukhi text
  // itself stays as it is.
  void pausesMarkTheirWord_data() {
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("coloured");
    QTest::addColumn<int>("bands");
    // The two styles give different output: a coloured word fills the row's styled text and makes
    // no bands, while the gradient makes one band for each of the three valid pauses and leaves
    // the styled text empty.
    QTest::newRow("not shown") << int(SlideSnapshot::NoPauses) << false << 0;
    QTest::newRow("coloured word") << int(SlideSnapshot::ColouredWord) << true << 0;
    QTest::newRow("gradient band") << int(SlideSnapshot::GradientBand) << false << 3;
  }
  void pausesMarkTheirWord() {
    QFETCH(int, style);
    QFETCH(bool, coloured);
    QFETCH(int, bands);
    const QString gurbani = QStringLiteral("ਜੋ ਮਾਗਹਿ ਠਾਕੁਰ ਅਪੁਨੇ ਤੇ ਸੋਈ ਸੋਈ ਦੇਵੈ ॥");
    SlideSnapshot slide = lineSlide(gurbani, "", "", "", "");
    // Words are counted from 0, and the sign after a number gives the kind: 1 with a full stop is
    // light on the second word, 4 with a semicolon is main on the fifth, and 6 with a comma is
    // medium on the seventh. The line has no word 99, and bad is not a number, so both are skipped
    // and three pauses remain.
    slide.gurbaniPauses = QStringLiteral("1. 4; 6, 99; bad");
    slide.pauseStyle = style;
    const LaidOutSlide laid = layOutSlide(slide, frameOf(16.0 / 9));
    const LaidOutRow& row = laid.rows.first();
    // The text and the lines stay free of markup in every style, so code that measures or compares
    // them need not strip anything.
    QCOMPARE(row.text, gurbani);
    QCOMPARE(row.lines.join(' '), gurbani);
    QCOMPARE(row.styled.isEmpty(), !coloured);
    if (coloured) {
      for (const auto& [word, kind] :
           {std::pair{"ਮਾਗਹਿ", VishraamKind::Light}, std::pair{"ਤੇ", VishraamKind::Main},
            std::pair{"ਸੋਈ", VishraamKind::Medium}}) {
        const QString marked = QStringLiteral("<font color=\"%1\">%2</font>")
                                   .arg(slide.palette.pauseColour(kind).name(), word);
        QVERIFY2(row.styled.contains(marked), qPrintable(row.styled));
      }
      // Exactly three marks: neither of the skipped entries may colour a word, and a word that
      // occurs twice is marked once.
      QCOMPARE(row.styled.count(QStringLiteral("<font")), 3);
    }
    QCOMPARE(row.bands.size(), bands);
    for (const WordBand& band : row.bands) {
      // Checks the band's centre against the safe area, and its top and bottom against the row, so
      // a band must lie on the line it belongs to.
      QVERIFY(laid.safe.contains(band.box.center()));
      QVERIFY(band.box.top() >= row.top - 0.5 && band.box.bottom() <= row.top + row.height() + 0.5);
    }
  }

  // Larivaar joins the words of the Gurmukhi lines (a line ending stays set off) and still breaks
  // only between words; the assist colours every other word.
  void larivaarJoinsWordsAndBreaksBetweenThem_data() {
    QTest::addColumn<double>("aspect");
    QTest::addColumn<double>("size");
    QTest::newRow("16:9") << 16.0 / 9 << 28.0;
    QTest::newRow("4:3, large: several lines") << 4.0 / 3 << 60.0;
  }
  void larivaarJoinsWordsAndBreaksBetweenThem() {
    QFETCH(double, aspect);
    QFETCH(double, size);
    SlideSnapshot slide = lineSlide(kLongGurbani, "", "", "", "");
    slide.gurbaniSize = size;
    slide.larivaar = true;
    slide.larivaarAssist = true;
    const LaidOutSlide laid = layOutSlide(slide, frameOf(aspect));
    const LaidOutRow& row = laid.rows.first();
    // Splits the same text independently of the layout, with joining turned on, to give the
    // expected words and their joined form.
    const RowWords words(kLongGurbani, true);
    // Joined with no separator, since a break falls between words that have no space between them.
    QCOMPARE(row.lines.join(QString()), words.text(0, words.words.size()));
    QVERIFY(row.lines.join(QString()).endsWith(QStringLiteral("ਕਰਾਇਆ ॥੪੦॥੧॥")));
    qsizetype next = 0;
    for (qsizetype i = 0; i < row.lines.size(); ++i) {
      // Each line's span must start where the last one ended. If a line covers words 0 to 4, its
      // count is 5 and the next must start at 5, so no word is skipped or shown twice.
      QCOMPARE(row.spans[i].first, next);
      QCOMPARE(row.lines[i], words.text(row.spans[i].first, row.spans[i].count));
      next += row.spans[i].count;
    }
    // The spans together must reach the last word.
    QCOMPARE(next, words.words.size());
    // Colouring starts with the second word: the first, at index 0, keeps the row's plain colour,
    // and the one at index 1 is marked with the palette's text colour.
    QVERIFY(row.styled.contains(
        QStringLiteral("<font color=\"%1\">ਹਰਿ</font>").arg(slide.palette.text.name())));
    QVERIFY(!row.styled.contains(QStringLiteral(">ਇਸੁ</font>")));
    verifyInsideSafeArea(laid);
  }

  // The place stands on its own line at the foot of the safe area, the block above it; the block
  // is the same whichever surface draws the place, and a fixed slide has none.
  void placeStandsBelowTheBlock_data() {
    QTest::addColumn<bool>("onOutput");
    QTest::addColumn<bool>("inPane");
    QTest::newRow("output only") << true << false;
    QTest::newRow("pane only") << false << true;
    QTest::newRow("both") << true << true;
  }
  void placeStandsBelowTheBlock() {
    QFETCH(bool, onOutput);
    QFETCH(bool, inPane);
    // The longest texts with the block set low press hardest on the foot of the safe area, where
    // an overlap with the place would show.
    SlideSnapshot slide = longestSlide();
    slide.place = QStringLiteral("Dasam Granth, Panna 128");
    SlideFrame frame = frameOf(16.0 / 9, BlockPlacement::LowerThird);
    frame.placeOnOutput = onOutput;
    frame.placeInPane = inPane;
    const LaidOutSlide laid = layOutSlide(slide, frame);
    QCOMPARE(laid.place.lines, QStringList{slide.place});
    // The bottom edge of the place's line meets the bottom of the safe area.
    QVERIFY(qAbs(laid.place.top + laid.place.lineHeight - laid.safe.bottom()) < 0.5);
    QVERIFY(blockBottom(laid) < laid.place.top);
    verifyInsideSafeArea(laid);
    // The JSON form carries the place only when the output is to draw it. For the pane alone, the
    // layout still keeps the room but the JSON leaves the place out.
    QCOMPARE(laid.toJson().value("place").isObject(), onOutput);

    SlideFrame other = frameOf(16.0 / 9, BlockPlacement::LowerThird);
    other.placeOnOutput = true;
    other.placeInPane = true;
    // The rows must be equal whichever surface asked for the place, or the text would shift
    // between the pane and the output.
    QCOMPARE(layOutSlide(slide, other).rows, laid.rows);

    // With no surface drawing the place, its room goes back to the block, which then reaches
    // further down.
    other.placeOnOutput = other.placeInPane = false;
    const LaidOutSlide without = layOutSlide(slide, other);
    QVERIFY(without.place.lines.isEmpty());
    QVERIFY(blockBottom(without) > blockBottom(laid));

    slide.kind = SlideSnapshot::Kind::Announcement;
    slide.announcement = QStringLiteral("Langar is served");
    // The place text is still set and the frame still asks for it, so it is the slide's kind alone
    // that removes it.
    QVERIFY(layOutSlide(slide, frame).place.lines.isEmpty());
  }

  // Rows too big even at the legible floor are left out from the bottom; the Gurbani line stays.
  void rowsLeftOutFromTheBottom() {
    SlideSnapshot slide = longestSlide();
    // Sizes chosen so large that shrinking to the floor is not enough. All four are equal, so the
    // Gurbani line stays because of its rank and not because it is smaller.
    slide.gurbaniSize = slide.translationSize = slide.punjabiSize = slide.romanSize = 120;
    const LaidOutSlide laid = layOutSlide(slide, frameOf(4.0 / 3));
    QVERIFY(laid.rowsLeftOut);
    QCOMPARE(laid.rows.first().name, QStringLiteral("gurbani"));
    // The next line is the lowest row, so it must be gone once anything has been left out.
    QVERIFY(!rowNamed(laid, "nextLine"));
    verifyInsideSafeArea(laid);
  }
};

// Gives other code the test as a QObject; the class itself is visible only in this source file.
std::unique_ptr<QObject> makeSlideLayoutTest() {
  return std::make_unique<SlideLayoutTest>();
}

#include "SlideLayoutTest.moc"
