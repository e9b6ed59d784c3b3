#pragma once

// The hall's slide laid out once for every surface that shows it: the slide pane, the single
// display, the settings preview, the output window and the browser pages all draw these rows,
// these lines and these sizes, scaled from kLayoutHeight to their own height. So a line breaks at
// the same words everywhere and the pane's fit mark is true of what the hall sees.
//
// The rows sit in a block inside the safe area (a margin on every side that TVs and projectors
// may crop); rows without text take no space; a line breaks only between words, never inside a
// word or a line ending (॥੪੦॥੧॥, ||40||1||); the block is scaled down by one factor when it
// does not fit, and a fixed slide (an announcement, ਵਾਹਿਗੁਰੂ, Mool Mantr) grows to fill the
// safe area instead of standing at a row size.

#include <QColor>
#include <QFont>
#include <QJsonObject>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include "app/slide/SlideSnapshot.h"
#include "app/slide/SlideWords.h"

// Where the block of rows sits in the safe area.
enum class BlockPlacement { Centre, Top, LowerThird };

// The shape of the hall's display and the layout choices of the slide layout settings.
struct SlideFrame {
  // Width over height of the hall's display.
  double aspect = 16.0 / 9;
  // The margin kept clear on each side, as a share of the width (left, right) or the height.
  double safeArea = 0.05;
  BlockPlacement placement = BlockPlacement::Centre;
  // The typeface of the translation and transliteration rows.
  QString latinFamily;
  // Where the line's place ("Ang 9") shows: on the output (the output window, the browser pages
  // and the settings preview) and in the operator's slide pane. When either shows it, its band
  // at the foot of the safe area is kept clear of the rows on every surface, so that the block
  // stands the same whether a surface draws the place or not.
  bool placeOnOutput = true;
  bool placeInPane = false;
};

// The slide's font sizes are in pixels of a slide this high.
inline constexpr double kReferenceHeight = 400;
// The height the slide is laid out at; a surface draws it at its own height over this one.
inline constexpr double kLayoutHeight = 1080;
// The smallest factor the rows are scaled down to: below about a third of the chosen size the
// text is no longer legible from the back of a hall, so rows are left out instead.
inline constexpr double kLegibleFloor = 1.0 / 3;
// The next line's size as a share of the Gurbani line's.
inline constexpr double kNextLineShare = 0.6;
// The place line's size as a share of the slide's height.
inline constexpr double kPlaceShare = 0.035;

// One row as drawn: its text broken into lines, its font at its pixel size, where its first line
// starts and how far apart its lines are, in units of a slide kLayoutHeight high.
struct LaidOutRow {
  QString name;
  QString text;
  QStringList lines;
  QFont font;
  double lineHeight = 0;
  double top = 0;
  QColor colour;
  // The words each line holds.
  QList<LineSpan> spans;
  // The lines as styled text, joined by <br>, when some word is coloured; else "".
  QString styled;
  // Soft bands behind words, in slide units.
  QList<WordBand> bands;

  double height() const { return lineHeight * double(lines.size()); }
  bool operator==(const LaidOutRow&) const = default;
};

struct LaidOutSlide {
  double width = kLayoutHeight * 16 / 9;
  double height = kLayoutHeight;
  QRectF safe;
  // The factor the rows' chosen sizes were multiplied by (above 1 for a fixed slide).
  double factor = 1;
  // A row that should show was left out: even at the legible floor the rows did not fit.
  bool rowsLeftOut = false;
  QList<LaidOutRow> rows;
  bool alignLeft = false;
  // The plain background, an outline around the glyphs (invalid: none), and a dimming layer
  // behind the block of rows (an empty rect: none).
  QColor background = Qt::white;
  QColor outline;
  QRectF backdrop;
  QColor backdropColour;
  // The line's place, right-aligned at the foot of the safe area (no lines: none), and where it
  // shows.
  LaidOutRow place;
  bool placeOnOutput = false;
  bool placeInPane = false;

  bool operator==(const LaidOutSlide&) const = default;
  // For QML: width, height, safe {x, y, width, height}, factor, rowsLeftOut, alignLeft, rows,
  // each {name, text, lines, styled, family, weight, pixelSize, lineHeight, top, colour}, bands,
  // each {x, y, width, height, colour}, background, outlined, outline, dimmed, backdrop
  // {x, y, width, height, colour}, place (a row, or null), placeOnOutput and placeInPane. The
  // JSON has backdrop and place null when there is none, and place only when the output shows
  // it.
  QVariantMap toMap() const;
  QJsonObject toJson() const;
};

LaidOutSlide layOutSlide(const SlideSnapshot& slide, const SlideFrame& frame);

// The pieces of text that never break inside: each word with the line endings after it.
QStringList unbreakableUnits(const QString& text);
// text broken into lines no wider than width in font, between units only; a unit wider than
// width stands on a line of its own.
QStringList breakIntoLines(const QString& text, const QFont& font, double width);
