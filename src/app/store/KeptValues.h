#pragma once

#include <QList>
#include <QStringList>

#include "app/root/AppModels.h"
#include "app/store/KeptValue.h"

namespace Kept {

// Every value kept across restarts, read from and written into models.
QList<Value> keptValues(const AppModels& models);

// Keys that an earlier version kept and this one no longer reads (none yet). A settings file
// that holds one is used as it is, without being reported as partly used; the next save leaves
// the key out.
QStringList retiredKeys();

}  // namespace Kept
