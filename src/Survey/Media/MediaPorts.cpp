/*
 * Holds the one installed set of ports and builds the default set from the program's own settings,
 * folders and long-task queue. Installing swaps an atomic pointer and copies nothing, so the
 * caller keeps ownership of the set.
 */
#include "Survey/Media/MediaPorts.h"

#include <atomic>
#include <chrono>
#include <thread>

#include "Devices/Camera/processing/ImageFileWriter.h"
#include "Core/Media/MediaFolders.h"
#include "Core/Media/Screenshots.h"
#include "Core/Settings/SettingAccessors.h"
#include "Core/Storage/StorageFolders.h"
#include "Survey/Media/CollectError.h"
#include "Survey/PointNames.h"
#include "Utils/Paths/FolderRoots.h"

namespace Media {

namespace {
std::atomic<const MediaPorts*>& Installed() {
  static std::atomic<const MediaPorts*> ports{nullptr};
  return ports;
}
}  // namespace

void InstallMediaPorts(const MediaPorts* ports) { Installed().store(ports); }

const MediaPorts& GetMediaPorts() {
  // Stands in while nothing is installed: its pointers are null and its functions empty, so
  // callers test the member they need and never the set itself.
  static const MediaPorts none;
  const MediaPorts* ports = Installed().load();
  return ports != nullptr ? *ports : none;
}

// The path is converted to the host's UTF-8 form here, so callers pass device paths.
bool SaveFrameAsJpeg(const std::wstring& path, const CameraSnapshot& frame, bool throttled) {
  return SaveFrameFile(Util::ToHostPathUtf8(path), frame, ImageFileWriterSettings::kJpegFormat, throttled);
}

MediaPorts DefaultMediaPorts() {
  MediaPorts ports;
  ports.longTasks = Core::GetLongTasksHandler();
  ports.collector = &COLLECT_ERROR::CollectError::Instance();
  ports.settingText = [](const std::string& path) { return Settings::GetValueTextById(path); };
  ports.storagePlace = [](int kind, bool& internalMemory, bool& storageCard) {
    GetResourceStoragePlace(kind, internalMemory, storageCard);
  };
  ports.mapFolder = [](int kind) { return GetMapResourceFolder(kind); };
  ports.cardFolder = [](int kind) { return GetStorageResourceFolder(kind); };
  // A card counts as present when its root path is not empty.
  ports.cardPresent = [] { return !GetStorageCardPath().empty(); };
  ports.cardFreeSpace = [] { return GetStorageCardFreeSpace(); };
  ports.internalFreeSpace = [] { return GetInternalFreeSpace(); };
  ports.pointName = [] { return SURVEY::GetCurrentPointName(); };
  ports.sleep = [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); };
  // Throttled, because the recorder's writes run as queued long tasks beside the survey.
  ports.saveJpeg = [](const std::wstring& path, const CameraSnapshot& frame) { return SaveFrameAsJpeg(path, frame, true); };
  return ports;
}

}  // namespace Media
