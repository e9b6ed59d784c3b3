#pragma once

#include <QList>

#include "app/root/AppModels.h"
#include "app/store/KeptValue.h"

namespace Kept {

// Every value kept across restarts, read from and written into models.
QList<Value> keptValues(const AppModels& models);

}  // namespace Kept
