#pragma once
// The errors the media helpers hand to the program's error collector, which shows them to the
// user later. The program installs the collector; until then the errors are only logged.

#include <functional>

namespace COLLECT_ERROR {
enum MediaError {
  e_NO_SD_CARD = 20,                                     // "SD Card not found\n"
  e_NO_FREE_STORAGE_CARD_MEMORY_FOR_SCREENSHOT = 21,     // "No free space on SD Card for screenshot\n"
  e_NO_FREE_MOUNTED_VOLUME_MEMORY_FOR_SCREENSHOT = 22,   // "No free space on Internal Memory for screenshot\n"
};
}  // namespace COLLECT_ERROR

namespace Core {
using ErrorCollector = std::function<void(int code)>;
// An empty function uninstalls.
void SetErrorCollector(ErrorCollector collector);
// Logs the error's text and hands the code to the installed collector.
void CollectError(int code);
// The user-visible text of a code ("" for codes not listed above).
const char* MediaErrorText(int code);
}  // namespace Core
