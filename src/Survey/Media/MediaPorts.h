#pragma once
// What the media recorders need of the rest of the program, each behind a function or a narrow
// interface so the tests can put a camera double, temporary folders, a free-space provider and a
// recording resource register in. `DefaultMediaPorts` wires the program's own parts; the
// recorders keep nothing of their own and reach the ports installed with `InstallMediaPorts`.

#include <cstdint>
#include <functional>
#include <string>

#include "Devices/Camera/processing/CameraSnapshot.h"

namespace Util {
class ICommandHandler;
}

namespace COLLECT_ERROR {
class CollectError;
}

namespace Media {

class IVoiceInput;

// The camera as the photo recorder drives it.
class IPhotoCamera {
 public:
  virtual ~IPhotoCamera() = default;
  virtual bool IsInitialized() const = 0;
  virtual bool Initialize(int startMode) = 0;
  virtual bool IsRunning() const = 0;
  virtual bool Start() = 0;
  virtual void Shutdown() = 0;
  virtual int SelectedSensor() const = 0;
  virtual bool SelectSensor(int index) = 0;
  virtual int ModeNumber() const = 0;
  virtual bool Zoomed() const = 0;
  virtual bool ApplyMode(int mode) = 0;
  // Restores a mode record read before (number and zoom flag).
  virtual bool RestoreMode(int mode, bool zoom) = 0;
  // Only a frame of that sensor counts: after a switch, or when the switch failed, the stream may
  // deliver the other sensor's frames (the wait is bounded).
  virtual bool GrabFrame(CameraSnapshot& frame, int sensor) = 0;
};

// The map's resource records of the current map.
class IResourceRegister {
 public:
  virtual ~IResourceRegister() = default;
  // Queued for the map object the map layer next attaches its pending files to.
  virtual bool QueueResourceFile(const std::wstring& path, int objectType, int storePlace) = 0;
  // A record of the current survey action's object.
  virtual bool AddResourceObject(const std::wstring& name, int objectType, const std::wstring& path,
                                 int storePlace) = 0;
  // Takes back a queued file whose picture was never written.
  virtual void WithdrawResourceFile(const std::wstring& path) = 0;
};

struct MediaPorts {
  IPhotoCamera* camera = nullptr;
  IResourceRegister* resources = nullptr;
  Util::ICommandHandler* longTasks = nullptr;
  COLLECT_ERROR::CollectError* collector = nullptr;
  std::function<std::wstring(const std::string& settingPath)> settingText;
  std::function<void(int kind, bool& internalMemory, bool& storageCard)> storagePlace;
  std::function<std::wstring(int kind)> mapFolder;
  std::function<std::wstring(int kind)> cardFolder;
  std::function<bool()> cardPresent;
  std::function<std::int64_t()> cardFreeSpace;
  std::function<std::int64_t()> internalFreeSpace;
  std::function<std::wstring()> pointName;
  // Runs a call later on the GUI thread.
  std::function<void(std::function<void()>)> postToGui;
  std::function<void(int milliseconds)> sleep;
  // Writes the frame as a JPEG file (throttled); false when it was not written completely.
  std::function<bool(const std::wstring& path, const CameraSnapshot& frame)> saveJpeg;
  // The microphone of the voice notes.
  IVoiceInput* voiceInput = nullptr;
};

// The ports every recorder, its free functions and its queued saves use, installed by their owner
// (the program's survey event controller module) before the first survey event and uninstalled
// after the last queued save has run; the ports must stay alive meanwhile. Null uninstalls;
// without ports the recorders find no setting, place, camera or queue and take nothing. Any
// thread may read them.
void InstallMediaPorts(const MediaPorts* ports);
const MediaPorts& GetMediaPorts();

// The ports installed for the guard's lifetime.
class MediaPortsInstallation {
 public:
  explicit MediaPortsInstallation(const MediaPorts& ports) { InstallMediaPorts(&ports); }
  ~MediaPortsInstallation() { InstallMediaPorts(nullptr); }
  MediaPortsInstallation(const MediaPortsInstallation&) = delete;
  MediaPortsInstallation& operator=(const MediaPortsInstallation&) = delete;
};

// Writes the frame as a JPEG file; throttled: in small pieces with a pause after each, so the
// writes of a long-task thread leave the card's bandwidth to the survey. False when the file was
// not written completely.
bool SaveFrameAsJpeg(const std::wstring& path, const CameraSnapshot& frame, bool throttled);

// The program's settings, storage places and folders, free space, long-task queue, collector and
// the survey's point name; camera, resources and GUI posting are left to the caller.
MediaPorts DefaultMediaPorts();

}  // namespace Media
