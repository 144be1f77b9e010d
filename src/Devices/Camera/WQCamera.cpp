/*
 * Runs the camera through the driver: sensor start-up, resolution and zoom modes, preview
 * placement, picture settings and frame grabs. A mode change writes a register list, records the
 * new output size in window_ and sends the window, which restarts a running stream; GrabFrame
 * later sizes its buffer from that same window_. Initialize has to succeed before Start and Stop
 * reach the driver. The grabs from another sensor or mode switch over, wait until fresh frames
 * arrive, and then switch back. The lock is recursive because locked methods call one another.
 */
#include "Devices/Camera/WQCamera.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <thread>

#include "Core/Settings/SettingAccessors.h"
#include "Devices/Camera/CameraRegisterLists.h"
#include "Devices/Camera/processing/FrameConversion.h"
#include "Utils/Logging/DebugOutput.h"
#include "Utils/Logging/Log.h"

using CameraRegisters::Entry;
using CameraRegisters::Mode;

namespace {

constexpr const char* kUseMaxResolution = "Stng/Camera/UseMaxResolution";
constexpr const char* kBrightness = "Stng/Camera/Brightness";
constexpr const char* kContrast = "Stng/Camera/Contrast";
constexpr const char* kSaturation = "Stng/Camera/Saturation";

constexpr std::uint16_t kInitDoneRegister = 0x30B2;
constexpr std::uint8_t kInitDoneValue = 0x11;

// Both tables are indexed by the mode numbers 0 to 4 and must keep the order of the Mode values.
constexpr int kWidths[] = {640, 800, 1024, 1600, 2048};
constexpr int kHeights[] = {480, 600, 768, 1200, 1536};
constexpr int kZoomSize = 400;

// Percent to register value: linear from the low end to the middle and from the middle to the
// high end, integer division as the sensor tables were tuned with.
int MapPercent(int p, int low, int middle, int high) {
  if (p <= 0) return low;
  if (p >= 100) return high;
  // For brightness (-80, 0, 128), 25 percent gives 25 * 80 / 50 - 80 = -40 and 75 percent gives 25
  // * 128 / 50 = 64. The multiplication comes first; dividing first would truncate nearly every
  // step to 0.
  if (p < 50) return p * (middle - low) / 50 + low;
  if (p == 50) return middle;
  return (p - 50) * (high - middle) / 50 + middle;
}

// A switch reads as 1 or 0, a number as itself; an unknown or unreadable setting gives the fallback.
int ProgramSetting(const char* name, int fallback) {
  const std::wstring text = Settings::GetValueTextById(name);
  if (text == L"on") return 1;
  if (text == L"off") return 0;
  const int value = Settings::GetValueIntById(name);
  return value == INT_MAX ? fallback : value;
}

}  // namespace

bool CameraWindow::operator==(const CameraWindow& o) const {
  return outputLeft == o.outputLeft && outputTop == o.outputTop && outputRight == o.outputRight &&
         outputBottom == o.outputBottom && previewLeft == o.previewLeft && previewTop == o.previewTop &&
         previewRight == o.previewRight && previewBottom == o.previewBottom;
}

// The later members read host_, not the parameter, which has been moved from by then. Members are
// initialised in declaration order, so host_ must stay declared ahead of poseListeners_ and
// calibrator_. The driver is not called here; that begins with Initialize.
WQCamera::WQCamera(std::unique_ptr<CameraDriver::ICameraDriver> driver, CameraHost host)
    : driver_(std::move(driver)), host_(std::move(host)), poseListeners_(host_.receiverModel),
      calibrator_(host_.calibrationDataFolder) {
  window_.outputRight = 1024;
  window_.outputBottom = 768;
  window_.previewLeft = 50;
  window_.previewTop = 0;
  window_.previewRight = 750;
  window_.previewBottom = 480;
  maxResolution_ = Setting(kUseMaxResolution, 0) != 0;
  if (maxResolution_) {
    window_.outputRight = 2048;
    window_.outputBottom = 1536;
    mode_ = 4;
  }
}

WQCamera::~WQCamera() {
  // Its worker may be grabbing from this camera.
  imageProcessor_.reset();
  Shutdown();
}

int WQCamera::Setting(const char* name, int fallback) const {
  // A host that supplies readSetting replaces the program's settings entirely, and the fallback is
  // then its business.
  return host_.readSetting ? host_.readSetting(name, fallback) : ProgramSetting(name, fallback);
}

void WQCamera::Sleep(int milliseconds) {
  if (host_.sleep) {
    host_.sleep(milliseconds);
  } else {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
  }
}

std::uint32_t WQCamera::SensorValue(int index) const {
  // The single-path device kind gets 1 for either index; otherwise index 0 gives 0 and any other
  // index gives 1.
  return (deviceKind_ == kSinglePathDeviceKind || index != 0) ? 1u : 0u;
}

bool WQCamera::Initialize(int startMode) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  // Asked only while the kind is still 0, so a kind once learned is kept when the camera is
  // initialised again.
  if (deviceKind_ == 0 && host_.deviceKind) deviceKind_ = host_.deviceKind();
  lastSent_ = CameraWindow{};
  // A failure is logged and the remaining steps still run. While initialised_ is false, Start and
  // Stop return without calling the driver.
  if (driver_->InitSensor()) {
    initialised_ = true;
  } else {
    Util::OutputDebugText(L"CAM_OV3640_INIT_SENSOR IOCTL failed !!!!\r\n");
  }
  WriteRegister(Entry(kInitDoneRegister, kInitDoneValue));
  WriteRegisterList(CameraRegisters::StartupList().data());
  if (startMode == 1) {
    ApplyZoomMode();
    SelectSensor(1);
  } else if (startMode == 2) {
    // ResetToPhotoMode would do nothing while maxResolution_ is set; writing the list directly
    // gives 1024x768 in either case. The window itself is sent by the forced SetPreviewWindow at
    // the end.
    WriteRegisterList(CameraRegisters::ModeList(Mode::M1024x768).data());
    window_.outputRight = 1024;
    window_.outputBottom = 768;
  } else if (maxResolution_) {
    ApplyMode2048x1536();
  } else {
    ResetToPhotoMode();
  }
  calibrator_.Reload();
  calibrator_.UseUniversalWhenPoor();
  // Follows the start-up and mode lists, so that no register they write can replace the user's
  // picture values.
  ApplyPictureSettings();
  // Passes the stored preview through the block rounding: the default width 750 - 50 = 700 becomes
  // 43 * 16 = 688, which moves the right edge to 738.
  SetPreviewWindow(window_.previewLeft, window_.previewTop, window_.previewRight - window_.previewLeft,
                   window_.previewBottom - window_.previewTop, true);
  return initialised_;
}

bool WQCamera::Start() {
  Util::Log("Running camera...", true, Util::LogDefault);
  if (!initialised_) return running_;
  std::lock_guard<std::recursive_mutex> guard(lock_);
  // A refused start leaves running_ as it was, and the caller gets that state back.
  if (driver_->Start(SensorValue(sensor_))) {
    running_ = true;
  } else {
    Util::OutputDebugText(L"CAM_OV3640_START IOCTL failed !!!!\r\n");
  }
  return running_;
}

bool WQCamera::Stop() {
  if (!initialised_) return false;
  std::lock_guard<std::recursive_mutex> guard(lock_);
  if (driver_->Stop()) {
    running_ = false;
    return true;
  }
  Util::OutputDebugText(L"CAM_OV3640_STOP IOCTL failed !!!!\r\n");
  return false;
}

void WQCamera::StopIfRunning() {
  Util::Log("Stoping camera...", true, Util::LogDefault);
  if (IsRunning()) Stop();
}

void WQCamera::Shutdown() {
  Util::Log("Stoping camera...", true, Util::LogDefault);
  // Unlike StopIfRunning, this sends the stop even when running_ is false.
  if (initialised_) Stop();
  // Waits for any operation still inside.
  std::lock_guard<std::recursive_mutex> guard(lock_);
}

bool WQCamera::SelectSensor(int index) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  // The single-path kind keeps index 0 here, while SensorValue still sends 1 to the driver.
  sensor_ = deviceKind_ == kSinglePathDeviceKind ? 0 : index;
  return driver_->SelectSensor(SensorValue(index));
}

bool WQCamera::ToggleSensor() { return SelectSensor(sensor_ == 0 ? 1 : 0); }

// The common path of the mode changes. modeIndex picks the register list, while modeNumber is what
// mode_ remembers; the two differ for the zoom lists. The lock spans the list, the new size and
// the window, so a grab cannot run between them.
bool WQCamera::ApplyModeList(int modeIndex, int width, int height, int modeNumber, bool zoom, bool photoSize) {
  // With maximum resolution on, the sizes from 640x480 to 1600x1200 are skipped and count as done;
  // 2048x1536 and the zoom modes still go through.
  if (photoSize && maxResolution_) return true;
  std::lock_guard<std::recursive_mutex> guard(lock_);
  const bool written = WriteRegisterList(CameraRegisters::ModeList(static_cast<Mode>(modeIndex)).data());
  window_.outputRight = width;
  window_.outputBottom = height;
  mode_ = modeNumber;
  zoom_ = zoom;
  // A new mode list changes the frame size: the window goes again and a running stream restarts.
  const bool sent = ApplyWindow(true);
  return written && sent;
}

bool WQCamera::ApplyMode640x480() { return ApplyModeList(0, kWidths[0], kHeights[0], 0, false, true); }
bool WQCamera::ApplyMode800x600() { return ApplyModeList(1, kWidths[1], kHeights[1], 1, false, true); }
bool WQCamera::ResetToPhotoMode() { return ApplyModeList(2, kWidths[2], kHeights[2], 2, false, true); }
bool WQCamera::ApplyMode1600x1200() { return ApplyModeList(3, kWidths[3], kHeights[3], 3, false, true); }
bool WQCamera::ApplyMode2048x1536() { return ApplyModeList(4, kWidths[4], kHeights[4], 4, false, false); }
// Zoom stores mode number 4, the same as 2048x1536. Only zoom_ tells them apart, so code comparing
// mode_ has to check zoom_ too.
bool WQCamera::ApplyZoomMode() { return ApplyModeList(5, kZoomSize, kZoomSize, 4, true, false); }
bool WQCamera::ApplySecondZoomMode() { return ApplyModeList(6, kZoomSize, kZoomSize, 4, true, false); }

bool WQCamera::ApplyMode(int mode) {
  switch (mode) {
    case 0: return ApplyMode640x480();
    case 1: return ApplyMode800x600();
    case 2: return ResetToPhotoMode();
    case 3: return ApplyMode1600x1200();
    case 4: return ApplyMode2048x1536();
    // An unknown number leaves the sensor and the stored mode untouched.
    default: return false;
  }
}

bool WQCamera::SetMode(const CameraModeRequest& request) {
  bool result = true;
  if (request.zoom) {
    // Already in the requested state: no register traffic and no settling pause.
    if (zoom_) return true;
    result = ApplyZoomMode();
  } else {
    if (request.mode == mode_ && !zoom_) return true;
    result = ApplyMode(request.mode);
  }
  Sleep(kModeSettleMs);
  return result;
}

bool WQCamera::ApplyWindow(bool force) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  bool result = true;
  // An unforced call with an unchanged window costs neither a driver call nor an interruption of
  // the stream.
  if (force || window_ != lastSent_) {
    // Filled by position: the four output edges, then the four preview edges, each as left, top,
    // right, bottom.
    const CameraDriver::WindowBlock block = {window_.outputLeft,  window_.outputTop,    window_.outputRight,
                                             window_.outputBottom, window_.previewLeft, window_.previewTop,
                                             window_.previewRight, window_.previewBottom};
    result = driver_->SetWindow(block);
    if (running_) {
      Stop();
      Start();
    }
  }
  lastSent_ = window_;
  return result;
}

bool WQCamera::SetPreviewWindow(int left, int top, int width, int height, bool force) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  // Whole 16-pixel blocks; a window that came out smaller than a quarter of the output gets one
  // block more.
  int w = width / 16 * 16;
  // With a 2048 wide output the quarter is 512: a width of 500 rounds down to 496 and is raised to
  // 512.
  if (w < window_.outputRight / 4) w += 16;
  int h = height / 16 * 16;
  if (h < window_.outputBottom / 4) h += 16;
  window_.previewLeft = left;
  window_.previewTop = top;
  window_.previewRight = left + w;
  window_.previewBottom = top + h;
  return ApplyWindow(force);
}

void WQCamera::SetUseMaxResolution(bool on) {
  // The flag has to change first: ResetToPhotoMode sets a photo size and would be skipped while
  // maxResolution_ is still true.
  maxResolution_ = on;
  if (!on) {
    ResetToPhotoMode();
    return;
  }
  SetPreviewWindow(0, 0, 800, 480, false);
  Sleep(kModeSettleMs);
  ApplyMode2048x1536();
}

bool WQCamera::WriteBrightnessRegisters() {
  // The magnitude goes to 0x335E and the sign to bit 3 of 0x3354, the only bit the mask 0x08 lets
  // through. At 25 percent the value is -40, so 0x28 is written and the bit is set. The clamp
  // keeps the magnitude within one byte.
  const int v = std::clamp(brightnessValue_, -255, 255);
  const std::uint32_t list[] = {Entry(0x3302, 0x80, 0x80), Entry(0x335E, static_cast<std::uint8_t>(std::abs(v))),
                                Entry(0x3355, 0x04, 0x04), Entry(0x3354, v < 0 ? 0x09 : 0x01, 0x08),
                                CameraRegisters::kRegisterListEnd};
  return WriteMaskedRegisterList(list);
}

bool WQCamera::WriteContrastRegisters() {
  const auto v = static_cast<std::uint8_t>(std::clamp(contrastValue_, 0, 255));
  // The same value goes to 0x335C and 0x335D, and the last entry clears bit 2 of 0x3354 without
  // touching its other bits.
  const std::uint32_t list[] = {Entry(0x3302, 0x80, 0x80), Entry(0x3355, 0x04, 0x04), Entry(0x335C, v),
                                Entry(0x335D, v), Entry(0x3354, 0x00, 0x04), CameraRegisters::kRegisterListEnd};
  return WriteMaskedRegisterList(list);
}

bool WQCamera::WriteSaturationRegisters() {
  const auto v = static_cast<std::uint8_t>(std::clamp(saturationValue_, 0, 255));
  const std::uint32_t list[] = {Entry(0x3302, 0x80, 0x80), Entry(0x3355, 0x02, 0x02), Entry(0x3358, v),
                                Entry(0x3359, v), CameraRegisters::kRegisterListEnd};
  return WriteMaskedRegisterList(list);
}

bool WQCamera::SetBrightness(int percent) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  // Both the clamped percent and the mapped value are kept; the register writer takes only the
  // mapped value.
  brightnessPercent_ = std::clamp(percent, 0, 100);
  brightnessValue_ = MapPercent(brightnessPercent_, -80, 0, 128);
  WriteBrightnessRegisters();
  return true;
}

bool WQCamera::SetContrast(int percent) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  contrastPercent_ = std::clamp(percent, 0, 100);
  contrastValue_ = MapPercent(contrastPercent_, 12, 32, 80);
  WriteContrastRegisters();
  return true;
}

bool WQCamera::SetSaturation(int percent) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  saturationPercent_ = std::clamp(percent, 0, 100);
  saturationValue_ = MapPercent(saturationPercent_, 16, 64, 192);
  WriteSaturationRegisters();
  return true;
}

bool WQCamera::ApplyPictureSettings() {
  // The fallback of 50 percent maps to the middle values: 0 for brightness, 32 for contrast and 64
  // for saturation.
  SetBrightness(Setting(kBrightness, 50));
  SetContrast(Setting(kContrast, 50));
  SetSaturation(Setting(kSaturation, 50));
  return true;
}

bool WQCamera::WriteRegister(std::uint32_t entry) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  return driver_->WriteRegister(entry);
}

std::uint8_t WQCamera::ReadRegister(std::uint32_t entry) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  // Stays 0 if the driver does not fill it in, so a result of 0 can also mean that nothing was
  // read.
  std::uint8_t value = 0;
  driver_->ReadRegister(entry & 0xFFFFu, value);
  return value;
}

bool WQCamera::WriteRegisterList(const std::uint32_t* list) { return WriteList(list, false); }

bool WQCamera::WriteMaskedRegisterList(const std::uint32_t* list) { return WriteList(list, true); }

// Writes entries in order up to kRegisterListEnd, without which the loop would run past the array.
// The first failing read or write ends it, and the entries before that stay written.
bool WQCamera::WriteList(const std::uint32_t* list, bool masked) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  for (; *list != CameraRegisters::kRegisterListEnd; ++list) {
    std::uint32_t entry = *list;
    const std::uint8_t mask = CameraRegisters::MaskOf(entry);
    if (masked && mask != 0) {
      std::uint8_t old = 0;
      const std::uint16_t address = CameraRegisters::AddressOf(entry);
      if (!driver_->ReadRegister(address, old)) return false;
      // Bits outside the mask keep the sensor's present value. With old 0x05, value 0x09 and mask
      // 0x08 the result is 0x05 | 0x08 = 0x0D; bit 0 of the value is dropped. The rebuilt entry
      // carries mask 0.
      const auto merged = static_cast<std::uint8_t>((old & ~mask) | (CameraRegisters::ValueOf(entry) & mask));
      entry = Entry(address, merged);
    }
    if (!driver_->WriteRegister(entry)) return false;
  }
  return true;
}

bool WQCamera::GrabFrame(CameraSnapshot& frame) {
  // The lock is held for the whole grab, the driver's wait for the frame included: no output
  // change can come between the size the frame is labelled with and the bytes it holds.
  std::lock_guard<std::recursive_mutex> guard(lock_);
  frame.left = window_.outputLeft;
  frame.top = window_.outputTop;
  frame.right = window_.outputRight;
  frame.bottom = window_.outputBottom;
  // The edges are counted as inclusive: 0 to 1024 by 0 to 768 gives 1025 * 769 * 2 = 1576450
  // bytes. A reversed window is held at 0, since a negative count would turn into a huge size_t.
  const std::size_t size = static_cast<std::size_t>(std::max(0, frame.right - frame.left + 1)) *
                           static_cast<std::size_t>(std::max(0, frame.bottom - frame.top + 1)) * 2;
  frame.buffer.resize(size);
  // Points into the snapshot's own buffer, so the next grab into the same snapshot may move it.
  frame.data = frame.buffer.data();
  CameraDriver::GrabReport report;
  // On failure the frame number and sensor index keep their earlier values, so the wait loops see
  // no progress and try again.
  if (!driver_->Grab(frame.data, size, report)) return false;
  frame.frameNumber = report.frameNumber;
  frame.sensorIndex = report.sensorIndex;
  return report.bytes <= size;
}

bool WQCamera::WaitForSensor(CameraSnapshot& frame, int index, bool& grabs) {
  // Returns at once if the frame already comes from the wanted sensor; otherwise makes at most
  // kGrabTries further grabs.
  for (int tries = 0; frame.sensorIndex != index; ++tries) {
    if (tries >= kGrabTries) return false;
    Sleep(kGrabPauseMs);
    // GrabFrame stands first so that it still runs after an earlier failure, while grabs stays
    // false once any grab has failed.
    grabs = GrabFrame(frame) && grabs;
  }
  return true;
}

// Waits for the frame number to change three times, each change with its own limit of kGrabTries
// grabs. Starting from 7, the numbers 7, 8, 8, 9, 10 end the wait at 10. Any different number
// counts, so a counter that starts over does no harm.
bool WQCamera::WaitForNewFrames(CameraSnapshot& frame, bool& grabs) {
  for (int i = 0; i < 3; ++i) {
    const int previous = frame.frameNumber;
    int tries = 0;
    do {
      if (tries++ >= kGrabTries) return false;
      Sleep(kGrabPauseMs);
      grabs = GrabFrame(frame) && grabs;
    } while (frame.frameNumber == previous);
  }
  return true;
}

bool WQCamera::GrabFrameFromSensor(CameraSnapshot& frame, int index) {
  // The sensor is already selected, so one grab is enough and no waiting is needed.
  if (index == sensor_) return GrabFrame(frame);
  const int previous = sensor_;
  // The selects do not enter the result: a frame of the wrong sensor never ends the wait below,
  // and a failed select back does not spoil a good frame.
  SelectSensor(index);
  bool grabs = GrabFrame(frame);
  // A failed grab does not end the waits; a wait that reaches its bound ends the ones after it
  // and fails the result, as the frame may still come from the first sensor.
  const bool reached = WaitForSensor(frame, index, grabs) && WaitForNewFrames(frame, grabs);
  // Runs after a wait that gave up as well, so the earlier sensor is selected again either way.
  SelectSensor(previous);
  return grabs && reached;
}

void WQCamera::SwitchModeAndRestart(int mode) {
  ApplyMode(mode);
  // This restart also happens when ApplyMode skipped a photo size because of maxResolution_.
  if (running_) {
    Stop();
    Start();
  }
}

void WQCamera::RestoreMode(const CameraModeRequest& previous) {
  // Zoom is checked first, because the mode number stored with it would select 2048x1536.
  if (previous.zoom) {
    ApplyZoomMode();
  } else {
    ApplyMode(previous.mode);
  }
  if (running_) {
    Stop();
    Start();
  }
  // Writes the value held since the last SetSaturation again, after the mode list; the setting is
  // not read anew.
  WriteSaturationRegisters();
}

bool WQCamera::GrabFrameInMode(CameraSnapshot& frame, const CameraModeRequest& request) {
  if (!zoom_ && mode_ == request.mode) return GrabFrame(frame);
  // Has to be taken before the switch, which overwrites mode_ and zoom_.
  const CameraModeRequest previous = GetMode();
  SwitchModeAndRestart(request.mode);
  bool grabs = GrabFrame(frame);
  const bool reached = WaitForNewFrames(frame, grabs);
  RestoreMode(previous);
  return grabs && reached;
}

bool WQCamera::GrabFrameFromSensorInMode(CameraSnapshot& frame, int index, const CameraModeRequest& request) {
  const int previousSensor = sensor_;
  // Both decisions are made before anything changes, because the switches overwrite the members
  // they compare. They also decide what is undone at the end.
  const bool switchSensor = index != sensor_;
  const bool switchMode = zoom_ || mode_ != request.mode;
  const CameraModeRequest previous = GetMode();
  bool ok = true;
  // Here a failed select does fail the result, unlike in GrabFrameFromSensor, but the grab and the
  // restoring steps still go ahead.
  if (switchSensor) ok = SelectSensor(index);
  if (switchMode) SwitchModeAndRestart(request.mode);
  bool grabs = GrabFrame(frame);
  bool reached = !switchSensor || WaitForSensor(frame, index, grabs);
  if (switchMode) Sleep(kSwitchSettleMs);
  // Skipped if the wanted sensor never appeared. Otherwise it runs even when nothing was switched,
  // so the frame returned is always a later one than the first grab.
  reached = reached && WaitForNewFrames(frame, grabs);
  ok = ok && grabs && reached;
  if (switchMode) RestoreMode(previous);
  // The select comes first in the expression so that the earlier sensor is restored even when ok
  // is already false.
  if (switchSensor) ok = SelectSensor(previousSensor) && ok;
  return ok;
}

CameraImage* WQCamera::FrameToImage(const CameraSnapshot& frame, bool pad, CameraImage* image) {
  // The leading :: reaches the free function; without it the member would call itself endlessly.
  return ::FrameToImage(frame, pad, image);
}
