#pragma once

// The words of a slide's rows: where a row may break (between words, never inside a word or a
// line ending), how its lines read when its words are joined (larivaar), and how a word is
// marked: coloured by the pause after it, or every other word coloured (the larivaar assist), or
// a soft band behind it.

#include <QColor>
#include <QFontMetricsF>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "core/scripture/Vishraams.h"

// A row's text as words: the runs between spaces, each word counted as the data's pauses count
// them, and whether it is a line ending (॥, ॥੪੦॥੧॥, ||40||1||) that stays with the word before.
struct RowWords {
  QStringList words;
  QList<bool> endings;
  // Between two words of a line: a space, or nothing when the words are joined (larivaar). A line
  // ending is always set off by a space.
  bool joined = false;

  explicit RowWords(const QString& text, bool joined = false);
  QString separatorBefore(qsizetype word) const;
  // Words first to first + count - 1 as they read on a line.
  QString text(qsizetype first, qsizetype count) const;
};

// A line of a row: its first word and how many.
struct LineSpan {
  qsizetype first = 0;
  qsizetype count = 0;

  bool operator==(const LineSpan&) const = default;
};

// The row's words broken into lines no wider than width, between words that are not line
// endings; a word wider than width stands on a line of its own.
QList<LineSpan> breakWords(const RowWords& words, const QFontMetricsF& metrics, double width);

// How the words of a row are marked.
struct WordMarks {
  std::vector<Vishraam> pauses;
  bool colourPauses = false;
  bool bandPauses = false;
  // Every other word (not the line endings) in assistColour.
  bool alternate = false;
  QColor assistColour;
  // The colour of a pause by its kind (main, medium, light).
  std::array<QColor, 3> pauseColours;

  QColor pauseColour(VishraamKind kind) const { return pauseColours[std::size_t(kind)]; }
};

// The line as Qt's styled text (<font color> around marked words), or "" when no word of it is
// coloured.
QString styledLine(const RowWords& words, LineSpan line, const WordMarks& marks);

// A band behind a marked word: its box relative to the line's start and top, and its colour.
struct WordBand {
  QRectF box;
  QColor colour;

  bool operator==(const WordBand&) const = default;
};
QList<WordBand> lineBands(const RowWords& words, LineSpan line, const WordMarks& marks,
                          const QFontMetricsF& metrics, double lineHeight);
