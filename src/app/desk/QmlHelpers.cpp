/*
 * Converts the core's std::string data into QString, QVariantMap and QVariantList values for QML.
 * The bani methods pass Catalogue's entries through toMap, so a bani has the same keys whichever
 * list it came from, and the letter-table methods convert their text on the way in and out. No
 * object here holds state: each call builds its result afresh, and QML may call in any order.
 */
#include "app/desk/QmlHelpers.h"

#include <QVariantMap>

#include "core/catalogue/BaniFinder.h"
#include "core/catalogue/Catalogue.h"
#include "core/gurmukhi/KeyTables.h"

namespace {

QVariantMap toMap(const CatalogueEntry& entry) {
  QVariantMap map{{"id", entry.id},
                  {"token", QString::fromStdString(entry.token)},
                  {"name", QString::fromStdString(entry.name)},
                  {"nameUni", QString::fromStdString(entry.nameUni)},
                  {"transliteration", QString::fromStdString(entry.transliteration)}};
  // An entry without transliterations gets no such key, so callers must test for it before looking
  // up a language.
  if (entry.transliterations) {
    QVariantMap transliterations;
    for (const auto& [language, text] : *entry.transliterations) {
      transliterations.insert(QString::fromStdString(language), QString::fromStdString(text));
    }
    map.insert("transliterations", transliterations);
  }
  return map;
}

QVariantList toList(const std::vector<CatalogueEntry>& entries) {
  QVariantList list;
  for (const CatalogueEntry& entry : entries) list.append(toMap(entry));
  return list;
}

}  // namespace

QString KeywordsDataQml::gurmukhiOfLatin(const QString& text) const {
  return QString::fromStdString(KeyTables::gurmukhiOfLatin(text.toStdString()));
}

QString KeywordsDataQml::latinOfGurmukhi(const QString& text) const {
  return QString::fromStdString(KeyTables::latinOfGurmukhi(text.toStdString()));
}

QVariantList CommonListQml::allBanis() const {
  return toList(Catalogue::allBanis());
}

QVariantList CommonListQml::nitnemBanis() const {
  return toList(Catalogue::nitnemBanis());
}

QVariantList CommonListQml::popularBanis() const {
  return toList(Catalogue::popularBanis());
}

QVariantList CommonListQml::findBanis(const QString& typed) const {
  const auto& banis = Catalogue::allBanis();
  QVariantList list;
  // The positions find returns count within the list it was given, so they index that same banis;
  // their order is kept.
  for (const std::size_t position : BaniFinder::find(banis, typed.toStdString()))
    list.append(toMap(banis[position]));
  return list;
}
