/*
 * Wraps shared line records as values for QML and unwraps them again, passing pointers so that no
 * record is copied.
 */
#include "app/data/LineRef.h"

#include <QString>

QVariant LineRef::field(OptionalText LineRecord::*member) const {
  // A QVariant holding nullptr reaches QML as null, where an empty QVariant would be undefined.
  if (!record_ || !((*record_).*member)) return QVariant::fromValue(nullptr);
  const std::string_view text = *((*record_).*member);
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::vector<Vishraam> LineRef::vishraamList() const {
  if (!record_ || !record_->vishraams) return {};
  return parseVishraams(*record_->vishraams);
}

QVariantList toVariantList(const LineList& records) {
  QVariantList list;
  list.reserve(static_cast<qsizetype>(records.size()));
  for (const LinePtr& record : records) list.append(QVariant::fromValue(LineRef(record)));
  return list;
}

LineList toAngList(const QVariantList& list) {
  LineList records;
  records.reserve(static_cast<size_t>(list.size()));
  for (const QVariant& item : list) {
    // Skipped entries make the result shorter, so its indexes may differ from the list's.
    if (LinePtr record = recordOf(item)) records.push_back(std::move(record));
  }
  return records;
}

LinePtr recordOf(const QVariant& value) {
  if (value.metaType() != QMetaType::fromType<LineRef>()) return nullptr;
  return value.value<LineRef>().record();
}

// A missing id compares as "", so an empty id finds the first entry without one.
int indexOfId(const QVariantList& lines, const QString& id) {
  for (qsizetype i = 0; i < lines.size(); ++i)
    if (lines[i].value<LineRef>().id().toString() == id) return static_cast<int>(i);
  return -1;
}
