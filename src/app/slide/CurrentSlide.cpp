/*
 * Derives the slide's snapshot and the settings preview's sample from the slide, look and
 * preference models, then lays both out. Signals from those models lead to update, which picks the
 * lines, builds both snapshots, lays them out and only then tells listeners what changed. The
 * lines shown and the composition they came from are remembered between updates, because the line
 * number and the line's record arrive at different times. The hall's shape is kept in the frame
 * and survives each refresh of the other frame settings.
 */
#include "app/slide/CurrentSlide.h"

#include <QGuiApplication>
#include <QHash>
#include <QMetaProperty>
#include <QQmlEngine>

#include "app/data/LineRef.h"
#include "app/platform/EngineObjects.h"
#include "app/reading/ReadingPosition.h"
#include "app/settings/Preferences.h"
#include "app/slide/PictureTone.h"
#include "app/slide/SlideContent.h"
#include "app/slide/SlideLook.h"

namespace {

// The settings preview's sample: a line, its teeka, transliteration and next line, and its
// translation in each language, by the field of a line record that holds that language.
const QString kSampleGurbani = QStringLiteral("ਜੋ ਮਾਗਹਿ ਠਾਕੁਰ ਅਪੁਨੇ ਤੇ ਸੋਈ ਸੋਈ ਦੇਵੈ ॥");
// Where it stands.
const QString kSamplePlace = QStringLiteral("Ang 681");
// Its main pause, after ਤੇ.
const QString kSampleGurbaniPauses = QStringLiteral("4;");
const QString kSamplePunjabi =
    QStringLiteral("ਪ੍ਰਭੂ ਦੇ ਦਾਸ ਆਪਣੇ ਪ੍ਰਭੂ ਪਾਸੋਂ ਜੋ ਕੁਝ ਮੰਗਦੇ ਹਨ ਉਹ ਉਹੀ ਕੁਝ ਉਹਨਾਂ ਨੂੰ ਦੇਂਦਾ ਹੈ।");
// The sample's transliteration by the field that holds each script.
QString sampleTransliteration(const QString& field) {
  // Built on the first call and kept; the keys must match what Preferences::transliterationField
  // returns.
  static const QHash<QString, QString> samples{
      {"roman", "jo maageh thaakur apunay tay so-ee so-ee dayvai."},
      {"devanagari", "जो मागहि ठाकुर अपुने ते सोई सोई देवै ॥"},
      {"shahmukhi", "جو ماگهِ ٹھاکُر اپُنے تے سوای سوای دےوَے ۔۔"}};
  return samples.value(field, samples.value(QStringLiteral("roman")));
}
const QString kSampleNextLine = QStringLiteral("ਨਾਨਕ ਦਾਸੁ ਮੁਖ ਤੇ ਜੋ ਬੋਲੈ ਈਹਾ ਊਹਾ ਸਚੁ ਹੋਵੈ ॥੨॥੧੪॥੪੫॥");

// Looks the sample up by the same field name that build reads from a line record. A field without
// a sample here gets the English text, so the preview's translation is not empty.
QString sampleTranslation(const QString& field) {
  static const QHash<QString, QString> samples{
      {"english",
       "Whatever devotees asks from their Master, He blesses them with that very thing."},
      {"spanish",
       "Cualquier cosa que los devotos le pidan a su Maestro, Él los bendice con eso mismo."},
      {"french", "Tout ce que les dévots demandent à leur Maître, Il les en bénit."},
      {"gujarati", "ભક્તો તેમના ગુરુ પાસે જે કંઈ માંગે છે, તે તેમને આશીર્વાદ આપે છે."},
      {"odia",
       "ଭକ୍ତମାନେ ସେମାନଙ୍କ ଗୁରୁଙ୍କଠାରୁ ଯାହା ପଚାରନ୍ତି, ସେ ସେମାନଙ୍କୁ ସେହି ଜିନିଷ ଦ୍ୱାରା ଆଶୀର୍ବାଦ "
       "କରନ୍ତି |"},
      {"arabic", "كل ما يطلبه المحبون من سيدهم ، فإنه يباركهم بهذا الشيء بالذات."},
      {"telugu", "భక్తులు తమ గురువును ఏది అడిగినా, ఆ విషయాన్ని వారికి అనుగ్రహిస్తాడు."}};
  return samples.value(field, samples.value(QStringLiteral("english")));
}

// A record's field as text, "" when the record holds none.
QString textOf(const LineRef& line, const QString& field) {
  // The field is looked up by name among LineRef's declared properties, so the names that
  // Preferences hands out must be spelled as they are there. An unknown name gives index -1 and
  // the same empty text as a null value.
  const QMetaObject& meta = LineRef::staticMetaObject;
  const int index = meta.indexOfProperty(field.toLatin1().constData());
  if (index < 0) return QString();
  const QVariant value = meta.property(index).readOnGadget(&line);
  return value.isNull() ? QString() : value.toString();
}

// How the slide marks the pauses: not at all while they are not shown; "Gradient Background"
// (either spelling) as a band, any other choice (none: "Colored Word") as a coloured word.
int pauseStyleOf(const Preferences& preferences) {
  if (!preferences.vishraamsShown()) return SlideSnapshot::NoPauses;
  // With no choice made the null variant turns into an empty text, which fails the test below and
  // so gives the coloured word.
  const QString option = preferences.chosenVishraamOption().toString();
  return option.startsWith(QLatin1String("Gradient"), Qt::CaseInsensitive)
             ? SlideSnapshot::GradientBand
             : SlideSnapshot::ColouredWord;
}

// The first of the fields that holds text in line, "" when none does.
QString firstTextOf(const LineRef& line, const QStringList& fields) {
  // Order matters: englishFields and teekaFields put the chosen translator first, so a line that
  // translator has no text for falls through to the default one's.
  for (const QString& field : fields) {
    QString text = textOf(line, field);
    if (!text.isEmpty()) return text;
  }
  return QString();
}

// The id of the first line of lines, 0 when there is none or it is no number.
int firstId(const QVariantList& lines) {
  return lines.isEmpty() ? 0 : lines.first().value<LineRef>().id().toString().toInt();
}

}  // namespace

// Each source of change leads to the same update, so no signal needs its own handling. The
// assigned lines have their own signal because they can come later than the line number. The
// closing call fills the snapshot and both layouts before a caller can read them; no place is
// named yet, as reading_ is still null.
CurrentSlide::CurrentSlide(Models models, QObject* parent) : QObject(parent), m_(models) {
  connect(m_.slide, &SlideContent::changed, this, &CurrentSlide::update);
  connect(m_.slide, &SlideContent::slideLinesAssigned, this, &CurrentSlide::update);
  connect(m_.look, &SlideLook::changed, this, &CurrentSlide::update);
  connect(m_.preferences, &Preferences::changed, this, &CurrentSlide::update);
  if (m_.pictures) connect(m_.pictures, &PictureTone::measured, this, &CurrentSlide::update);
  update();
}

CurrentSlide* CurrentSlide::makeFor(QQmlEngine* engine, Models models, QObject* parent) {
  return keepForEngine(engine, new CurrentSlide(models, parent));
}

CurrentSlide* CurrentSlide::create(QQmlEngine* engine, QJSEngine*) {
  // A slide already made for this engine by makeFor is returned, so the screens and the browser
  // output share one state.
  if (auto* made = keptForEngine<CurrentSlide>(engine)) return made;
  // No PictureTone is passed here, so pictures stays null and palette treats each picture as
  // light.
  auto* made = new CurrentSlide({engineModel<SlideContent>(engine), engineModel<SlideLook>(engine),
                                 engineModel<Preferences>(engine)});
  made->setPlaces(keptForEngine<ReadingPosition>(engine));
  return made;
}

// A line already on the slide keeps the composition noted when it arrived, since update reads the
// name again only when the lines differ.
void CurrentSlide::setPlaces(const ReadingPosition* reading) {
  reading_ = reading;
  update();
}

void CurrentSlide::update() {
  // Must come before the snapshot is replaced: linesToShow asks the previous snapshot whether a
  // line was showing.
  const QVariantList lines = linesToShow();
  // A line is named in the composition that was open when it came onto the slide.
  if (lines != shownLines_) shownComposition_ = reading_ ? reading_->banisName() : QString();
  shownLines_ = lines;
  // build reads shownComposition_, so the composition has to be settled by now.
  const bool snapshotNew = adopt(snapshot_, build(shownLines_));
  const bool sampleNew = adopt(sample_, buildSample());
  // The layouts first, so that a listener to the snapshot finds its layout ready.
  layOut();
  // Signals go out last, when the snapshot, the sample and their layouts all belong to the same
  // state.
  if (snapshotNew) emit snapshotChanged();
  if (sampleNew) emit sampleChanged();
}

LineRef CurrentSlide::shownLine() const {
  // Both tests are needed. When lineNo drops to 0, linesToShow still returns the old lines for
  // that update while build makes a blank slide, so shownLines_ can hold a line that is not on
  // show.
  if (!snapshot_.showingLine() || shownLines_.isEmpty()) return {};
  return shownLines_.first().value<LineRef>();
}

void CurrentSlide::setHallAspect(double aspect) {
  // Written as a negated test so that NaN is refused along with zero and negative values. A
  // difference within rounding is ignored and causes no new layout.
  if (!(aspect > 0) || qFuzzyCompare(aspect, frame_.aspect)) return;
  frame_.aspect = aspect;
  // currentFrame copies the aspect out of frame_, so the comparison in layOut cannot notice that
  // it changed; clearing the flag forces the new layout.
  laidOut_ = false;
  layOut();
}

QVariantMap CurrentSlide::layOutSlideOf(const QVariantMap& fields) const {
  SlideSnapshot slide;
  // The present colours are the one part taken from the look. Sizes and the rest start at the
  // snapshot's own defaults until the map sets them below.
  slide.palette = palette();
  const QString kind = fields.value(QStringLiteral("kind")).toString();
  // A missing or unknown kind gives a blank slide.
  slide.kind = kind == QLatin1String("line")           ? SlideSnapshot::Kind::Line
               : kind == QLatin1String("announcement") ? SlideSnapshot::Kind::Announcement
                                                       : SlideSnapshot::Kind::Blank;
  const QMetaObject& meta = SlideSnapshot::staticMetaObject;
  for (auto field = fields.cbegin(); field != fields.cend(); ++field) {
    const int index = meta.indexOfProperty(field.key().toUtf8().constData());
    // Keys that name no property of the snapshot are skipped.
    if (index >= 0) meta.property(index).writeOnGadget(&slide, field.value());
  }
  return layOutSlide(slide, currentFrame()).toMap();
}

SlideFrame CurrentSlide::currentFrame() const {
  // Starts from the held frame to keep the hall's aspect, which no model supplies. The safe area
  // turns from a percentage into a fraction: 5 becomes 0.05.
  SlideFrame frame = frame_;
  frame.safeArea = m_.look->safeAreaPercent() / 100.0;
  frame.placement = BlockPlacement(m_.look->blockPlacement());
  frame.placeOnOutput = m_.look->placeOnOutput();
  frame.placeInPane = m_.look->placeInPane();
  frame.latinFamily = QGuiApplication::font().family();
  return frame;
}

void CurrentSlide::layOut() {
  const SlideFrame frame = currentFrame();
  // laidOut_ is false on the first run and after a new aspect, which makes both layouts be
  // published even if they come out equal. That also matters for hallAspect, whose change is
  // announced through layoutChanged.
  const bool frameChanged =
      !laidOut_ || frame.safeArea != frame_.safeArea || frame.placement != frame_.placement ||
      frame.latinFamily != frame_.latinFamily || frame.placeOnOutput != frame_.placeOnOutput ||
      frame.placeInPane != frame_.placeInPane;
  frame_ = frame;
  LaidOutSlide layout = layOutSlide(snapshot_, frame_);
  if (frameChanged || !(layout == layout_)) {
    layout_ = std::move(layout);
    layoutMap_ = layout_.toMap();
    emit layoutChanged();
  }
  // The sample is compared before it is laid out, against the copy last used, so a change of line
  // alone does not lay out the preview again.
  if (frameChanged || !(sample_ == laidOutSample_)) {
    laidOutSample_ = sample_;
    sampleLayoutMap_ = layOutSlide(sample_, frame_).toMap();
    emit sampleLayoutChanged();
  }
  laidOut_ = true;
}

bool CurrentSlide::adopt(SlideSnapshot& held, SlideSnapshot next) {
  if (next == held) return false;
  held = std::move(next);
  return true;
}

QVariantList CurrentSlide::linesToShow() const {
  const QVariantList assigned = m_.slide->slideLines().toList();
  const int lineNo = m_.slide->lineNo();
  // Say lineNo goes from 12 to 13 while the assigned lines still begin with 12: the ids differ, so
  // the lines shown so far stay until 13 is assigned. The test for 0 is needed because firstId
  // also gives 0 for an empty list or an id that is no number.
  if (lineNo != 0 && firstId(assigned) == lineNo) return assigned;
  return snapshot_.showingLine() ? shownLines_ : QVariantList();
}

SlideSnapshot CurrentSlide::build(const QVariantList& lines) const {
  // An announcement outranks the line. update still keeps the lines meanwhile, so the line can
  // return once the text is cleared.
  if (!m_.slide->announcementText().isEmpty()) {
    SlideSnapshot slide = withLook(SlideSnapshot::Kind::Announcement);
    slide.announcement = m_.slide->announcementText();
    return slide;
  }
  if (m_.slide->lineNo() == 0 || lines.isEmpty()) return withLook(SlideSnapshot::Kind::Blank);
  const auto line = lines.first().value<LineRef>();
  SlideSnapshot slide = withLook(SlideSnapshot::Kind::Line);
  slide.gurbani = textOf(line, QStringLiteral("name"));
  // Uses the composition noted when the line arrived, not the one open now, so opening another
  // does not rename the place of a line still on the slide.
  if (reading_) slide.place = reading_->placeOf(line.id().toString(), shownComposition_);
  const QString translationField = m_.preferences->translationField();
  // English is filled whatever language is chosen. It alone goes through the translator order;
  // another language is read from its single field.
  slide.english = firstTextOf(line, m_.preferences->englishFields());
  slide.translation =
      translationField == QLatin1String("english") ? slide.english : textOf(line, translationField);
  slide.punjabi = firstTextOf(line, m_.preferences->teekaFields());
  slide.roman = textOf(line, m_.preferences->transliterationField());
  // With a single line the next line falls back to that same line; the texts are then equal and
  // the visibility test at the end hides it. A real next line that repeats the same text is hidden
  // too.
  const auto next = lines.value(1, lines.first()).value<LineRef>();
  slide.nextLine = textOf(next, QStringLiteral("name"));
  slide.gurbaniPauses = textOf(line, QStringLiteral("vishraams"));
  slide.nextLinePauses = textOf(next, QStringLiteral("vishraams"));
  // The switch alone is not enough: a line without text in the chosen language shows no
  // translation.
  slide.translationVisible = m_.slide->translationVisible() && !slide.translation.isEmpty();
  slide.englishVisible = m_.slide->translationVisible() && !slide.english.isEmpty();
  slide.punjabiVisible = m_.slide->punjabiVisible();
  slide.romanVisible = m_.slide->romanVisible();
  slide.nextLineVisible = m_.slide->nextLineVisible() && slide.nextLine != slide.gurbani;
  return slide;
}

SlideSnapshot CurrentSlide::buildSample() const {
  SlideSnapshot slide = withLook(SlideSnapshot::Kind::Line);
  slide.gurbani = kSampleGurbani;
  slide.place = kSamplePlace;
  slide.gurbaniPauses = kSampleGurbaniPauses;
  slide.translation = sampleTranslation(m_.preferences->translationField());
  slide.punjabi = kSamplePunjabi;
  slide.roman = sampleTransliteration(m_.preferences->transliterationField());
  slide.nextLine = kSampleNextLine;
  // The preview shows these three whatever the slide's switches say, so that their sizes can be
  // judged; only the next line follows its switch.
  slide.translationVisible = slide.punjabiVisible = slide.romanVisible = true;
  slide.nextLineVisible = m_.slide->nextLineVisible();
  return slide;
}

// Both build and buildSample start here, so a look setting added here reaches the slide and the
// preview alike.
SlideSnapshot CurrentSlide::withLook(SlideSnapshot::Kind kind) const {
  SlideSnapshot slide;
  slide.kind = kind;
  slide.announcementSize = m_.slide->announcementFontSize();
  slide.gurbaniSize = m_.slide->gurbaniFontSize();
  slide.translationSize = m_.slide->translationFontSize();
  slide.punjabiSize = m_.slide->punjabiFontSize();
  slide.romanSize = m_.slide->romanFontSize();
  slide.quickGurbaniSize = m_.slide->quickGurbaniFontSize();
  slide.quickTranslationSize = m_.slide->quickTranslationFontSize();
  slide.quickPunjabiSize = m_.slide->quickPunjabiFontSize();
  slide.quickRomanSize = m_.slide->quickRomanFontSize();
  slide.alignLeft = m_.look->textAlignLeft();
  slide.palette = palette();
  // An empty background stands for a plain one, whose colours come from the palette.
  slide.background = m_.look->plainBackground() ? QString() : m_.look->backgroundImage();
  slide.pauseStyle = pauseStyleOf(*m_.preferences);
  slide.larivaar = m_.look->larivaar();
  slide.larivaarAssist = m_.look->larivaarAssist();
  return slide;
}

SlidePalette CurrentSlide::palette() const {
  if (m_.look->plainBackground()) return schemePalette(ColourScheme(m_.look->colourScheme()));
  const std::optional<double> luminance =
      m_.pictures ? m_.pictures->luminanceOf(m_.look->backgroundImage()) : std::nullopt;
  // Until a luminance is known the picture counts as 1, fully light. When PictureTone has measured
  // one, its signal runs update again and the colours are chosen anew.
  return picturePalette(luminance.value_or(1), m_.look->dimBehindText());
}
