/*
 * Keeps the slides as trimmed, non-blank texts in one list, together with a single pending removal
 * that can be undone. Every method that alters the list ends by emitting changed, on which all the
 * properties depend. Every alteration other than a removal also forgets the pending one, so its
 * index can't go stale.
 */
#include "app/quickslides/OwnSlides.h"

#include <algorithm>

namespace {

constexpr qsizetype kNameLength = 40;

// The text as kept: without the spaces and line breaks around it.
QString cleaned(const QString& text) {
  return text.trimmed();
}

}  // namespace

OwnSlides::OwnSlides(QObject* parent) : QObject(parent) {}

QString OwnSlides::nameOf(const QString& text) {
  const QString firstLine = text.section(QLatin1Char('\n'), 0, 0).trimmed();
  // Kept texts are already trimmed, so equal sizes mean there is no second line. "Welcome" stays
  // as it is, "Welcome\nall" becomes "Welcome…", and a single line of 41 characters is cut to 40
  // before the ellipsis.
  const bool whole = firstLine.size() <= kNameLength && firstLine.size() == text.size();
  return whole ? firstLine : firstLine.left(kNameLength).trimmed() + QStringLiteral("…");
}

QStringList OwnSlides::names() const {
  QStringList result;
  for (const QString& text : texts_) result.append(nameOf(text));
  return result;
}

QString OwnSlides::removedName() const {
  return canUndoRemove() ? nameOf(removed_) : QString();
}

void OwnSlides::setTexts(const QStringList& texts) {
  texts_.clear();
  for (const QString& text : texts)
    if (!cleaned(text).isEmpty()) texts_.append(cleaned(text));
  forgetRemoved();
  emit changed();
}

bool OwnSlides::add(const QString& text) {
  if (cleaned(text).isEmpty()) return false;
  texts_.append(cleaned(text));
  forgetRemoved();
  emit changed();
  return true;
}

bool OwnSlides::edit(int index, const QString& text) {
  if (!has(index) || cleaned(text).isEmpty()) return false;
  texts_[index] = cleaned(text);
  forgetRemoved();
  emit changed();
  return true;
}

void OwnSlides::move(int from, int to) {
  if (!has(from) || !has(to) || from == to) return;
  texts_.move(from, to);
  forgetRemoved();
  emit changed();
}

void OwnSlides::remove(int index) {
  if (!has(index)) return;
  // A second removal overwrites the first, so undo reaches back one step.
  removed_ = texts_.takeAt(index);
  removedAt_ = index;
  emit changed();
}

void OwnSlides::undoRemove() {
  if (!canUndoRemove()) return;
  // Removing index 2 of three slides leaves two, and inserting at 2 then appends, which restores
  // the old order.
  texts_.insert(std::min(removedAt_, texts_.size()), removed_);
  forgetRemoved();
  emit changed();
}

void OwnSlides::forgetRemoved() {
  removed_.clear();
  removedAt_ = -1;
}
