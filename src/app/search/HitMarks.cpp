/*
 * Finds which parts of a text a query matched and wraps them in markup. The ranges function picks
 * a strategy by match kind, and marked walks its result from left to right, which relies on the
 * ranges being ordered and not overlapping.
 */
#include "app/search/HitMarks.h"

namespace HitMarks {

namespace {

using Ranges = QList<std::pair<qsizetype, qsizetype>>;

// The first n words, each one range; words are separated by single spaces, as the first-letter
// search takes them.
Ranges firstWords(const QString& text, qsizetype n) {
  Ranges found;
  qsizetype begin = 0;
  while (found.size() < n && begin < text.size()) {
    qsizetype end = text.indexOf(QLatin1Char(' '), begin);
    if (end < 0) end = text.size();
    // With "ab cd" and n = 2 this gives {0, 2} and {3, 5}; an empty word between two spaces is
    // skipped and not counted.
    if (end > begin) found.append({begin, end});
    begin = end + 1;
  }
  return found;
}

Ranges everywhere(const QString& text, const QString& query) {
  Ranges found;
  for (qsizetype at = text.indexOf(query, 0, Qt::CaseInsensitive); at >= 0;
       at = text.indexOf(query, at + query.size(), Qt::CaseInsensitive))
    found.append({at, at + query.size()});
  return found;
}

}  // namespace

Ranges ranges(const QString& text, const QString& query, Match how) {
  if (query.isEmpty() || text.isEmpty()) return {};
  switch (how) {
    case Match::FirstWords:
      // Counts code points, not UTF-16 units, so each typed letter stands for one word.
      return firstWords(text, query.toUcs4().size());
    case Match::Start:
      return text.startsWith(query, Qt::CaseInsensitive) ? Ranges{{0, query.size()}} : Ranges{};
    case Match::Anywhere:
      return everywhere(text, query);
    case Match::None:
      break;
  }
  return {};
}

QString marked(const QString& text, const QString& query, Match how) {
  QString out;
  qsizetype done = 0;
  for (const auto& [begin, end] : ranges(text, query, how)) {
    // Escapes each piece after cutting, because the ranges index the unescaped text.
    out += text.mid(done, begin - done).toHtmlEscaped();
    out += QStringLiteral("<b><font color=\"#FE3E26\">") +
           text.mid(begin, end - begin).toHtmlEscaped() + QStringLiteral("</font></b>");
    done = end;
  }
  return out + text.mid(done).toHtmlEscaped();
}

}  // namespace HitMarks
