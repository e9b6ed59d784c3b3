/*
 * Applies the Raagmala switch to steps between lines and finds the line where the Paath's close
 * opens. Both answers are worked out from the data's current snapshot on each call.
 */
#include "app/ceremonies/CeremonyOptions.h"

#include "app/data/DataFacade.h"
#include "core/library/ScriptureData.h"

void CeremonyOptions::setRaagmala(bool on) {
  if (on == raagmala_) return;
  raagmala_ = on;
  emit changed();
}

// The Raagmala's first line as the composition holds it: its shabad and ang are the scripture's.
LineRef CeremonyOptions::raagmalaStart() const {
  if (!data_ || !data_->banisLoaded()) return {};
  const auto lines = data_->snapshot()->linesOfBani(kRaagmalaToken);
  if (!lines || !*lines || (*lines)->empty()) return {};
  return LineRef((*lines)->front());
}

bool CeremonyOptions::stopsBefore(const LineRef& from, const LineRef& to) const {
  if (raagmala_ || !from.valid() || !to.valid()) return false;
  const QVariant raagmalaShabad = raagmalaStart().shabadId();
  // Only the step that enters is stopped: from a line already in the Raagmala, reading goes on. A
  // null shabad, as before the compositions load, stops nothing, and an equal shabad id in another
  // source is no match.
  return !raagmalaShabad.isNull() && to.shabadId() == raagmalaShabad &&
         from.shabadId() != raagmalaShabad && to.source() == from.source();
}

LineRef CeremonyOptions::paathCloseLine() const {
  const LineRef start = raagmalaStart();
  // A valid start also proves that data_ is set.
  if (!start.valid() || !data_->scriptureLoaded()) return {};
  const auto angLines = data_->snapshot()->linesOfAng(start.ang().toString().toStdString());
  if (!angLines || angLines->empty()) return {};
  for (const LinePtr& line : *angLines) {
    const LineRef ref(line);
    if (ref.name().toString().startsWith(QString::fromUtf8(kMundavaniOpening))) return ref;
  }
  return LineRef(angLines->front());
}
