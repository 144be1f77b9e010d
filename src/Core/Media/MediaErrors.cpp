#include "Core/Media/MediaErrors.h"

#include <mutex>


namespace Core {

namespace {
std::mutex collectorLock;
ErrorCollector installedCollector;
}  // namespace

void SetErrorCollector(ErrorCollector collector) {
  std::lock_guard<std::mutex> guard(collectorLock);
  installedCollector = std::move(collector);
}

const char* MediaErrorText(int code) {
  switch (code) {
    case COLLECT_ERROR::e_NO_SD_CARD:
      return "SD Card not found\n";
    case COLLECT_ERROR::e_NO_FREE_STORAGE_CARD_MEMORY_FOR_SCREENSHOT:
      return "No free space on SD Card for screenshot\n";
    case COLLECT_ERROR::e_NO_FREE_MOUNTED_VOLUME_MEMORY_FOR_SCREENSHOT:
      return "No free space on Internal Memory for screenshot\n";
    default:
      return "";
  }
}

void CollectError(int code) {
  ErrorCollector collector;
  {
    std::lock_guard<std::mutex> guard(collectorLock);
    collector = installedCollector;
  }
  if (collector) collector(code);
}

}  // namespace Core
