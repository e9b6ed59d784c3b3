/*
 * Swaps a whole optional set of hits into a list model and makes the record of a row only when a
 * view asks for it.
 */
#include "app/search/HitList.h"

#include "app/data/LineRef.h"

namespace {

constexpr int kHitRole = Qt::UserRole + 1;

}  // namespace

void HitList::reset(std::optional<Hits> hits) {
  beginResetModel();
  hits_ = std::move(hits);
  endResetModel();
}

int HitList::rowCount(const QModelIndex& parent) const {
  return parent.isValid() || !hits_ ? 0 : static_cast<int>(hits_->size());
}

QVariant HitList::data(const QModelIndex& index, int role) const {
  // The index check also covers missing hits: rowCount is then 0, so no row passes.
  if (role != kHitRole || !checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
  return QVariant::fromValue(LineRef(hits_->at(static_cast<std::size_t>(index.row()))));
}

QHash<int, QByteArray> HitList::roleNames() const {
  return {{kHitRole, QByteArrayLiteral("hit")}};
}
