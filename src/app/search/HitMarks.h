#pragma once

#include <QList>
#include <QString>
#include <utility>

// Where a hit of the results list matched its query, marked for the operator: the first words
// whose first letters were typed, the start of the line, or every place the query stands in the
// text. The text is escaped; only the marks are markup (Qt's styled text).
namespace HitMarks {

enum class Match { None, FirstWords, Start, Anywhere };

// The [begin, end) character ranges of text that the query matched, in order, not overlapping.
QList<std::pair<qsizetype, qsizetype>> ranges(const QString& text, const QString& query, Match how);

// text, escaped, with ranges marked in bold and the theme's colour.
QString marked(const QString& text, const QString& query, Match how);

}  // namespace HitMarks
