/*
 * Tracks the lines marked as shown and finds where the selected line's shabad begins and ends.
 * setSelectedAngData() decides whether a line joins the marks or starts them over through
 * function(), while continueSelectedAngData() just adds. The list, the ids and the ang keys
 * describe the same marks, so mark() and clearMarks() change all three together.
 * selectedShabadSpan() rests on other state: the shabad lines and the ang and id from setAng().
 */
#include "view_model/Page3ViewProvider.h"

#include <algorithm>

#include "model/Shabads.h"
#include "platform/Logging.h"

namespace {

QString idOf(const AngDataRef& line) {
  return line.id().toString();
}

// The ang of a line with its source, as one key.
QString angOf(const AngDataRef& line) {
  // The source is part of the key because ang numbers repeat between sources: ang 5 of two sources
  // must give two keys.
  return line.source().toString() + QLatin1Char('/') + line.ang().toString();
}

}  // namespace

Page3ViewProvider::Page3ViewProvider(QObject* parent)
    : QObject(parent), focusNode_(new FocusNode(this)) {}

void Page3ViewProvider::setSelectedIndex(const QVariant& index) {
  // QML sees an invalid QVariant as undefined, so null is stored in its place. No signal is sent
  // here, nor by setShabadLines().
  selectedIndex_ = index.isValid() ? index : QVariant::fromValue(nullptr);
}

void Page3ViewProvider::setShabadLines(const QVariant& lines) {
  shabadLines_ = lines.isValid() ? lines : QVariant::fromValue(nullptr);
}

// The lines marked as shown belong to the composition they were shown in: another composition,
// or leaving the compositions for the scripture, starts the marks over.
void Page3ViewProvider::setBanisName(const QString& name) {
  // Must compare before the name is overwritten; setting the same name again keeps the marks.
  if (name != banisName_) clearMarks();
  banisName_ = name;
  emit changed();
}

void Page3ViewProvider::setAng(int ang, int id) {
  selectedAng_ = ang;
  selectedId_ = id;
  emit changed();
}

void Page3ViewProvider::setSource(const QString& source) {
  if (source == source_) return;
  source_ = source;
  emit changed();
}

void Page3ViewProvider::setIsScrollable(bool scrollable) {
  isScrollable_ = scrollable;
  emit changed();
}

void Page3ViewProvider::setSelectedAngData(const AngDataRef& line) {
  if (!line.valid()) {
    qCWarning(lcModels) << "setSelectedAngData: no record given";
    return;
  }
  // Within a composition every line joins the marks. Outside one, with only ang 5 marked, another
  // line of ang 5 joins, but a line of ang 6 clears the marks and becomes the first.
  const bool keepsMarks = !banisName_.isEmpty() || markedAngs_.contains(angOf(line));
  if (selectedAngData_.isEmpty() || keepsMarks) {
    mark(line);
  } else {
    function(line);
  }
  emit changed();
}

// Emits nothing, so watchers notice the new mark only at the next changed().
void Page3ViewProvider::continueSelectedAngData(const AngDataRef& line) {
  if (line.valid()) mark(line);
}

void Page3ViewProvider::function(const AngDataRef& line) {
  clearMarks();
  mark(line);
}

// The first mark is the home line: later marks are appended behind it, so it changes only when the
// marks start over.
QString Page3ViewProvider::homeId() const {
  return selectedAngData_.isEmpty() ? QString()
                                    : idOf(selectedAngData_.first().value<AngDataRef>());
}

void Page3ViewProvider::mark(const AngDataRef& line) {
  selectedAngData_.append(QVariant::fromValue(line));
  shownIds_.insert(idOf(line));
  markedAngs_.insert(angOf(line));
}

void Page3ViewProvider::clearMarks() {
  selectedAngData_.clear();
  shownIds_.clear();
  markedAngs_.clear();
}

QVariantList Page3ViewProvider::selectedShabadSpan() const {
  if (selectedAng_ == 0) return {};
  const AngList lines = toAngList(shabadLines_.toList());
  // Records hold their ids as text, so the number is converted once for the comparison.
  const std::string selected = std::to_string(selectedId_);
  const auto line =
      std::find_if(lines.cbegin(), lines.cend(),
                   [&selected](const AngDataPtr& record) { return record->id == selected; });
  // When no line has the id, this passes the index one past the end, and an empty run becomes an
  // empty list.
  const auto run = shabadRunAt(lines, static_cast<std::size_t>(line - lines.cbegin()));
  if (!run) return {};
  return {static_cast<int>(run->first), static_cast<int>(run->last)};
}
