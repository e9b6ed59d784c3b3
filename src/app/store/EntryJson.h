#pragma once

// A line record as the app keeps it in its files (the history in the settings file, the prepared
// lists): an object of the record's texts, null or absent where it holds none. The longest texts
// of a line are not kept: an entry reopens its line by its id and ang, and shows its Gurmukhi.

#include <QJsonObject>
#include <QJsonValue>

#include "core/scripture/LineRecord.h"

namespace Kept {

QJsonObject entryToJson(const LineRecord& record);
// The record of an entry: an object of known keys with texts or nulls, with an "id" text; null
// for anything else. The texts an entry does not keep are read past.
LinePtr entryFromJson(const QJsonValue& json);

}  // namespace Kept
