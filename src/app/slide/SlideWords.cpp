/*
 * Splits a row's text into words, packs them greedily into lines, and turns pauses and alternate
 * colouring into styled text and bands. A RowWords is built first; breakWords gives spans of its
 * words, and styledLine and lineBands each take one span with the same RowWords. Word indices
 * count from the row's start, not the line's, so a mark stays on its word wherever the row breaks.
 */
#include "app/slide/SlideWords.h"

#include <algorithm>

namespace {

bool isLineEndingCharacter(QChar c) {
  const char16_t u = c.unicode();
  return u == u'॥' || u == u'।' || u == u'|' || c.isDigit();
}

// A word made only of dandas, bars and digits: ॥, ॥੪੦॥੧॥, ||40||1||, |40|1|.
bool isLineEnding(const QString& word) {
  return !word.isEmpty() && std::all_of(word.cbegin(), word.cend(), isLineEndingCharacter);
}

// The pause after word, if any.
const Vishraam* pauseAfter(const std::vector<Vishraam>& pauses, qsizetype word) {
  const auto found = std::find_if(pauses.cbegin(), pauses.cend(), [word](const Vishraam& pause) {
    return qsizetype(pause.word) == word;
  });
  // The pointer leads into pauses, so it holds only while that vector is alive and unchanged.
  return found == pauses.cend() ? nullptr : &*found;
}

// The colour of word on the slide when it differs from the row's, else an invalid colour.
QColor wordColour(const RowWords& words, qsizetype word, const WordMarks& marks) {
  // A pause colour wins over the alternate one; a word with no pause after it falls through to the
  // alternation.
  if (marks.colourPauses) {
    if (const Vishraam* pause = pauseAfter(marks.pauses, word))
      return marks.pauseColour(pause->kind);
  }
  if (marks.alternate && !words.endings[word]) {
    // Line endings are skipped in the count, so they don't shift the alternation: in "a b ॥ c", b
    // has one word before it and is coloured, c has two and is not.
    const auto wordsBefore =
        std::count(words.endings.cbegin(), words.endings.cbegin() + word, false);
    if (wordsBefore % 2 == 1) return marks.assistColour;
  }
  return {};
}

}  // namespace

RowWords::RowWords(const QString& text, bool joinedWords) : joined(joinedWords) {
  words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  // The first word is never an ending, even if it is "॥", as it has no word before to stay with.
  for (qsizetype i = 0; i < words.size(); ++i) endings.append(i > 0 && isLineEnding(words[i]));
}

QString RowWords::separatorBefore(qsizetype word) const {
  return joined && !endings[word] ? QString() : QStringLiteral(" ");
}

QString RowWords::text(qsizetype first, qsizetype count) const {
  QString line;
  for (qsizetype i = first; i < first + count; ++i) {
    if (i > first) line += separatorBefore(i);
    line += words[i];
  }
  return line;
}

QList<LineSpan> breakWords(const RowWords& words, const QFontMetricsF& metrics, double width) {
  QList<LineSpan> lines;
  for (qsizetype i = 0; i < words.words.size(); ++i) {
    if (lines.isEmpty()) {
      lines.append({i, 1});
      continue;
    }
    LineSpan& last = lines.last();
    const bool fits = metrics.horizontalAdvance(words.text(last.first, last.count + 1)) <= width;
    // An ending joins the line even when that makes it wider than width.
    if (words.endings[i] || fits) {
      ++last.count;
    } else {
      lines.append({i, 1});
    }
  }
  return lines;
}

QString styledLine(const RowWords& words, LineSpan line, const WordMarks& marks) {
  QString styled;
  bool coloured = false;
  for (qsizetype i = line.first; i < line.first + line.count; ++i) {
    if (i > line.first) styled += words.separatorBefore(i);
    // Escaped before the tags go round it, so that a "<" or "&" in the text isn't read as markup.
    const QString word = words.words[i].toHtmlEscaped();
    const QColor colour = wordColour(words, i, marks);
    coloured = coloured || colour.isValid();
    styled += colour.isValid()
                  ? QStringLiteral("<font color=\"%1\">%2</font>").arg(colour.name(), word)
                  : word;
  }
  return coloured ? styled : QString();
}

QList<WordBand> lineBands(const RowWords& words, LineSpan line, const WordMarks& marks,
                          const QFontMetricsF& metrics, double lineHeight) {
  QList<WordBand> bands;
  if (!marks.bandPauses) return bands;
  for (qsizetype i = line.first; i < line.first + line.count; ++i) {
    const Vishraam* pause = pauseAfter(marks.pauses, i);
    if (!pause) continue;
    const QString before = words.text(line.first, i - line.first + 1);
    const double right = metrics.horizontalAdvance(before);
    const double width = metrics.horizontalAdvance(words.words[i]);
    // The band reaches a little past the word on each side, so that it reads as behind it.
    const double reach = lineHeight * 0.15;
    QColor colour = marks.pauseColour(pause->kind);
    colour.setAlphaF(0.32);
    // With right 120, width 40 and lineHeight 100, reach is 15 and the box runs from 65 to 135.
    // The band of a line's first word starts left of the line, at -reach.
    bands.append({QRectF(right - width - reach, 0, width + 2 * reach, lineHeight), colour});
  }
  return bands;
}
