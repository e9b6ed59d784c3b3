#include "app/slide/SlideFit.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <QTextOption>

namespace {

// A search for the factor stops once the interval is this narrow: a hundredth of a percent of
// the size makes no visible difference.
constexpr qreal kFactorPrecision = 0.005;

qreal wrappedHeight(const SlideRow& row, qreal factor, qreal width) {
  if (row.text.isEmpty()) return 0;
  QFont font = row.font;
  font.setPixelSize(fittedPixelSize(row.size, factor));
  QTextLayout layout(row.text, font);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  // A line is as tall as the font's line spacing at least, as a Text item draws it.
  const qreal lineSpacing = QFontMetricsF(font).lineSpacing();
  qreal height = 0;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    height += qMax(line.height(), lineSpacing);
  }
  layout.endLayout();
  return height;
}

bool fitsAt(const QList<SlideRow>& rows, const QList<bool>& shows, qreal factor, QSizeF box) {
  return slideRowsHeight(rows, shows, factor, box.width()) <= box.height();
}

// The largest factor between the floor and 1 at which the shown rows fit; they fit at the floor.
qreal largestFittingFactor(const QList<SlideRow>& rows, const QList<bool>& shows, QSizeF box) {
  qreal low = kLegibleFloor;
  qreal high = 1;
  while (high - low > kFactorPrecision) {
    const qreal middle = (low + high) / 2;
    (fitsAt(rows, shows, middle, box) ? low : high) = middle;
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

SlideRow rowFromMap(const QVariantMap& map) {
  SlideRow row;
  row.gapAbove = map.value(QStringLiteral("gap")).toReal();
  row.text = map.value(QStringLiteral("text")).toString();
  row.font.setFamily(map.value(QStringLiteral("family")).toString());
  row.font.setWeight(QFont::Weight(map.value(QStringLiteral("weight"), 400).toInt()));
  row.size = map.value(QStringLiteral("size")).toReal();
  row.shown = map.value(QStringLiteral("shown"), true).toBool();
  row.keepsGap = map.value(QStringLiteral("keepsGap"), true).toBool();
  return row;
}

}  // namespace

int fittedPixelSize(qreal size, qreal factor) {
  return qMax(1, qRound(size * factor));
}

qreal slideRowsHeight(const QList<SlideRow>& rows, const QList<bool>& shows, qreal factor,
                      qreal width) {
  qreal height = 0;
  for (qsizetype i = 0; i < rows.size(); ++i) {
    if (shows[i] || rows[i].keepsGap) height += rows[i].gapAbove * factor;
    if (shows[i]) height += wrappedHeight(rows[i], factor, width);
  }
  return height;
}

SlideFitting fitSlideRows(const QList<SlideRow>& rows, QSizeF box) {
  SlideFitting fitting;
  for (const SlideRow& row : rows) fitting.shows.append(row.shown);
  if (box.width() <= 0 || box.height() <= 0) return fitting;
  if (fitsAt(rows, fitting.shows, 1, box)) return fitting;
  while (!fitsAt(rows, fitting.shows, kLegibleFloor, box)) {
    if (!leaveOutLowestRow(fitting.shows)) {
      fitting.factor = kLegibleFloor;
      return fitting;
    }
  }
  if (!fitsAt(rows, fitting.shows, 1, box)) {
    fitting.factor = largestFittingFactor(rows, fitting.shows, box);
  }
  return fitting;
}

QVariantMap SlideFit::fit(const QVariantList& rows, qreal width, qreal height) const {
  QList<SlideRow> slideRows;
  slideRows.reserve(rows.size());
  for (const QVariant& row : rows) slideRows.append(rowFromMap(row.toMap()));
  const SlideFitting fitting = fitSlideRows(slideRows, QSizeF(width, height));
  QVariantList shows;
  for (bool shown : fitting.shows) shows.append(shown);
  return {{QStringLiteral("factor"), fitting.factor}, {QStringLiteral("shows"), shows}};
}
