#include "app/store/EntryJson.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace Kept {

namespace {

struct EntryField {
  QString key;
  OptionalText LineRecord::*field;
};

// Texts an entry does not keep: an entry reopens its line by its id and ang, and shows its
// Gurmukhi; these are the longest texts of a line, and would make the file several times larger.
bool leftOutOfEntries(const QString& key) {
  static const QStringList keys{
      QStringLiteral("vishraams"),        QStringLiteral("devanagari"),
      QStringLiteral("shahmukhi"),        QStringLiteral("english_manmohan"),
      QStringLiteral("punjabi_manmohan"), QStringLiteral("punjabi_fareedkot")};
  return keys.contains(key);
}

const QList<EntryField>& entryFields() {
  static const QList<EntryField> fields = [] {
    QList<EntryField> list{{QStringLiteral("firstLetters"), &LineRecord::firstLetters}};
    for (const LineKey& key : kLineKeys)
      list.append({QString::fromUtf8(key.key.data(), qsizetype(key.key.size())), key.field});
    return list;
  }();
  return fields;
}

}  // namespace

QJsonObject entryToJson(const LineRecord& record) {
  QJsonObject entry;
  for (const EntryField& field : entryFields()) {
    const OptionalText& text = record.*field.field;
    if (text && !leftOutOfEntries(field.key))
      entry.insert(field.key, QString::fromUtf8(text->data(), qsizetype(text->size())));
  }
  return entry;
}

LinePtr entryFromJson(const QJsonValue& json) {
  if (!json.isObject()) return nullptr;
  const QJsonObject object = json.toObject();
  if (!object.value(QStringLiteral("id")).isString()) return nullptr;
  LineRecord record;
  qsizetype known = 0;
  for (const EntryField& field : entryFields()) {
    const QJsonValue text = object.value(field.key);
    if (text.isUndefined()) continue;
    ++known;
    if (!text.isString() && !text.isNull()) return nullptr;
    if (text.isString() && !leftOutOfEntries(field.key))
      record.*field.field = text.toString().toStdString();
  }
  if (known != object.size()) return nullptr;
  return std::make_shared<const LineRecord>(std::move(record));
}

}  // namespace Kept
