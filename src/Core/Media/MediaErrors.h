#pragma once
// The errors the media helpers hand to the program's error collector, which shows them to the
// user later. The program installs the collector; until then the errors are only logged.

#include <functional>

namespace COLLECT_ERROR {
// Every status the recorders and helpers report; the collector of the survey media shows them.
enum STATUS_RECORDING : int {
  e_OK = 0,
  e_NO_FREE_GNSS_MEMORY = 1,
  e_CANNT_CREATE_FILE_ON_GNSS = 2,
  e_LIMIT_NUMBER_FILES_ON_GNSS = 3,
  e_NO_FREE_MOUNTED_VOLUME_MEMORY_FOR_AUDIO = 4,
  e_NO_FREE_MOUNTED_VOLUME_MEMORY_FOR_PHOTO_BOTTOM_CAMERA = 5,
  e_NO_FREE_MOUNTED_VOLUME_MEMORY_FOR_PHOTO_FRONT_CAMERA = 6,
  e_NO_FREE_STORAGE_CARD_MEMORY_FOR_AUDIO = 7,
  e_NO_FREE_STORAGE_CARD_MEMORY_FOR_PHOTO_BOTTOM_CAMERA = 8,
  e_NO_FREE_STORAGE_CARD_MEMORY_FOR_PHOTO_FRONT_CAMERA = 9,
  e_NO_FREE_STORAGE_CARD_MEMORY_FOR_GNSS_DATA = 10,
  e_NO_CANNOT_CREATE_FILE_ON_STORAGE_CARD_MEMORY_FOR_GNSS_DATA = 11,
  e_CANNOT_TAKE_PHOTO_FRONT_CAMERA = 12,
  e_CANNOT_TAKE_PHOTO_BOTTOM_CAMERA = 13,
  e_CANNOT_COPY_AUDIO_FILE_TO_SD_CARD = 14,
  e_CANNOT_COPY_PHOTO_FILE_TO_SD_CARD = 15,
  e_CANNOT_REGISTER_AUDIO_FILES_SD_CARD = 16,
  e_CANNOT_REGISTER_PHOTO_FILES_SD_CARD = 17,
  e_CANNOT_REGISTER_PHOTO_FILES_MOUNTED_VOLUME = 18,
  e_NO_INTERNAL_MEMORY = 19,
  e_NO_SD_CARD = 20,
  e_NO_FREE_STORAGE_CARD_MEMORY_FOR_SCREENSHOT = 21,
  e_NO_FREE_MOUNTED_VOLUME_MEMORY_FOR_SCREENSHOT = 22,
  e_CANNOT_SAVE_PHOTO_SD = 23,
  e_CANNOT_SAVE_PHOTO_MV = 24,
  e_NO_FREE_STORAGE_CARD_MEMORY_FOR_PHOTO = 25,
  e_NO_FREE_MOUNTED_VOLUME_MEMORY_FOR_PHOTO = 26,
  e_CANNOT_DELETE_FAVORITES = 27,
  e_QUEUE_OVERFLOW = 28,
};
using MediaError = STATUS_RECORDING;
}  // namespace COLLECT_ERROR

namespace Core {
using ErrorCollector = std::function<void(int code)>;
// An empty function uninstalls.
void SetErrorCollector(ErrorCollector collector);
// Hands the code to the installed collector, which shows the errors to the user later.
void CollectError(int code);
// The user-visible text of the screenshot codes 20 to 22 ("" for other codes).
const char* MediaErrorText(int code);
}  // namespace Core
