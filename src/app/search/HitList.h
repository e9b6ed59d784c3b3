#pragma once

#include <QAbstractListModel>
#include <optional>

#include "core/library/Hits.h"

// The hits of the query as a list model, one row per hit with its record (a LineRef) under
// the role "hit": a list view makes a QML value, and the hits a record, only for the rows it
// shows. Handing QML the
// hits as one list instead turns every hit into a script value on each change, several
// milliseconds for the tens of thousands of hits of a one-letter query.
class HitList : public QAbstractListModel {
  Q_OBJECT

 public:
  explicit HitList(QObject* parent = nullptr) : QAbstractListModel(parent) {}

  // The hits the rows show from now on (none: no list at all); every row is new.
  void reset(std::optional<Hits> hits);
  const std::optional<Hits>& hits() const { return hits_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 private:
  std::optional<Hits> hits_;
};
