/*
 * Makes the text conversions, the bani lists and the bani search callable from QML. Strings are
 * converted between QString and UTF-8 std::string on the way in and out, and catalogue entries
 * become maps in a list. Each list call builds its result anew, so changes made in QML do not
 * reach the catalogue.
 */
#include "view_model/QmlHelpers.h"

#include <QVariantMap>

#include "utilis/BaniFinder.h"
#include "utilis/CommonList.h"
#include "utilis/KeywordsData.h"

namespace {

// QML reads these keys by name; a renamed key would give undefined there, not a build error.
QVariantMap toMap(const CatalogueEntry& entry) {
  QVariantMap map{{"id", entry.id},
                  {"token", QString::fromStdString(entry.token)},
                  {"name", QString::fromStdString(entry.name)},
                  {"nameUni", QString::fromStdString(entry.nameUni)},
                  {"transliteration", QString::fromStdString(entry.transliteration)}};
  // An entry without transliterations gets no such key at all, rather than an empty map, so QML
  // must test for it.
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

QString KeywordsDataQml::textSelect(const QString& text) const {
  return QString::fromStdString(KeywordsData::textSelect(text.toStdString()));
}

QString KeywordsDataQml::punjabiToEnglish(const QString& text) const {
  return QString::fromStdString(KeywordsData::punjabiToEnglish(text.toStdString()));
}

QVariantList CommonListQml::AllBanis() const {
  return toList(CommonList::AllBanis());
}

QVariantList CommonListQml::nitnemBanisList() const {
  return toList(CommonList::nitnemBanisList());
}

QVariantList CommonListQml::popularbanisList() const {
  return toList(CommonList::popularbanisList());
}

QVariantList CommonListQml::findBanis(const QString& typed) const {
  const auto& banis = CommonList::AllBanis();
  QVariantList list;
  // The positions found are indexes into banis, so the search and the lookup must use the same
  // list. The results keep the order in which find() returns them.
  for (const std::size_t position : BaniFinder::find(banis, typed.toStdString()))
    list.append(toMap(banis[position]));
  return list;
}
