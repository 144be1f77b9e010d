#pragma once
// The upgrade steps of the two kinds of map database file, oldest first. Each step reads the
// layout of its from-version, rebuilds what changed and writes the version it produces; the
// store runs them inside one transaction with foreign keys off.

#include <vector>

#include "MapDatabase/Stores/SqlDb.h"

namespace MapsDb {

// "101208" -> "101214" -> "110314" -> "120517".
const std::vector<UpgradeStep>& GeneralUpgradeSteps();
// "110118" -> "110328" -> "110603" ("110527" -> "110603") -> "120521" -> "120522" -> "121107".
const std::vector<UpgradeStep>& MapUpgradeSteps();

}  // namespace MapsDb
