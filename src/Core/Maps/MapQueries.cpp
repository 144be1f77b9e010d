#include "Core/Maps/MapQueries.h"

#include <atomic>

namespace Core {

namespace {
std::atomic<IMapQueries*> installedQueries{nullptr};
}

void SetMapQueries(IMapQueries* queries) { installedQueries.store(queries); }

IMapQueries* GetMapQueries() { return installedQueries.load(); }

}  // namespace Core
