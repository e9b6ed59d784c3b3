#include "app/slide/SlideLayout.h"

#include <QFontMetricsF>
#include <QJsonArray>
#include <algorithm>

namespace {

const QString kGurmukhiFamily = QStringLiteral("Noto Sans Gurmukhi");

// A search for the factor stops once the interval is this narrow: a hundredth of a percent of
// the size makes no visible difference.
constexpr double kFactorPrecision = 0.005;
// The space above a row under the first, as a share of the row's own size; the next line keeps
// a wider one so that it reads as apart from the live line.
constexpr double kRowGap = 0.45;
constexpr double kNextLineGap = 0.9;
// A fixed slide fills this share of the safe area at most, so that it never touches its edge.
constexpr double kFixedSlideFill = 0.9;
// The largest factor a fixed slide may grow by; the safe area bounds it long before.
constexpr double kFixedSlideGrowth = 40;
// How far the dimming layer reaches above and below the rows, as a share of the slide's height.
constexpr double kBackdropReach = 0.02;

// A row before it is laid out: its size at factor 1, in layout units.
struct RowPlan {
  QString name;
  QString text;
  QFont font;
  double size = 0;
  QColor colour;
  double gapShare = kRowGap;
  // The Gurmukhi lines' words joined (larivaar) and marked.
  bool joined = false;
  WordMarks marks;
};

// A trial of the rows at one factor: their lines and places from the top of the block.
struct Arrangement {
  QList<LaidOutRow> rows;
  double height = 0;
  bool fitsWidth = true;
};

QFont rowFont(const QString& family, int weight) {
  QFont font(family);
  font.setWeight(QFont::Weight(weight));
  return font;
}

double layoutSize(double slideSize) {
  return slideSize * kLayoutHeight / kReferenceHeight;
}

RowPlan row(const QString& name, const QString& text, const QFont& font, double size,
            const QColor& colour, double gapShare = kRowGap) {
  return {name, text, font, size, colour, gapShare, false, {}};
}

// A Gurmukhi line of the slide with its pauses marked as chosen, joined when larivaar.
RowPlan gurmukhiLine(RowPlan plan, const QString& pauses, const SlideSnapshot& slide) {
  plan.joined = slide.larivaar;
  plan.marks.pauses = parseVishraams(pauses.toStdString());
  plan.marks.colourPauses = slide.pauseStyle == SlideSnapshot::ColouredWord;
  plan.marks.bandPauses = slide.pauseStyle == SlideSnapshot::GradientBand;
  plan.marks.alternate = slide.larivaar && slide.larivaarAssist;
  plan.marks.assistColour = slide.palette.text;
  plan.marks.pauseColours = slide.palette.pauses;
  return plan;
}

// The rows a line slide shows: those switched on that have text, top down.
QList<RowPlan> lineRows(const SlideSnapshot& slide, const QString& latinFamily) {
  const QFont gurmukhiBold = rowFont(kGurmukhiFamily, 700);
  const QFont gurmukhi = rowFont(kGurmukhiFamily, 600);
  const QFont latin = rowFont(latinFamily, 600);
  const double gurbaniSize = layoutSize(slide.gurbaniSize);
  QList<RowPlan> rows{
      gurmukhiLine(row("gurbani", slide.gurbani, gurmukhiBold, gurbaniSize, slide.palette.gurbani),
                   slide.gurbaniPauses, slide)};
  if (slide.translationVisible) {
    rows.append(row("translation", slide.translation, latin, layoutSize(slide.translationSize),
                    slide.palette.text));
  }
  if (slide.punjabiVisible) {
    rows.append(
        row("punjabi", slide.punjabi, gurmukhi, layoutSize(slide.punjabiSize), slide.palette.text));
  }
  if (slide.romanVisible) {
    rows.append(row("roman", slide.roman, latin, layoutSize(slide.romanSize), slide.palette.text));
  }
  if (slide.nextLineVisible) {
    rows.append(
        gurmukhiLine(row("nextLine", slide.nextLine, gurmukhiBold, gurbaniSize * kNextLineShare,
                         slide.palette.nextLine, kNextLineGap),
                     slide.nextLinePauses, slide));
  }
  rows.removeIf([](const RowPlan& plan) { return plan.text.trimmed().isEmpty(); });
  return rows;
}

double widestLine(const QStringList& lines, const QFontMetricsF& metrics) {
  double widest = 0;
  for (const QString& line : lines) widest = qMax(widest, metrics.horizontalAdvance(line));
  return widest;
}

Arrangement arrange(const QList<RowPlan>& plans, const QList<bool>& shows, double factor,
                    double width) {
  Arrangement arrangement;
  for (qsizetype i = 0; i < plans.size(); ++i) {
    if (!shows[i]) continue;
    const RowPlan& plan = plans[i];
    LaidOutRow laid{plan.name, plan.text, {}, plan.font, 0, 0, plan.colour, {}, {}, {}};
    const int pixelSize = qMax(1, qRound(plan.size * factor));
    laid.font.setPixelSize(pixelSize);
    const QFontMetricsF metrics(laid.font);
    const RowWords words(plan.text, plan.joined);
    laid.spans = breakWords(words, metrics, width);
    for (const LineSpan& span : laid.spans) laid.lines.append(words.text(span.first, span.count));
    laid.lineHeight = metrics.lineSpacing();
    if (!arrangement.rows.isEmpty()) arrangement.height += plan.gapShare * pixelSize;
    laid.top = arrangement.height;
    arrangement.height += laid.height();
    arrangement.fitsWidth = arrangement.fitsWidth && widestLine(laid.lines, metrics) <= width;
    arrangement.rows.append(laid);
  }
  return arrangement;
}

bool fits(const Arrangement& arrangement, QSizeF box) {
  return arrangement.fitsWidth && arrangement.height <= box.height();
}

// The largest factor between low and high at which the shown rows fit box; they fit at low.
double largestFittingFactor(const QList<RowPlan>& plans, const QList<bool>& shows, QSizeF box,
                            double low, double high) {
  while (high - low > kFactorPrecision * low) {
    const double middle = (low + high) / 2;
    (fits(arrange(plans, shows, middle, box.width()), box) ? low : high) = middle;
  }
  return low;
}

// Hides the lowest shown row after the first; false when only the first is left.
bool leaveOutLowestRow(QList<bool>& shows) {
  for (qsizetype i = shows.size() - 1; i > 0; --i) {
    if (shows[i]) {
      shows[i] = false;
      return true;
    }
  }
  return false;
}

// The factor and the rows that show for a line slide: at their sizes when they fit, else scaled
// down, and past the legible floor the lowest rows left out one by one.
double fitLineRows(const QList<RowPlan>& plans, QList<bool>& shows, QSizeF box) {
  if (fits(arrange(plans, shows, 1, box.width()), box)) return 1;
  while (!fits(arrange(plans, shows, kLegibleFloor, box.width()), box)) {
    if (!leaveOutLowestRow(shows)) return kLegibleFloor;
  }
  return largestFittingFactor(plans, shows, box, kLegibleFloor, 1);
}

// A fixed slide grows (or shrinks) to the largest size that fits the fill box.
double fitFixedSlide(const QList<RowPlan>& plans, const QList<bool>& shows, QSizeF box) {
  const QSizeF fill = box * kFixedSlideFill;
  if (!fits(arrange(plans, shows, kLegibleFloor, fill.width()), fill)) return kLegibleFloor;
  return largestFittingFactor(plans, shows, fill, kLegibleFloor, kFixedSlideGrowth);
}

// Colours and bands the marked words of the rows as laid out in safe.
void markWords(QList<LaidOutRow>& rows, const QList<RowPlan>& plans, const QRectF& safe,
               bool alignLeft) {
  for (LaidOutRow& row : rows) {
    const auto plan = std::find_if(plans.cbegin(), plans.cend(), [&row](const RowPlan& candidate) {
      return candidate.name == row.name;
    });
    const RowWords words(plan->text, plan->joined);
    const QFontMetricsF metrics(row.font);
    QStringList styled;
    for (qsizetype i = 0; i < row.spans.size(); ++i) {
      const QString line = styledLine(words, row.spans[i], plan->marks);
      styled.append(line.isEmpty() ? row.lines[i].toHtmlEscaped() : line);
      if (!line.isEmpty()) row.styled = QStringLiteral("marked");
      const double lineWidth = metrics.horizontalAdvance(row.lines[i]);
      const double left = alignLeft ? safe.left() : safe.left() + (safe.width() - lineWidth) / 2;
      for (WordBand band : lineBands(words, row.spans[i], plan->marks, metrics, row.lineHeight)) {
        band.box.translate(left, row.top + double(i) * row.lineHeight);
        row.bands.append(band);
      }
    }
    if (!row.styled.isEmpty()) row.styled = styled.join(QStringLiteral("<br>"));
  }
}

// The line's place on one line at the foot of the safe area, in the next line's colour.
LaidOutRow placeRow(const SlideSnapshot& slide, const SlideFrame& frame, const QRectF& safe) {
  LaidOutRow place;
  place.name = QStringLiteral("place");
  place.text = slide.place;
  place.lines = QStringList{slide.place};
  place.font = rowFont(frame.latinFamily, 600);
  place.font.setPixelSize(qRound(kLayoutHeight * kPlaceShare));
  place.lineHeight = QFontMetricsF(place.font).lineSpacing();
  place.top = safe.bottom() - place.lineHeight;
  place.colour = slide.palette.nextLine;
  place.spans = {LineSpan{0, 1}};
  return place;
}

// The dimming layer: behind the block of rows, across the safe area, a little beyond the rows'
// top and bottom but never outside the safe area.
QRectF backdropOf(const QList<LaidOutRow>& rows, const QRectF& safe) {
  const double reach = kLayoutHeight * kBackdropReach;
  const double top = qMax(safe.top(), rows.first().top - reach);
  const double bottom = qMin(safe.bottom(), rows.last().top + rows.last().height() + reach);
  return QRectF(safe.left(), top, safe.width(), bottom - top);
}

double blockTop(const QRectF& safe, double blockHeight, BlockPlacement placement) {
  switch (placement) {
    case BlockPlacement::Top:
      return safe.top();
    case BlockPlacement::LowerThird:
      return safe.bottom() - blockHeight;
    case BlockPlacement::Centre:
      break;
  }
  return safe.top() + (safe.height() - blockHeight) / 2;
}

QVariantMap rowMap(const LaidOutRow& row) {
  return {{QStringLiteral("name"), row.name},
          {QStringLiteral("text"), row.text},
          {QStringLiteral("lines"), row.lines},
          {QStringLiteral("styled"), row.styled},
          {QStringLiteral("family"), row.font.family()},
          {QStringLiteral("weight"), int(row.font.weight())},
          {QStringLiteral("pixelSize"), row.font.pixelSize()},
          {QStringLiteral("lineHeight"), row.lineHeight},
          {QStringLiteral("top"), row.top},
          {QStringLiteral("colour"), row.colour}};
}

QString cssColour(const QColor& colour) {
  return QStringLiteral("rgba(%1,%2,%3,%4)")
      .arg(colour.red())
      .arg(colour.green())
      .arg(colour.blue())
      .arg(colour.alphaF(), 0, 'f', 3);
}

QVariantMap rectMap(const QRectF& rect) {
  return {{QStringLiteral("x"), rect.x()},
          {QStringLiteral("y"), rect.y()},
          {QStringLiteral("width"), rect.width()},
          {QStringLiteral("height"), rect.height()}};
}

QVariantMap bandMap(const WordBand& band) {
  QVariantMap map = rectMap(band.box);
  map.insert(QStringLiteral("colour"), band.colour);
  return map;
}

QVariantMap backdropMap(const LaidOutSlide& slide) {
  QVariantMap map = rectMap(slide.backdrop);
  map.insert(QStringLiteral("colour"), slide.backdropColour);
  return map;
}

}  // namespace

QStringList unbreakableUnits(const QString& text) {
  const RowWords words(text);
  QStringList units;
  for (qsizetype i = 0; i < words.words.size(); ++i) {
    if (words.endings[i]) {
      units.last() += QLatin1Char(' ') + words.words[i];
    } else {
      units.append(words.words[i]);
    }
  }
  return units;
}

QStringList breakIntoLines(const QString& text, const QFont& font, double width) {
  const RowWords words(text);
  QStringList lines;
  for (const LineSpan& span : breakWords(words, QFontMetricsF(font), width)) {
    lines.append(words.text(span.first, span.count));
  }
  return lines;
}

LaidOutSlide layOutSlide(const SlideSnapshot& slide, const SlideFrame& frame) {
  LaidOutSlide laid;
  laid.width = kLayoutHeight * frame.aspect;
  laid.background = slide.palette.background;
  laid.outline = slide.palette.outline;
  laid.alignLeft = slide.alignLeft && slide.showingLine();
  const double margin = qBound(0.0, frame.safeArea, 0.25);
  laid.safe = QRectF(laid.width * margin, kLayoutHeight * margin, laid.width * (1 - 2 * margin),
                     kLayoutHeight * (1 - 2 * margin));
  QList<RowPlan> plans;
  if (slide.announcing()) {
    plans.append(row("announcement", slide.announcement, rowFont(kGurmukhiFamily, 700),
                     layoutSize(slide.announcementSize), slide.palette.gurbani));
  } else if (slide.showingLine()) {
    plans = lineRows(slide, frame.latinFamily);
  }
  if (plans.isEmpty()) return laid;
  QRectF block = laid.safe;
  if (slide.showingLine() && !slide.place.isEmpty() && (frame.placeOnOutput || frame.placeInPane)) {
    laid.place = placeRow(slide, frame, laid.safe);
    laid.placeOnOutput = frame.placeOnOutput;
    laid.placeInPane = frame.placeInPane;
    block.setBottom(laid.place.top - laid.place.lineHeight * kRowGap);
  }
  QList<bool> shows(plans.size(), true);
  laid.factor = slide.announcing() ? fitFixedSlide(plans, shows, block.size())
                                   : fitLineRows(plans, shows, block.size());
  laid.rowsLeftOut = shows.contains(false);
  const double width = slide.announcing() ? block.width() * kFixedSlideFill : block.width();
  Arrangement arrangement = arrange(plans, shows, laid.factor, width);
  const double top = blockTop(block, arrangement.height,
                              slide.announcing() ? BlockPlacement::Centre : frame.placement);
  for (LaidOutRow& row : arrangement.rows) row.top += top;
  markWords(arrangement.rows, plans, laid.safe, laid.alignLeft);
  laid.rows = std::move(arrangement.rows);
  if (slide.palette.backdrop.isValid()) {
    laid.backdrop = backdropOf(laid.rows, laid.safe);
    laid.backdropColour = slide.palette.backdrop;
  }
  return laid;
}

QVariantMap LaidOutSlide::toMap() const {
  QVariantList rowMaps;
  QVariantList bandMaps;
  for (const LaidOutRow& row : rows) {
    rowMaps.append(rowMap(row));
    for (const WordBand& band : row.bands) bandMaps.append(bandMap(band));
  }
  return {{QStringLiteral("width"), width},
          {QStringLiteral("height"), height},
          {QStringLiteral("safe"), rectMap(safe)},
          {QStringLiteral("factor"), factor},
          {QStringLiteral("rowsLeftOut"), rowsLeftOut},
          {QStringLiteral("alignLeft"), alignLeft},
          {QStringLiteral("rows"), rowMaps},
          {QStringLiteral("bands"), bandMaps},
          {QStringLiteral("background"), background},
          {QStringLiteral("outlined"), outline.isValid()},
          {QStringLiteral("outline"), outline.isValid() ? outline : QColor(Qt::transparent)},
          {QStringLiteral("dimmed"), !backdrop.isEmpty()},
          {QStringLiteral("place"), rowMap(place)},
          {QStringLiteral("placeOnOutput"), placeOnOutput},
          {QStringLiteral("placeInPane"), placeInPane},
          {QStringLiteral("backdrop"), backdropMap(*this)}};
}

QJsonObject LaidOutSlide::toJson() const {
  QJsonObject json = QJsonObject::fromVariantMap(toMap());
  QJsonArray rowsJson;
  for (const LaidOutRow& row : rows) {
    QJsonObject rowJson = QJsonObject::fromVariantMap(rowMap(row));
    rowJson.insert(QStringLiteral("colour"), cssColour(row.colour));
    rowJson.insert(QStringLiteral("gurmukhi"), row.font.family() == kGurmukhiFamily);
    rowsJson.append(rowJson);
  }
  json.insert(QStringLiteral("rows"), rowsJson);
  QJsonArray bandsJson;
  for (const LaidOutRow& row : rows) {
    for (const WordBand& band : row.bands) {
      QJsonObject bandJson = QJsonObject::fromVariantMap(bandMap(band));
      bandJson.insert(QStringLiteral("colour"), cssColour(band.colour));
      bandsJson.append(bandJson);
    }
  }
  json.insert(QStringLiteral("bands"), bandsJson);
  json.insert(QStringLiteral("background"), cssColour(background));
  json.insert(QStringLiteral("outline"),
              outline.isValid() ? QJsonValue(cssColour(outline)) : QJsonValue());
  json.remove(QStringLiteral("dimmed"));
  json.remove(QStringLiteral("placeOnOutput"));
  json.remove(QStringLiteral("placeInPane"));
  QJsonValue placeJson;
  if (placeOnOutput && !place.lines.isEmpty()) {
    QJsonObject placeRowJson = QJsonObject::fromVariantMap(rowMap(place));
    placeRowJson.insert(QStringLiteral("colour"), cssColour(place.colour));
    placeJson = placeRowJson;
  }
  json.insert(QStringLiteral("place"), placeJson);
  QJsonValue backdropJson;
  if (!backdrop.isEmpty()) {
    QJsonObject box = QJsonObject::fromVariantMap(rectMap(backdrop));
    box.insert(QStringLiteral("colour"), cssColour(backdropColour));
    backdropJson = box;
  }
  json.insert(QStringLiteral("backdrop"), backdropJson);
  return json;
}
