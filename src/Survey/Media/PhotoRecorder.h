#pragma once
// The pictures of a surveyed point: one JPEG per camera whose "TakePicture" setting asks for one
// at this moment, in each selected storage place, named after the point and registered as the
// point's resource. The frame is grabbed on the calling thread; encoding and writing run on the
// long-task queue. Every failure is a status for the error collector.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Media/MediaErrors.h"
#include "Survey/Media/MediaPorts.h"
#include "Utils/Commands/AbstractCommand.h"

class WQCamera;

namespace Snapshot {

enum ETakingPictureCase { kAtStart = 0, kAtEnd = 1 };

// Writes one grabbed frame into one storage place on the long-task thread.
class RecAndRegCommand : public Util::AbstractCommand {
 public:
  enum Storage { kStorageCard = 0, kInternalMemory = 1 };
  RecAndRegCommand(std::wstring path, std::shared_ptr<CameraSnapshot> snapshot, int storage);
  void Execute() override;

  const std::wstring& Path() const { return path_; }

 private:
  std::wstring path_;
  std::shared_ptr<CameraSnapshot> snapshot_;
  int storage_;
};

}  // namespace Snapshot

namespace Media {

constexpr int kPhotoObjectType = 9;
constexpr int kVoiceObjectType = 10;
constexpr int kResourceStorePlace = 3;
constexpr int kPhotoMode = 2;
constexpr std::uint32_t kMaxPendingLongTasks = 20;
constexpr std::int64_t kMinimumFreeBytes = 1048576;
constexpr int kCameraSettleMs = 150;

// Camera 0 is the front camera (media kind 2), 1 the bottom camera (media kind 1).
int CameraMediaKind(int camera);
bool IsPictureWanted(int camera, int moment);
// A point name as a file name part: as it stands, but path separators and NULs become "_".
std::wstring PointNameForFile(const std::wstring& name);

COLLECT_ERROR::STATUS_RECORDING SaveToStorageCard(const std::wstring& path, const CameraSnapshot& snapshot);
COLLECT_ERROR::STATUS_RECORDING SaveToInternalMemory(const std::wstring& path, const CameraSnapshot& snapshot);

// Automatic pictures keep the camera ready: the front camera's "TakePicture" setting read as a
// number (a text that is not a number reads as none) is greater than -2, or else the bottom
// camera's. The first form reads the program's settings, the second through settingText.
bool IsAutoPictureEnabled();
bool IsAutoPictureEnabled(const std::function<std::wstring(const std::string& settingPath)>& settingText);
// The device's camera kept ready as the program's settings ask (the status bar's reaction to the
// two "TakePicture" settings): shut down without automatic pictures, else started when it is not
// running.
void ApplyAutoPictureState(WQCamera& camera);

class PhotoRecorder;
// mode 0: at once on the calling thread; 1: posted to the GUI thread; others nothing.
void DispatchTakePicture(PhotoRecorder& recorder, int moment, int mode);

// Holds nothing: settings, camera, places and queue are the installed media ports'.
class PhotoRecorder {
 public:
  void TakePicture(int moment);
  COLLECT_ERROR::STATUS_RECORDING TakeSnapshot(int camera, int moment);
  void PrepareCamera(int camera, int mode);
  COLLECT_ERROR::STATUS_RECORDING RecordAndRegister(const std::shared_ptr<CameraSnapshot>& snapshot, int camera,
                                                    int storage, int moment);
  void RegisterPhoto(const std::wstring& path);

  // The free shots of the action screen's camera panel.
  static std::wstring FreeShotTitle(int camera);
  std::wstring MakeFreeShotPathInMap(int camera) const;
  std::wstring MakeFreeShotPathOnCard(int camera) const;
  // Every free shot of both places, internal memory first; file names only, or full paths.
  static std::vector<std::wstring> ListFreeShots(bool fullPath);

  // Shuts the camera down without automatic pictures (the ports' settings), else starts it.
  void ApplyAutoPictureState();

 private:
  // False when no frame came: nothing may be saved or registered for it.
  bool TakeFreeCameraShot(CameraSnapshot& snapshot, int camera);
};

}  // namespace Media
