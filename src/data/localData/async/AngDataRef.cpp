/*
 * Converts line records between the data layer's shared pointers and the variants QML reads; the
 * pointer itself travels, so a round trip gives back the same records.
 */
#include "data/localData/async/AngDataRef.h"

#include <QString>

QVariant AngDataRef::field(OptionalText AngData::*member) const {
  // A variant holding nullptr reaches QML as null, whereas an empty QVariant would arrive as
  // undefined.
  if (!record_ || !((*record_).*member)) return QVariant::fromValue(nullptr);
  const std::string_view text = *((*record_).*member);
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QVariantList toVariantList(const AngList& records) {
  QVariantList list;
  list.reserve(static_cast<qsizetype>(records.size()));
  for (const AngDataPtr& record : records) list.append(QVariant::fromValue(AngDataRef(record)));
  return list;
}

AngList toAngList(const QVariantList& list) {
  AngList records;
  records.reserve(static_cast<size_t>(list.size()));
  for (const QVariant& item : list) {
    if (AngDataPtr record = recordOf(item)) records.push_back(std::move(record));
  }
  return records;
}

AngDataPtr recordOf(const QVariant& value) {
  // The type must match exactly; no conversion is tried.
  if (value.metaType() != QMetaType::fromType<AngDataRef>()) return nullptr;
  return value.value<AngDataRef>().record();
}
