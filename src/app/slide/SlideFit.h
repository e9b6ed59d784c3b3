#pragma once

#include <QtQml/qqmlregistration.h>
#include <QFont>
#include <QList>
#include <QObject>
#include <QSizeF>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

// One row of a slide as laid out from the top down: the space above it, its text, its font and
// its chosen pixel size. A hidden row keeps the space above it when keepsGap is set.
struct SlideRow {
  qreal gapAbove = 0;
  QString text;
  QFont font;
  qreal size = 0;
  bool shown = true;
  bool keepsGap = true;
};

// How a slide's rows fit its box: the factor every size and gap is multiplied by, and which rows
// still show.
struct SlideFitting {
  qreal factor = 1;
  QList<bool> shows;
};

// The smallest factor the rows are scaled down to: below about a third of the chosen size the
// text is no longer legible from the back of a hall, so rows are left out instead.
inline constexpr qreal kLegibleFloor = 1.0 / 3;

// When the rows at their chosen sizes are taller than the box, scales all of them down by one
// common factor until they fit. When they do not fit even at the legible floor, the lowest shown
// rows are left out one by one (the first row last) and the rest fitted again.
SlideFitting fitSlideRows(const QList<SlideRow>& rows, QSizeF box);

// The pixel size a row of size is drawn at under factor; the slide views draw with the same rule.
int fittedPixelSize(qreal size, qreal factor);

// The height rows take at factor: the wrapped height of each shown text plus the gaps kept.
qreal slideRowsHeight(const QList<SlideRow>& rows, const QList<bool>& shows, qreal factor,
                      qreal width);

// The fitting for QML: the slide views describe their rows as maps and read back the factor and
// which rows show.
class SlideFit : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  using QObject::QObject;

  // rows: maps with "gap", "text", "family", "weight", "size", "shown" and "keepsGap". Returns
  // {"factor": real, "shows": [bool]}.
  Q_INVOKABLE QVariantMap fit(const QVariantList& rows, qreal width, qreal height) const;
};
