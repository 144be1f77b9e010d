/*
 * Takes the automatic pictures of a surveyed point with two cameras and saves them as JPEG files.
 * TakePicture puts the camera into photo mode; TakeSnapshot then checks the setting and storage
 * places for one camera, grabs a frame and queues one write per place. A path is registered as a
 * map resource before its write is queued, and the queued command withdraws it if the write fails.
 * Camera, folders and queue are reached through the installed ports, which must stay in place
 * until the last write has run. The remaining functions name free shots and switch the camera by
 * the setting.
 */
#include "Survey/Media/PhotoRecorder.h"

#include <utility>

#include <boost/make_shared.hpp>

#include "Core/Media/MediaFolders.h"
#include "Core/Media/Screenshots.h"
#include "Core/Media/UniqueFileNames.h"
#include "Core/Settings/SettingAccessors.h"
#include "Survey/Media/CollectError.h"
#include "Survey/Media/WQCameraPhotoCamera.h"
#include "Utils/Commands/ICommandHandler.h"
#include "Utils/Formats/NumberParsing.h"
#include "Utils/Logging/Log.h"

namespace {

void LogLine(const char* text) { Util::Log(text, true, Util::LogDataRecording); }

const Media::MediaPorts& Ports() { return Media::GetMediaPorts(); }

// Drops e_OK, so callers can pass a result on unchecked. Without a collector port the code goes to
// the program's own collector.
void Push(int status) {
  if (status == COLLECT_ERROR::e_OK) return;
  const Media::MediaPorts& ports = Ports();
  (ports.collector != nullptr ? *ports.collector : COLLECT_ERROR::CollectError::Instance()).PushBack(status);
}

std::wstring SettingText(const std::string& path) {
  const Media::MediaPorts& ports = Ports();
  return ports.settingText ? ports.settingText(path) : std::wstring();
}

const char* TakePictureSetting(int camera) {
  return camera == 0 ? "Stng/Camera/FrontCamera/TakePicture" : "Stng/Camera/BottomCamera/TakePicture";
}

// Other moments get no prefix, but IsPictureWanted refuses them, so TakeSnapshot never gets as far
// as naming such a file.
std::wstring Prefix(int moment) {
  return moment == Snapshot::kAtStart ? L"At_Start_" : moment == Snapshot::kAtEnd ? L"At_End_" : L"";
}

}  // namespace

namespace Snapshot {

// The snapshot must not be null, since Execute dereferences it. It is shared: with two storage
// places both commands hold the same frame, which is freed with its last holder.
RecAndRegCommand::RecAndRegCommand(std::wstring path, std::shared_ptr<CameraSnapshot> snapshot, int storage)
    : path_(std::move(path)), snapshot_(std::move(snapshot)), storage_(storage) {}

// Runs later from the long-task queue, so the card and the free space are checked now, at the time
// of writing, and not when the picture was taken.
void RecAndRegCommand::Execute() {
  const COLLECT_ERROR::STATUS_RECORDING status = storage_ == kInternalMemory
                                                     ? Media::SaveToInternalMemory(path_, *snapshot_)
                                                     : Media::SaveToStorageCard(path_, *snapshot_);
  if (status == COLLECT_ERROR::e_OK) return;
  // A picture that was never written must not stay in the map as the point's resource.
  if (Media::IResourceRegister* resources = Ports().resources) resources->WithdrawResourceFile(path_);
  // The caller of TakePicture has long returned, so the collector is the way a failed write
  // reaches the user.
  Push(status);
}

}  // namespace Snapshot

namespace Media {

int CameraMediaKind(int camera) { return camera == 0 ? kMediaFrontCameraPhoto : kMediaBottomCameraPhoto; }

// The setting is compared as text, so "0" would not match "0.0". "-1.0" asks for a picture at the
// start only, "0.0" for one at the start and one at the end; an empty or different text asks for
// none.
bool IsPictureWanted(int camera, int moment) {
  // The texts of the setting's choice list, as its list writes them.
  const std::wstring text = SettingText(TakePictureSetting(camera));
  if (moment == Snapshot::kAtStart) return text == L"-1.0" || text == L"0.0";
  if (moment == Snapshot::kAtEnd) return text == L"0.0";
  return false;
}

std::wstring PointNameForFile(const std::wstring& name) {
  // The name stays as the user typed it, but it must not lead the file out of its folder: a
  // separator (either kind, since device paths map "\\" onto "/") or a NUL, which would end the
  // path early, becomes "_". Without separators ".." can no longer stand as a path step.
  std::wstring safe = name;
  // For example "A/../B" becomes "A_.._B", which is a single file name.
  for (wchar_t& c : safe)
    if (c == L'\\' || c == L'/' || c == L'\0') c = L'_';
  return safe;
}

// The last step for both storage places. The caller passes the code that stands for a failed write
// at its place; a missing saveJpeg function counts as a failed write too.
static COLLECT_ERROR::STATUS_RECORDING Save(const MediaPorts& ports, const std::wstring& path,
                                            const CameraSnapshot& snapshot, COLLECT_ERROR::STATUS_RECORDING failed,
                                            const char* spaceLog) {
  LogLine(spaceLog);
  if (ports.saveJpeg && ports.saveJpeg(path, snapshot)) {
    LogLine("Snapshot is recorded OK");
    return COLLECT_ERROR::e_OK;
  }
  LogLine("Can't save photo");
  return failed;
}

COLLECT_ERROR::STATUS_RECORDING SaveToStorageCard(const std::wstring& path, const CameraSnapshot& snapshot) {
  const MediaPorts& ports = Ports();
  // The card is checked before its space, so a missing card is not reported as a full one. An
  // empty path also counts as no card.
  if (!(ports.cardPresent && ports.cardPresent()) || path.empty()) {
    LogLine("No SD Card");
    return COLLECT_ERROR::e_NO_SD_CARD;
  }
  LogLine("SD Card OK");
  // Exactly kMinimumFreeBytes is still enough. Without a function to ask, the space counts as too
  // small.
  if (!ports.cardFreeSpace || ports.cardFreeSpace() < kMinimumFreeBytes) {
    LogLine("No free space on SD Card");
    return COLLECT_ERROR::e_NO_FREE_STORAGE_CARD_MEMORY_FOR_PHOTO;
  }
  return Save(ports, path, snapshot, COLLECT_ERROR::e_CANNOT_SAVE_PHOTO_SD, "SD Card free space OK");
}

// Same order as for the card, but with no presence test: an empty path is what marks missing
// internal memory.
COLLECT_ERROR::STATUS_RECORDING SaveToInternalMemory(const std::wstring& path, const CameraSnapshot& snapshot) {
  const MediaPorts& ports = Ports();
  if (path.empty()) {
    LogLine("No Internal Memory");
    return COLLECT_ERROR::e_NO_INTERNAL_MEMORY;
  }
  LogLine("Internal Card OK");
  if (!ports.internalFreeSpace || ports.internalFreeSpace() < kMinimumFreeBytes) {
    LogLine("No free space on Internal Memory");
    return COLLECT_ERROR::e_NO_FREE_MOUNTED_VOLUME_MEMORY_FOR_PHOTO;
  }
  return Save(ports, path, snapshot, COLLECT_ERROR::e_CANNOT_SAVE_PHOTO_MV, "Internal Memory free space OK");
}

void PhotoRecorder::TakePicture(int moment) {
  IPhotoCamera* camera = Ports().camera;
  // Mode and zoom are read before anything changes them, so that they can be put back after both
  // pictures.
  const int mode = camera != nullptr ? camera->ModeNumber() : kPhotoMode;
  const bool zoom = camera != nullptr && camera->Zoomed();
  // Zoom counts as well: PrepareCamera compares just the mode number and would leave a zoomed
  // photo mode as it is.
  const bool switched = camera != nullptr && (zoom || mode != kPhotoMode);
  if (switched) camera->ApplyMode(kPhotoMode);
  Push(TakeSnapshot(0, moment));
  Push(TakeSnapshot(1, moment));
  // Runs even if a snapshot failed, because TakeSnapshot reports failure as a returned code.
  if (switched) camera->RestoreMode(mode, zoom);
}

// Returning e_OK means that nothing was wanted or that the writes were queued, not that a file
// exists. Write errors come later from the queued command.
COLLECT_ERROR::STATUS_RECORDING PhotoRecorder::TakeSnapshot(int camera, int moment) {
  LogLine("Start making snapshot on Action Screen");
  if (!IsPictureWanted(camera, moment)) return COLLECT_ERROR::e_OK;
  const MediaPorts& ports = Ports();
  LogLine(camera == 0 ? "Camera top" : "Camera bottom");
  bool internal = false, card = false;
  if (ports.storagePlace) ports.storagePlace(CameraMediaKind(camera), internal, card);
  // No storage place chosen is a valid setting and not an error, and the camera is left untouched.
  if (!internal && !card) return COLLECT_ERROR::e_OK;
  if (ports.camera == nullptr) {
    return camera == 0 ? COLLECT_ERROR::e_CANNOT_TAKE_PHOTO_FRONT_CAMERA : COLLECT_ERROR::e_CANNOT_TAKE_PHOTO_BOTTOM_CAMERA;
  }
  PrepareCamera(camera, kPhotoMode);
  // One frame serves both places, so the copies in memory and on the card show the same picture.
  auto snapshot = std::make_shared<CameraSnapshot>();
  if (!TakeFreeCameraShot(*snapshot, camera)) {
    return camera == 0 ? COLLECT_ERROR::e_CANNOT_TAKE_PHOTO_FRONT_CAMERA : COLLECT_ERROR::e_CANNOT_TAKE_PHOTO_BOTTOM_CAMERA;
  }
  COLLECT_ERROR::STATUS_RECORDING inMemory = COLLECT_ERROR::e_OK, onCard = COLLECT_ERROR::e_OK;
  if (internal) inMemory = RecordAndRegister(snapshot, camera, Snapshot::RecAndRegCommand::kInternalMemory, moment);
  if (card) onCard = RecordAndRegister(snapshot, camera, Snapshot::RecAndRegCommand::kStorageCard, moment);
  // Both places have been tried by now; if both refused, the internal memory's code is the one
  // returned.
  return inMemory != COLLECT_ERROR::e_OK ? inMemory : onCard;
}

// Needs a camera port, which TakeSnapshot has checked. The device is initialized and running
// before its sensor and mode are chosen.
void PhotoRecorder::PrepareCamera(int camera, int mode) {
  const MediaPorts& ports = Ports();
  IPhotoCamera& c = *ports.camera;
  bool changed = false;
  if (!c.IsInitialized()) c.Initialize(0);
  if (!c.IsRunning()) c.Start();
  if (c.SelectedSensor() != camera) {
    c.SelectSensor(camera);
    changed = true;
  }
  if (c.ModeNumber() != mode) {
    c.ApplyMode(mode);
    changed = true;
  }
  // The pause lets the picture settle after a switch of sensor or mode; an unchanged camera is
  // used without delay.
  if (changed && ports.sleep) ports.sleep(kCameraSettleMs);
}

bool PhotoRecorder::TakeFreeCameraShot(CameraSnapshot& snapshot, int camera) {
  LogLine("TakeFreeCameraShot");
  IPhotoCamera& c = *Ports().camera;
  if (!c.IsRunning()) c.Start();
  // The sensor is passed along so that a frame still coming from the other camera is not taken for
  // this one.
  const bool grabbed = c.GrabFrame(snapshot, camera);
  LogLine("Take Snapshot is over");
  return grabbed;
}

// Builds the path, registers it and queues the write for one storage place. The frame is not
// written here, so the survey does not wait for the file.
COLLECT_ERROR::STATUS_RECORDING PhotoRecorder::RecordAndRegister(const std::shared_ptr<CameraSnapshot>& snapshot,
                                                                 int camera, int storage, int moment) {
  const MediaPorts& ports = Ports();
  std::wstring folder;
  if (storage == Snapshot::RecAndRegCommand::kInternalMemory) {
    LogLine("Internal");
    folder = ports.mapFolder ? ports.mapFolder(CameraMediaKind(camera)) : std::wstring();
    if (folder.empty()) {
      LogLine("No Internal Memory");
      return COLLECT_ERROR::e_NO_INTERNAL_MEMORY;
    }
  } else {
    LogLine("SD");
    folder = ports.cardFolder ? ports.cardFolder(CameraMediaKind(camera)) : std::wstring();
    if (folder.empty()) {
      LogLine("No SD Card");
      return COLLECT_ERROR::e_NO_SD_CARD;
    }
  }
  // Point "P/1" at the start with camera 0 gives "At_Start_P_1_CAMERA_TOP.jpg".
  const std::wstring name = Prefix(moment) + PointNameForFile(ports.pointName ? ports.pointName() : std::wstring()) +
                            (camera == 0 ? L"_CAMERA_TOP.jpg" : L"_CAMERA_BOTTOM.jpg");
  const std::wstring path = folder + L"/" + name;
  // Refused before it is registered: a dropped picture leaves no resource behind.
  if (ports.longTasks == nullptr || ports.longTasks->GetPendingCount() > kMaxPendingLongTasks) {
    return COLLECT_ERROR::e_QUEUE_OVERFLOW;
  }
  // Registered before posting, because the command may run at once and withdraw the path on
  // failure; a later registration would then bring back a file that was never written.
  RegisterPhoto(path);
  auto command = boost::make_shared<Snapshot::RecAndRegCommand>(path, snapshot, storage);
  if (!ports.longTasks->Post(command)) {
    // The command will never run, so its own withdrawal cannot happen and is done here.
    if (ports.resources != nullptr) ports.resources->WithdrawResourceFile(path);
    return COLLECT_ERROR::e_QUEUE_OVERFLOW;
  }
  return COLLECT_ERROR::e_OK;
}

void PhotoRecorder::RegisterPhoto(const std::wstring& path) {
  LogLine("Register photo");
  if (IResourceRegister* resources = Ports().resources)
    resources->QueueResourceFile(path, kPhotoObjectType, kResourceStorePlace);
}

std::wstring PhotoRecorder::FreeShotTitle(int camera) {
  return camera == 0 ? L"Front Photo" : camera == 1 ? L"Bottom Photo" : L"Photo";
}

// An empty result means there is no folder to save into; callers must test for it before writing.
std::wstring PhotoRecorder::MakeFreeShotPathInMap(int camera) const {
  const MediaPorts& ports = Ports();
  const std::wstring folder = ports.mapFolder ? ports.mapFolder(kMediaPhotos) : std::wstring();
  return folder.empty() ? std::wstring() : MakeUniqueImageFileName(FreeShotTitle(camera), folder, true);
}

std::wstring PhotoRecorder::MakeFreeShotPathOnCard(int camera) const {
  const MediaPorts& ports = Ports();
  const std::wstring folder = ports.cardFolder ? ports.cardFolder(kMediaPhotos) : std::wstring();
  return folder.empty() ? std::wstring() : MakeUniqueImageFileName(FreeShotTitle(camera), folder, true);
}

std::vector<std::wstring> PhotoRecorder::ListFreeShots(bool fullPath) { return ListImageFiles(kMediaPhotos, fullPath); }

bool IsAutoPictureEnabled() {
  return IsAutoPictureEnabled([](const std::string& path) { return Settings::GetValueTextById(path); });
}

// One camera with a number above -2 is enough: "-1.0" and "0.0" both count, "-2.0" does not.
// Without a function to read the setting the answer is no.
bool IsAutoPictureEnabled(const std::function<std::wstring(const std::string& settingPath)>& settingText) {
  if (!settingText) return false;
  // NaN compares false: a text that is not a number takes no pictures.
  for (int camera = 0; camera < 2; ++camera)
    if (WStringToDouble(settingText(TakePictureSetting(camera))) > -2) return true;
  return false;
}

// Shared by the two public forms. A running camera is not started again.
static void ApplyAutoPictureStateTo(IPhotoCamera& camera, bool autoPictures) {
  if (!autoPictures) {
    camera.Shutdown();
  } else if (!camera.IsRunning()) {
    // Bringing the sensor up is the camera getter's and the picture's own business.
    camera.Start();
  }
}

void PhotoRecorder::ApplyAutoPictureState() {
  const MediaPorts& ports = Ports();
  if (ports.camera != nullptr) ApplyAutoPictureStateTo(*ports.camera, IsAutoPictureEnabled(ports.settingText));
}

// Reads the program's settings directly, so it works without installed ports. The adapter around
// the camera lives just for this call.
void ApplyAutoPictureState(WQCamera& camera) {
  WQCameraPhotoCamera device(camera);
  ApplyAutoPictureStateTo(device, IsAutoPictureEnabled());
}

// Mode 0 takes the pictures at once on the calling thread, mode 1 later on the GUI thread. Other
// modes, or mode 1 without a posting function, do nothing.
void DispatchTakePicture(PhotoRecorder& recorder, int moment, int mode) {
  if (mode == 0) {
    recorder.TakePicture(moment);
  } else if (mode == 1 && Ports().postToGui) {
    // The recorder is captured by reference and must outlive the posted call; the moment is
    // copied.
    Ports().postToGui([&recorder, moment] { recorder.TakePicture(moment); });
  }
}

}  // namespace Media
