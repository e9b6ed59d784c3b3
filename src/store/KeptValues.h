#pragma once

#include <QList>

#include "store/KeptValue.h"
#include "view_model/AppModels.h"

namespace Kept {

// The newest history entries kept; older ones are left out of the file.
inline constexpr int kHistoryLimit = 500;

// Every value kept across restarts, read from and written into models.
QList<Value> keptValues(const AppModels& models);

}  // namespace Kept
