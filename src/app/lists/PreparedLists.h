#pragma once

// The prepared lists own the operator's named lists of shabads and compositions for a programme:
// the lists themselves, which one is chosen, and which of its items was opened last. As a list
// model it holds the chosen list's items, each a record shaped as a history entry (a line of a
// shabad, or "b-<catalogue id>" for a composition), so that an item reopens as a history row
// does. Kept in a file of their own, written whole after every change; a list goes out to and
// comes in from a small JSON file of one list.

#include <QAbstractListModel>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "app/data/LineRef.h"

class PreparedLists : public QAbstractListModel {
  Q_OBJECT
  Q_PROPERTY(QStringList names READ names NOTIFY changed)
  // The chosen list; -1 while there is none.
  Q_PROPERTY(int selectedList READ selectedList NOTIFY changed)
  Q_PROPERTY(QString selectedName READ selectedName NOTIFY changed)
  // The item of the chosen list opened last; -1 while none of it was opened.
  Q_PROPERTY(int currentItem READ currentItem NOTIFY changed)
  Q_PROPERTY(int count READ count NOTIFY changed)

 public:
  enum Role { EntryRole = Qt::UserRole + 1, NameRole };
  // An import file larger than this is refused unread.
  static constexpr qint64 kMaxImportBytes = 256 * 1024;
  // The data's own record of a line or composition id; an invalid reference when it has none.
  using Resolve = std::function<LineRef(const QString& id)>;

  explicit PreparedLists(QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

  QStringList names() const;
  int selectedList() const { return selected_; }
  QString selectedName() const;
  int currentItem() const { return current_; }
  int count() const { return int(items().size()); }

  // Reads the lists kept in path and writes them there whole after every change; a file that
  // cannot be read is set aside as "<name>.bad". An empty path keeps nothing.
  void keepIn(const QString& path);

  // A new list, chosen; an empty name becomes "List <n>".
  Q_INVOKABLE void createList(const QString& name);
  // Renames the chosen list; an empty name is ignored.
  Q_INVOKABLE void renameList(const QString& name);
  Q_INVOKABLE void deleteList();
  Q_INVOKABLE void selectList(int index);
  // Adds entry at the end of the chosen list, making a first list when there is none.
  void add(const LineRef& entry);
  // Moves the item at row by delta rows (-1 up, 1 down), within the list.
  Q_INVOKABLE void moveItem(int row, int delta);
  Q_INVOKABLE void removeItem(int row);
  void setCurrentItem(int row);
  LineRef itemAt(int row) const;

  // Writes the chosen list to path; what went wrong, or empty.
  QString exportTo(const QString& path) const;
  // Adds the list in the file at path as a new list, chosen, its items the data's records by
  // resolve. A file that is no list, too big or names a line the data does not hold changes
  // nothing; what went wrong, or empty.
  QString importFrom(const QString& path, const Resolve& resolve);

 signals:
  void changed();

 private:
  struct List {
    QString name;
    std::vector<LineRef> items;
  };

  const std::vector<LineRef>& items() const;
  void resetTo(int selected);
  void addList(List list);
  void changedAndSaved();
  void save() const;
  void load();
  QString freeName() const;

  std::vector<List> lists_;
  int selected_ = -1;
  int current_ = -1;
  QString path_;
};
