/*
 * Finds the shabads of a typed ang and keeps the chosen one as a day and a line id. findAng fills
 * choices_ or problem_, choose stores the entry and announces it, and todaysLine turns the stored
 * id back into a line from the data loaded now. An entry lapses by comparison with today_, so
 * nothing has to clear it.
 */
#include "app/hukamnama/DailyHukamnama.h"

#include <QLocale>

#include "app/data/DataFacade.h"
#include "core/library/ScriptureData.h"

namespace {

// The first line on the ang of each shabad that has lines on it, in the ang's order: a shabad
// that runs on from the ang before comes first.
QVariantList shabadsOn(const LineList& angLines) {
  QVariantList firsts;
  OptionalText shabad;
  for (const LinePtr& line : angLines) {
    // Only neighbouring lines are merged: shabads A, A, B give two entries, but A, B, A give
    // three.
    if (!line || (shabad && line->shabadId == shabad)) continue;
    shabad = line->shabadId;
    firsts.append(QVariant::fromValue(LineRef(line)));
  }
  return firsts;
}

}  // namespace

DailyHukamnama::DailyHukamnama(QObject* parent, Today today)
    : QObject(parent), today_(std::move(today)) {}

bool DailyHukamnama::enteredToday() const {
  return !lineId_.isEmpty() && day_ == today_().toString(Qt::ISODate);
}

QString DailyHukamnama::label() const {
  if (!enteredToday()) return {};
  // The English locale keeps the month's name the same whatever the system language.
  return QStringLiteral("Hukamnama of ") +
         QLocale(QLocale::English).toString(today_(), QStringLiteral("d MMMM yyyy"));
}

void DailyHukamnama::findAng(const QString& ang) {
  bool number = false;
  const int page = ang.trimmed().toInt(&number);
  // " 695 " passes once trimmed; empty text, "12a", 0 and 1431 are refused.
  if (!number || page < 1 || page > kLastAng)
    return setChoices({}, QStringLiteral("Type an ang from 1 to %1.").arg(kLastAng));
  const auto data = data_ ? data_->snapshot() : nullptr;
  if (!data || !data_->scriptureLoaded())
    return setChoices({}, QStringLiteral("The scripture is still loading."));
  const auto lines = data->linesOfAng(std::to_string(page));
  if (!lines || lines->empty())
    return setChoices({}, QStringLiteral("No line found on ang %1.").arg(page));
  setChoices(shabadsOn(*lines), {});
  // value makes a copy, so the line survives choose emptying choices_.
  if (choices_.size() == 1) choose(choices_.front().value<LineRef>());
}

void DailyHukamnama::setChoices(QVariantList choices, QString problem) {
  choices_ = std::move(choices);
  problem_ = std::move(problem);
  emit choicesChanged();
}

void DailyHukamnama::choose(const LineRef& choice) {
  if (!choice.valid()) return;
  // Day and id are both set before any signal, so a listener calling todaysLine gets the new
  // entry.
  day_ = today_().toString(Qt::ISODate);
  lineId_ = choice.id().toString();
  setChoices({}, {});
  emit changed();
  emit chosen(choice);
}

LineRef DailyHukamnama::todaysLine() const {
  const auto data = data_ ? data_->snapshot() : nullptr;
  if (!enteredToday() || !data) return {};
  const auto found = data->lineWithNext(lineId_.toStdString(), "");
  if (!found || found->empty()) return {};
  return LineRef(found->front());
}

void DailyHukamnama::setDay(const QString& day) {
  // enteredToday needs day and id together, so the two may be restored in either order.
  if (day == day_) return;
  day_ = day;
  emit changed();
}

void DailyHukamnama::setLineId(const QString& id) {
  if (id == lineId_) return;
  lineId_ = id;
  emit changed();
}
