/*
 * Turns the operator's actions into calls on the four models it is handed and keeps no list data
 * itself. Adding resolves a line to the first line of its shabad, or a token to a catalogue entry,
 * and passes the result to the list model. Following the list is a small state machine: shabadStep
 * stores an offered row with the reading place, a second call opens that row, and a move in the
 * reading or a change in the lists drops it. Opening goes out as a signal, and exports and imports
 * end in one message text.
 */
#include "app/lists/ListActions.h"

#include <QQmlEngine>

#include "app/data/DataFacade.h"
#include "app/lists/PreparedLists.h"
#include "app/platform/EngineObjects.h"
#include "app/reading/ReadingPosition.h"
#include "app/search/SearchState.h"
#include "core/catalogue/Catalogue.h"
#include "core/library/Library.h"

namespace {

const QString kCompositionPrefix = QStringLiteral("b-");

bool isComposition(const LineRef& entry) {
  return entry.id().toString().startsWith(kCompositionPrefix);
}

}  // namespace

ListActions::ListActions(Models models, QObject* parent) : QObject(parent), m_(models) {
  connect(m_.reading, &ReadingPosition::changed, this, &ListActions::followReading);
  // PreparedLists::changed also fires for a rename or a new current item, so these drop the offer
  // too: its row and text were worked out from the earlier state.
  connect(m_.lists, &PreparedLists::changed, this, &ListActions::withdrawOffer);
}

ListActions* ListActions::create(QQmlEngine* engine, QJSEngine*) {
  return new ListActions({engineModel<PreparedLists>(engine), engineModel<ReadingPosition>(engine),
                          engineModel<SearchState>(engine), engineModel<DataFacade>(engine)});
}

// ---- adding

void ListActions::addLine(const LineRef& line) {
  m_.lists->add(shabadStart(line));
}

// An open composition wins over the selected line. An index outside the shown lines yields an
// invalid LineRef, which shabadStart passes through and PreparedLists::add ignores.
void ListActions::addOpenShabad() {
  if (!m_.reading->banisName().isEmpty())
    return m_.lists->add(compositionEntry(m_.reading->banisName()));
  const QVariant index = m_.reading->selectedIndex();
  if (index.isNull() || !index.isValid()) return;
  addLine(m_.reading->shabadLines().toList().value(index.toInt()).value<LineRef>());
}

void ListActions::addComposition(const QVariantMap& entry) {
  m_.lists->add(m_.search->makeBaniEntry(entry.value(QStringLiteral("id")).toInt(),
                                         entry.value(QStringLiteral("nameUni")).toString(),
                                         entry.value(QStringLiteral("token")).toString()));
}

// The first line of the next shabad after the one before line's is its own shabad's first.
LineRef ListActions::shabadStart(const LineRef& line) const {
  const auto data = m_.data->snapshot();
  if (!line.valid() || !line.record()->shabadId) return line;
  const std::string id = line.id().toString().toStdString();
  const Result<LineList> before = data->neighbourShabad(id, false);
  // With no shabad before this one there is nothing to step forward from, so the line is used as
  // given.
  if (!before || before->empty()) return line;
  const Result<LineList> start = data->neighbourShabad(*before->front()->id, true);
  return start && !start->empty() ? LineRef(start->front()) : line;
}

LineRef ListActions::compositionEntry(const QString& token) const {
  const CatalogueEntry* entry = Catalogue::byToken(token.toStdString());
  if (!entry) return {};
  return m_.search->makeBaniEntry(entry->id, QString::fromStdString(entry->nameUni), token);
}

// The data's record of an item's id: a catalogue composition ("b-<id>") or a line it holds.
LineRef ListActions::knownEntry(const QString& id) const {
  if (id.startsWith(kCompositionPrefix)) {
    for (const CatalogueEntry& bani : Catalogue::allBanis()) {
      if (kCompositionPrefix + QString::number(bani.id) == id)
        return compositionEntry(QString::fromStdString(bani.token));
    }
    return {};
  }
  const Result<LineList> found = m_.data->snapshot()->lineWithNext(id.toStdString(), {});
  // The found line must carry the very id asked for; a lookup that answers with another line
  // counts as unknown.
  if (!found || found->empty() || found->front()->id != id.toStdString()) return {};
  return LineRef(found->front());
}

// ---- opening and following

void ListActions::openItem(int row) {
  const LineRef entry = m_.lists->itemAt(row);
  if (!entry.valid()) return;
  m_.lists->setCurrentItem(row);
  // setCurrentItem emits nothing when row is already current, so the offer is withdrawn here as
  // well. Both steps come before the signal, so its receivers find the new current item and no
  // offer.
  withdrawOffer();
  emit openRequested(entry);
}

QString ListActions::itemLabel(const LineRef& entry) const {
  const QString name = entry.name().toString();
  if (!entry.valid() || isComposition(entry)) return name;
  const std::string place = placeOf(*entry.record(), m_.data->snapshot()->sources());
  return place.empty() ? name : name + QStringLiteral(" · ") + QString::fromStdString(place);
}

bool ListActions::shabadStep(bool next) {
  if (!next) {
    withdrawOffer();
    return false;
  }
  if (offered_ >= 0) {
    // openItem takes the row by value, so resetting offered_ inside it does not change which row
    // is opened.
    openItem(offered_);
    return true;
  }
  // With item 2 of rows 0 to 4 current, row 3 is offered; with item 4 current, row 5 is invalid
  // and the key is left alone. A current item of -1 means no list is being followed.
  const int following = m_.lists->currentItem() + 1;
  if (m_.lists->currentItem() < 0 || !m_.lists->itemAt(following).valid() || !atShabadEnd())
    return false;
  offered_ = following;
  offeredAt_ = readingPlace();
  offer_ = QStringLiteral("Next in list: ") + itemLabel(m_.lists->itemAt(following));
  emit offerChanged();
  return true;
}

void ListActions::withdrawOffer() {
  if (offered_ < 0) return;
  offered_ = -1;
  offer_.clear();
  emit offerChanged();
}

// The reading can signal a change without having moved, so the stored place is compared and only a
// real move withdraws the offer.
void ListActions::followReading() {
  if (offered_ >= 0 && readingPlace() != offeredAt_) withdrawOffer();
}

// The index is part of the place, so the same line id at another position counts as a move.
QVariant ListActions::readingPlace() const {
  return QVariantList{m_.reading->selectedId(), m_.reading->banisName(),
                      m_.reading->selectedIndex()};
}

// On the last line of a composition, or of a shabad in ang mode.
bool ListActions::atShabadEnd() const {
  const QVariant index = m_.reading->selectedIndex();
  const QVariantList shown = m_.reading->shabadLines().toList();
  if (index.isNull() || !index.isValid() || shown.isEmpty()) return false;
  if (!m_.reading->banisName().isEmpty()) return index.toInt() == shown.size() - 1;
  return lastOfItsShabad(shown.value(index.toInt()).value<LineRef>());
}

bool ListActions::lastOfItsShabad(const LineRef& line) const {
  if (!line.valid() || !line.record()->shabadId) return false;
  const LineRecord& record = *line.record();
  const Result<LineList> pair = m_.data->snapshot()->lineWithNext(*record.id, {});
  if (!pair || pair->empty()) return false;
  const LineRecord& after = *pair->back();
  // A result holding only the line itself makes back() that same line, which is then the end of
  // the data; otherwise the shabad ends where the following line belongs to another one.
  return after.id == record.id || after.shabadId != record.shabadId;
}

// ---- export and import

void ListActions::exportList(const QUrl& file) {
  const QString failure = m_.lists->exportTo(file.toLocalFile());
  tell(failure.isEmpty() ? QStringLiteral("List exported.") : failure);
}

void ListActions::importList(const QUrl& file) {
  const QString failure = m_.lists->importFrom(
      file.toLocalFile(), [this](const QString& id) { return knownEntry(id); });
  tell(failure.isEmpty() ? QStringLiteral("List imported.") : failure);
}

void ListActions::tell(const QString& message) {
  message_ = message;
  emit messageChanged();
}
