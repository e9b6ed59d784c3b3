/*
 * Holds where the reader stands and which lines were shown, while callers decide when either
 * changes. A marked line passes through mark into three containers: the list keeps the order, so
 * that its first entry is the home line, and two sets answer lookups by id and by ang. mark and
 * clearMarks change the three together, and they must stay in step. Place names and the span of
 * the selected shabad are not stored but worked out on request.
 */
#include "app/reading/ReadingPosition.h"

#include <algorithm>

#include "app/data/DataFacade.h"
#include "app/platform/Logging.h"
#include "core/scripture/Shabads.h"

namespace {

QString idOf(const LineRef& line) {
  return line.id().toString();
}

// The ang of a line with its source, as one key.
QString angOf(const LineRef& line) {
  return line.source().toString() + QLatin1Char('/') + line.ang().toString();
}

}  // namespace

ReadingPosition::ReadingPosition(QObject* parent)
    : QObject(parent), focusNode_(new FocusNode(this)) {}

void ReadingPosition::setSelectedIndex(const QVariant& index) {
  // An invalid QVariant would reach QML as undefined; storing a null pointer instead keeps "no
  // selection" the same null the field starts with.
  selectedIndex_ = index.isValid() ? index : QVariant::fromValue(nullptr);
}

void ReadingPosition::setShabadLines(const QVariant& lines) {
  shabadLines_ = lines.isValid() ? lines : QVariant::fromValue(nullptr);
}

// The lines marked as shown belong to the composition they were shown in: another composition,
// or leaving the compositions for the scripture, starts the marks over.
void ReadingPosition::setBanisName(const QString& name) {
  if (name != banisName_) clearMarks();
  banisName_ = name;
  emit changed();
}

void ReadingPosition::setAng(int ang, int id) {
  selectedAng_ = ang;
  selectedId_ = id;
  emit changed();
}

void ReadingPosition::setSource(const QString& source) {
  if (source == source_) return;
  source_ = source;
  emit changed();
}

void ReadingPosition::setIsScrollable(bool scrollable) {
  isScrollable_ = scrollable;
  emit changed();
}

void ReadingPosition::markShown(const LineRef& line) {
  if (!line.valid()) {
    qCWarning(lcModels) << "markShown: no record given";
    return;
  }
  // With marks on ang 5 alone, a line of ang 6 outside a composition starts them over. Once
  // markShownKeepingMarks has added a line of ang 6, both angs are in the set and a line of either
  // keeps the marks.
  const bool keepsMarks = !banisName_.isEmpty() || markedAngs_.contains(angOf(line));
  if (shownLines_.isEmpty() || keepsMarks) {
    mark(line);
  } else {
    startMarks(line);
  }
  emit changed();
}

void ReadingPosition::markShownKeepingMarks(const LineRef& line) {
  if (line.valid()) mark(line);
}

void ReadingPosition::startMarks(const LineRef& line) {
  clearMarks();
  mark(line);
}

QString ReadingPosition::homeId() const {
  return shownLines_.isEmpty() ? QString() : idOf(shownLines_.first().value<LineRef>());
}

void ReadingPosition::mark(const LineRef& line) {
  shownLines_.append(QVariant::fromValue(line));
  shownIds_.insert(idOf(line));
  markedAngs_.insert(angOf(line));
}

void ReadingPosition::clearMarks() {
  shownLines_.clear();
  shownIds_.clear();
  markedAngs_.clear();
}

QVariantList ReadingPosition::selectedShabadSpan() const {
  if (selectedAng_ == 0) return {};
  const LineList lines = toAngList(shabadLines_.toList());
  const std::string selected = std::to_string(selectedId_);
  const auto line = std::find_if(lines.cbegin(), lines.cend(), [&selected](const LinePtr& record) {
    return record->id == selected;
  });
  // When no record has the selected id, line is cend and the index passed on equals the list's
  // size, so shabadRunAt must accept an index one past the last line.
  const auto run = shabadRunAt(lines, static_cast<std::size_t>(line - lines.cbegin()));
  if (!run) return {};
  return {static_cast<int>(run->first), static_cast<int>(run->last)};
}

void ReadingPosition::setData(DataFacade* data) {
  data_ = data;
}

QString ReadingPosition::placeLabel() const {
  // An open ang wins over a composition's name: with ang 9 the composition passed on is empty,
  // with ang 0 it is banisName_.
  if (selectedId_ == 0 || (selectedAng_ == 0 && banisName_.isEmpty())) return {};
  return placeOf(QString::number(selectedId_), selectedAng_ == 0 ? banisName_ : QString());
}

QString ReadingPosition::placeOf(const QString& id, const QString& composition) const {
  if (!data_ || !data_->snapshot()) return {};
  return QString::fromStdString(
      data_->snapshot()->placeOf(id.toStdString(), composition.toStdString()));
}

QString ReadingPosition::rowNumber(const LineRef& line) const {
  if (!line.valid()) return {};
  const std::string numbers = placeNumbersOf(*line.record());
  return numbers.empty() ? line.id().toString() : QString::fromStdString(numbers);
}
