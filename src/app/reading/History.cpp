/*
 * Keeps a bounded list of opened records and serves it as a list model. Entries are stored oldest
 * first but shown newest first, so a new one goes to the back of the store and appears at row 0.
 * Records are shared and const: a change builds a new record and swaps the reference, leaving
 * holders of the old one unaffected. Changes to the rows are bracketed by the model's begin and
 * end calls, which views and the oldestFirst_ proxy rely on.
 */
#include "app/reading/History.h"

#include <algorithm>
#include <optional>
#include <string>

#include "app/platform/Logging.h"
#include "core/catalogue/Catalogue.h"

namespace {

bool isCompositionEntry(const LineRecord& entry) {
  return entry.id && entry.id->find('b') != std::string_view::npos;
}

// The catalogue's token for a composition entry's id ("b-107"), when the catalogue has that id.
std::optional<std::string> catalogueToken(const LineRecord& entry) {
  if (!entry.id || !entry.id->starts_with("b-")) return std::nullopt;
  // For "b-107" this leaves "107", which is compared as text with each catalogue id, so an id that
  // isn't a plain number simply finds no match.
  const std::string_view number = entry.id->substr(2);
  for (const CatalogueEntry& bani : Catalogue::allBanis()) {
    if (std::to_string(bani.id) == number) return bani.token;
  }
  return std::nullopt;
}

// A composition entry names its file by the catalogue's token for its id. An entry kept by an
// earlier version may name another file (b-107 named "anand", the forty pauris, before the six
// pauris had a file of their own): it takes the catalogue's token and drops its line, which
// counted the lines of that other file.
LineRef withCatalogueToken(const LineRef& entry) {
  const LineRecord& record = *entry.record();
  const std::optional<std::string> token = catalogueToken(record);
  // An entry that is no catalogue composition, or already has the right token, passes through with
  // its record shared and its line kept.
  if (!token || record.english == *token) return entry;
  LineRecord renamed = record;
  renamed.english = *token;
  renamed.line = std::string();
  return LineRef(std::make_shared<const LineRecord>(std::move(renamed)));
}

}  // namespace

History::History(QObject* parent) : QAbstractListModel(parent) {
  // The proxy sorts on the serial given at adding, so it reads oldest first although this model's
  // rows run the other way.
  oldestFirst_.setSourceModel(this);
  oldestFirst_.setSortRole(SerialRole);
  oldestFirst_.sort(0, Qt::AscendingOrder);
}

int History::rowCount(const QModelIndex& parent) const {
  // A flat list: rows exist under the invalid root index, and an entry has no children.
  return parent.isValid() ? 0 : count();
}

QVariant History::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
    return {};
  const Kept& kept = atRow(index.row());
  switch (role) {
    case EntryRole:
      return QVariant::fromValue(kept.entry);
    case NameRole:
      return kept.entry.name();
    case SerialRole:
      return kept.serial;
    default:
      return {};
  }
}

QHash<int, QByteArray> History::roleNames() const {
  return {{EntryRole, "entry"}, {NameRole, "name"}, {SerialRole, "serial"}};
}

bool History::add(const LineRef& entry) {
  if (!entry.valid()) {
    qCWarning(lcModels) << "history: no record given";
    return false;
  }
  const OptionalText& id = entry.record()->id;
  // An id already held is refused and the earlier entry keeps its place, so opening a record again
  // doesn't move it to the top.
  if (std::any_of(entries_.cbegin(), entries_.cend(),
                  [&id](const Kept& kept) { return kept.entry.record()->id == id; }))
    return false;
  // Room is made after the checks above, so a refused entry never costs the oldest one its place.
  if (count() == kLimit) dropOldest();
  beginInsertRows({}, 0, 0);
  // The serial keeps rising through drops and clears, so it stays unique and in order of adding.
  entries_.push_back({withCatalogueToken(entry), added_++});
  endInsertRows();
  emit changed();
  return true;
}

void History::dropOldest() {
  // The oldest entry is at the front of the store but in the last row: with three entries,
  // position 0 is row 2.
  beginRemoveRows({}, count() - 1, count() - 1);
  entries_.pop_front();
  endRemoveRows();
}

void History::clear() {
  beginResetModel();
  entries_.clear();
  endResetModel();
  emit changed();
}

// Records the line reached in the composition with this token, without changing the entry's place.
// Should several entries match, the oldest takes the line; false means that none does.
bool History::setCompositionLine(const QString& token, const QString& lineId) {
  const std::string english = token.toStdString();
  const auto holder = std::find_if(entries_.begin(), entries_.end(), [&english](const Kept& kept) {
    const LineRecord& record = *kept.entry.record();
    return isCompositionEntry(record) && record.english == english;
  });
  if (holder == entries_.end()) return false;
  LineRecord updated = *holder->entry.record();
  updated.line = lineId.toStdString();
  holder->entry = LineRef(std::make_shared<const LineRecord>(std::move(updated)));
  // The store position has to be turned into a row, as the two run in opposite directions.
  const QModelIndex row = index(rowOf(std::size_t(holder - entries_.begin())));
  emit dataChanged(row, row, {EntryRole});
  emit changed();
  return true;
}

LineRef History::entryWithId(const QString& id) const {
  const std::string wanted = id.toStdString();
  const auto found = std::find_if(entries_.cbegin(), entries_.cend(), [&wanted](const Kept& kept) {
    return kept.entry.record()->id == wanted;
  });
  // An unknown id gives an empty LineRef.
  return found == entries_.cend() ? LineRef() : found->entry;
}

QVariantList History::entriesOldestFirst() const {
  QVariantList list;
  list.reserve(count());
  for (const Kept& kept : entries_) list.append(QVariant::fromValue(kept.entry));
  return list;
}
