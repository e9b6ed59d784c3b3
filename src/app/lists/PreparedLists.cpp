/*
 * Keeps named lists in memory, shows one of them at a time as model rows, and mirrors them to a
 * JSON file. An edit changes lists_, tells the views through a reset or row notification where
 * rows are affected, and ends in changedAndSaved, which writes the file and then emits changed.
 * The current item is not part of the file, so setting it only emits. listToJson and listFromJson
 * serve both the kept file and single-list export and import, so a list has the same shape in
 * each. Until keepIn supplies a path, saving does nothing.
 */
#include "app/lists/PreparedLists.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>
#include <limits>
#include <optional>

#include "app/platform/Logging.h"
#include "app/store/EntryJson.h"
#include "app/store/WholeFile.h"

namespace {

const QString kName = QStringLiteral("name");
const QString kItems = QStringLiteral("items");
const QString kLists = QStringLiteral("lists");
const QString kSelected = QStringLiteral("selected");

// Each item's record is dereferenced, so lists_ must hold valid references only; add, importFrom
// and listFromJson each turn away an entry without a record.
QJsonObject listToJson(const QString& name, const std::vector<LineRef>& items) {
  QJsonArray entries;
  for (const LineRef& item : items) entries.append(Kept::entryToJson(*item.record()));
  return {{kName, name}, {kItems, entries}};
}

// The name and items of a list object; none when it is not one (a name text and an array of
// entries, each with an "id").
std::optional<std::pair<QString, std::vector<LineRef>>> listFromJson(const QJsonValue& json) {
  // toObject gives an empty object for any other kind of value, so the checks below also reject a
  // list that is no object. One bad entry rejects the whole list rather than shortening it.
  const QJsonObject object = json.toObject();
  if (!object.value(kName).isString() || !object.value(kItems).isArray()) return std::nullopt;
  std::vector<LineRef> items;
  for (const QJsonValue& entry : object.value(kItems).toArray()) {
    const LinePtr record = Kept::entryFromJson(entry);
    if (!record) return std::nullopt;
    items.emplace_back(record);
  }
  return std::pair{object.value(kName).toString(), std::move(items)};
}

std::optional<QByteArray> readWhole(const QString& path, qint64 limit) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  // Reading one byte past the limit lets the caller tell a full file from an oversized one: with a
  // limit of 262144, a result of 262145 bytes means too big, and no more than that is held in
  // memory.
  return file.read(limit + 1);
}

}  // namespace

PreparedLists::PreparedLists(QObject* parent) : QAbstractListModel(parent) {}

int PreparedLists::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : count();
}

QVariant PreparedLists::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
    return {};
  const LineRef& item = items()[std::size_t(index.row())];
  if (role == EntryRole) return QVariant::fromValue(item);
  if (role == NameRole) return item.name();
  return {};
}

QHash<int, QByteArray> PreparedLists::roleNames() const {
  return {{EntryRole, "entry"}, {NameRole, "name"}};
}

QStringList PreparedLists::names() const {
  QStringList all;
  for (const List& list : lists_) all.append(list.name);
  return all;
}

QString PreparedLists::selectedName() const {
  return selected_ < 0 ? QString() : lists_[std::size_t(selected_)].name;
}

// The result is a reference, so the empty case needs a vector that outlives the call.
const std::vector<LineRef>& PreparedLists::items() const {
  static const std::vector<LineRef> none;
  return selected_ < 0 ? none : lists_[std::size_t(selected_)].items;
}

LineRef PreparedLists::itemAt(int row) const {
  return row >= 0 && row < count() ? items()[std::size_t(row)] : LineRef();
}

// ---- the lists

void PreparedLists::resetTo(int selected) {
  beginResetModel();
  selected_ = selected;
  // A row number means nothing in another list, so the current item is forgotten with every reset.
  current_ = -1;
  endResetModel();
}

// Takes the lowest unused number: beside "List 1" and "List 3" the new name is "List 2".
QString PreparedLists::freeName() const {
  const QStringList taken = names();
  for (int n = 1;; ++n) {
    const QString name = QStringLiteral("List %1").arg(n);
    if (!taken.contains(name)) return name;
  }
}

void PreparedLists::addList(List list) {
  // The free name is picked before the list is stored, so the new list's own blank name plays no
  // part in the search.
  if (list.name.trimmed().isEmpty()) list.name = freeName();
  lists_.push_back(std::move(list));
  resetTo(int(lists_.size()) - 1);
  changedAndSaved();
}

void PreparedLists::createList(const QString& name) {
  addList({name.trimmed(), {}});
}

void PreparedLists::renameList(const QString& name) {
  if (selected_ < 0 || name.trimmed().isEmpty()) return;
  lists_[std::size_t(selected_)].name = name.trimmed();
  changedAndSaved();
}

void PreparedLists::deleteList() {
  if (selected_ < 0) return;
  lists_.erase(lists_.begin() + selected_);
  // The list that followed the deleted one takes its place. Deleting index 2 of 3 gives min(2, 1)
  // = 1, the new last list; deleting the only one gives min(0, -1) = -1, no list chosen.
  resetTo(std::min(selected_, int(lists_.size()) - 1));
  changedAndSaved();
}

void PreparedLists::selectList(int index) {
  if (index < 0 || index >= int(lists_.size()) || index == selected_) return;
  resetTo(index);
  changedAndSaved();
}

// ---- the items of the chosen list

void PreparedLists::add(const LineRef& entry) {
  if (!entry.valid()) return;
  if (selected_ < 0) addList({freeName(), {}});
  // Taken only after addList, which sets selected_ and may reallocate lists_; an earlier reference
  // could dangle.
  std::vector<LineRef>& list = lists_[std::size_t(selected_)].items;
  beginInsertRows({}, int(list.size()), int(list.size()));
  list.push_back(entry);
  endInsertRows();
  changedAndSaved();
}

void PreparedLists::moveItem(int row, int delta) {
  const int target = row + delta;
  if (row < 0 || row >= count() || target < 0 || target >= count() || delta == 0) return;
  std::vector<LineRef>& list = lists_[std::size_t(selected_)].items;
  // Qt counts the destination row before the item is taken out, so a move down needs one more: row
  // 1 to 2 passes 3, while row 2 to 1 passes 1. The insert below runs after the erase and uses
  // target itself.
  beginMoveRows({}, row, row, {}, delta > 0 ? target + 1 : target);
  const LineRef moved = list[std::size_t(row)];
  list.erase(list.begin() + row);
  list.insert(list.begin() + target, moved);
  endMoveRows();
  if (current_ == row)
    current_ = target;
  else if (current_ == target)
    current_ = row;
  changedAndSaved();
}

void PreparedLists::removeItem(int row) {
  if (row < 0 || row >= count()) return;
  std::vector<LineRef>& list = lists_[std::size_t(selected_)].items;
  beginRemoveRows({}, row, row);
  list.erase(list.begin() + row);
  endRemoveRows();
  // Keeps current_ on the same item: with item 3 current, removing row 1 makes it 2. Removing the
  // current item leaves none, and ListActions then offers nothing until another is opened.
  if (current_ == row)
    current_ = -1;
  else if (current_ > row)
    --current_;
  changedAndSaved();
}

void PreparedLists::setCurrentItem(int row) {
  if (row < -1 || row >= count() || row == current_) return;
  current_ = row;
  emit changed();
}

// ---- export and import of one list

QString PreparedLists::exportTo(const QString& path) const {
  if (selected_ < 0) return QStringLiteral("There is no list to export.");
  const List& list = lists_[std::size_t(selected_)];
  const QByteArray bytes = QJsonDocument(listToJson(list.name, list.items)).toJson();
  const std::optional<WholeFile::Failure> failure = WholeFile::write(path, bytes);
  if (!failure) return {};
  qCWarning(lcStore).noquote() << "cannot export the list to" << path << failure->describe();
  return QStringLiteral("Could not write the list file: %1.").arg(failure->describe());
}

QString PreparedLists::importFrom(const QString& path, const Resolve& resolve) {
  const std::optional<QByteArray> bytes = readWhole(path, kMaxImportBytes);
  if (!bytes) return QStringLiteral("Could not read the list file.");
  if (bytes->size() > kMaxImportBytes)
    return QStringLiteral("The list file is too big (over %1 KB).").arg(kMaxImportBytes / 1024);
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(*bytes, &error);
  if (error.error != QJsonParseError::NoError) return QStringLiteral("The list file is not JSON.");
  // object() is empty when the document is an array, so listFromJson then returns none and the
  // check below covers both cases.
  auto list = listFromJson(document.object());
  if (!document.isObject() || !list)
    return QStringLiteral("The list file holds no list: it needs a name and items with ids.");
  std::vector<LineRef> items;
  for (const LineRef& item : list->second) {
    // Only the ids are taken from the file; the stored items are the records resolve returns, so
    // texts in the file never reach the list. An id that occurs twice gives two items.
    const LineRef known = resolve(item.id().toString());
    if (!known.valid())
      return QStringLiteral("The list file names a line not in the data: %1.")
          .arg(item.id().toString());
    items.push_back(known);
  }
  // Reached only when every item resolved, so a failure part way leaves the lists, the selection
  // and the kept file untouched.
  addList({list->first, std::move(items)});
  return {};
}

// ---- the kept file

void PreparedLists::keepIn(const QString& path) {
  path_ = path;
  if (!path_.isEmpty() && QFileInfo::exists(path_)) load();
}

void PreparedLists::load() {
  const std::optional<QByteArray> bytes = readWhole(path_, std::numeric_limits<int>::max());
  // An unreadable file is treated as empty bytes, which parse to an empty object and so fail the
  // array check below like any malformed file.
  const QJsonObject file = QJsonDocument::fromJson(bytes.value_or(QByteArray())).object();
  const QJsonArray kept = file.value(kLists).toArray();
  std::vector<List> read;
  for (const QJsonValue& json : kept) {
    auto list = listFromJson(json);
    // Stopping early leaves read shorter than kept, which marks the file as bad: with the second
    // of three lists malformed, 1 is compared with 3. An empty array passes and means no lists.
    if (!list) break;
    read.push_back({list->first, std::move(list->second)});
  }
  if (!file.value(kLists).isArray() || read.size() != std::size_t(kept.size())) {
    qCWarning(lcStore).noquote() << "the lists file" << path_ << "holds no lists; set aside";
    // Moving the file away matters because the next change saves to the same path and would
    // overwrite its contents.
    WholeFile::rename(path_, path_ + QStringLiteral(".bad"));
    return;
  }
  lists_ = std::move(read);
  const int selected = file.value(kSelected).toInt(0);
  // A stored selection outside the lists is pulled into range: 5 with two lists gives 1, and -1
  // gives 0.
  resetTo(lists_.empty() ? -1 : std::clamp(selected, 0, int(lists_.size()) - 1));
  emit changed();
}

void PreparedLists::save() const {
  if (path_.isEmpty()) return;
  QJsonArray lists;
  for (const List& list : lists_) lists.append(listToJson(list.name, list.items));
  const QJsonObject file{{kLists, lists}, {kSelected, selected_}};
  // The folder may not exist at the first save. A failed write is only logged, and the lists in
  // memory stay as they are.
  QDir().mkpath(QFileInfo(path_).absolutePath());
  if (const auto failure = WholeFile::write(path_, QJsonDocument(file).toJson()))
    qCWarning(lcStore).noquote() << "cannot write the lists file" << path_ << failure->describe();
}

void PreparedLists::changedAndSaved() {
  save();
  emit changed();
}
