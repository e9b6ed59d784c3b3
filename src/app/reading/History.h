#pragma once

// The history owns the lines and compositions the operator opened in this run and those kept from
// earlier runs: at most kLimit entries, each an LineRecord record, newest first as the screens list
// them. It is a list model so that a change reaches the screens as the rows it touches (a row
// added at the top, the oldest dropped at the bottom, one entry's remembered line), never as a
// new list.

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QSortFilterProxyModel>
#include <QVariantList>
#include <deque>

#include "app/data/LineRef.h"

class History : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("the search model holds the one history")
  Q_PROPERTY(int count READ count NOTIFY changed)
  // The same entries oldest first (the single display's list).
  Q_PROPERTY(QAbstractItemModel* oldestFirst READ oldestFirst CONSTANT)

 public:
  // The entries kept on screen and in the settings file; adding one more drops the oldest.
  static constexpr int kLimit = 500;

  enum Role { EntryRole = Qt::UserRole + 1, NameRole, SerialRole };

  explicit History(QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

  int count() const { return int(entries_.size()); }
  QAbstractItemModel* oldestFirst() { return &oldestFirst_; }

  // Adds entry as the newest, unless an entry has the same "id" (texts compared exactly; two
  // records without an "id" count as the same): that one keeps its row. False when nothing was
  // added. A composition entry ("b-<catalogue id>") is kept with the catalogue's token for its id
  // as its "english"; one that held another token loses its "line".
  bool add(const LineRef& entry);
  void clear();
  // Records lineId as the last line shown in the oldest composition entry whose "english" is
  // token; the entry is replaced by a new record (records are shared and never changed). False
  // when no entry holds token.
  bool setCompositionLine(const QString& token, const QString& lineId);
  // The entry whose "id" is id, or an invalid reference.
  LineRef entryWithId(const QString& id) const;
  // Every entry, oldest first, as LineRef values.
  QVariantList entriesOldestFirst() const;

 signals:
  // Any change of the entries.
  void changed();

 private:
  struct Kept {
    LineRef entry;
    // The count of entries added before it in this run, which orders the oldest-first view.
    quint64 serial;
  };

  // Rows count from the newest; entries_ is kept oldest first.
  int rowOf(std::size_t position) const { return count() - 1 - int(position); }
  const Kept& atRow(int row) const { return entries_[std::size_t(count() - 1 - row)]; }
  void dropOldest();

  std::deque<Kept> entries_;
  quint64 added_ = 0;
  QSortFilterProxyModel oldestFirst_;
};
