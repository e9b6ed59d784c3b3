#pragma once

#include <QList>

#include "store/KeptValue.h"
#include "view_model/AppModels.h"

namespace Kept {

// Every value kept across restarts, read from and written into models.
QList<Value> keptValues(const AppModels& models);

}  // namespace Kept
