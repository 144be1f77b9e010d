#pragma once

// The device's camera module: two sensors behind one driver, five photo sizes and two 400 x 400
// zoom windows, the live preview rectangle, picture settings and single-frame grabs. One object
// per process, owned by the device manager.

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "Devices/Camera/CamPoseListeners.h"
#include "Camera/ICameraDriver.h"
#include "Devices/Camera/processing/CameraCalibrator.h"
#include "Devices/Camera/processing/CameraImage.h"
#include "Devices/Camera/processing/CameraSnapshot.h"
#include "Devices/Camera/processing/ImageProcessor.h"

// What the camera needs of the program around it; tests give a fixed device kind, a map of
// settings and a sleep that only counts.
struct CameraHost {
  std::function<int()> deviceKind;
  // Empty: the program's settings ("on"/"off" read as 1/0).
  std::function<int(const char* name, int fallback)> readSetting;
  // Empty: the calling thread sleeps.
  std::function<void(int milliseconds)> sleep;
  // The receiver model the pose listeners subscribe to (null while there is no receiver).
  CamPoseListeners::ModelLookup receiverModel;
  // The folder holding "CamClbData"; empty: the program's data folder.
  std::string calibrationDataFolder;
};

struct CameraWindow {
  int outputLeft = 0, outputTop = 0, outputRight = 0, outputBottom = 0;
  int previewLeft = 0, previewTop = 0, previewRight = 0, previewBottom = 0;
  bool operator==(const CameraWindow& other) const;
  bool operator!=(const CameraWindow& other) const { return !(*this == other); }
};

struct CameraModeRequest {
  int mode = 2;
  bool zoom = false;
};

class WQCamera {
 public:
  // The device kind with a single usable sensor path.
  static constexpr int kSinglePathDeviceKind = 3;
  // Bound of every wait for a frame: tries of kGrabPauseMs each.
  static constexpr int kGrabTries = 100;
  static constexpr int kGrabPauseMs = 20;
  static constexpr int kModeSettleMs = 180;
  static constexpr int kSwitchSettleMs = 1000;

  WQCamera(std::unique_ptr<CameraDriver::ICameraDriver> driver, CameraHost host);
  ~WQCamera();
  WQCamera(const WQCamera&) = delete;
  WQCamera& operator=(const WQCamera&) = delete;

  // startMode: 0 default, 1 zoom on sensor 1, 2 the 1024 x 768 list only.
  bool Initialize(int startMode);
  bool Start();
  bool Stop();
  // Logs the stop and stops the camera when it runs (the picture-taking settings switched off).
  void StopIfRunning();
  void Shutdown();
  // Started by the camera views while they are shown; read by the camera plots.
  CamPoseListeners& PoseListeners() { return poseListeners_; }
  // Loaded by Initialize: the stored file, then the built-in calibration for a camera without
  // usable data.
  CameraCalibrator& Calibrator() { return calibrator_; }

  bool SelectSensor(int index);
  bool ToggleSensor();

  CameraModeRequest GetMode() const { return {mode_, zoom_}; }
  bool SetMode(const CameraModeRequest& request);
  bool ApplyMode(int mode);
  bool ApplyMode640x480();
  bool ApplyMode800x600();
  bool ResetToPhotoMode();
  bool ApplyMode1600x1200();
  bool ApplyMode2048x1536();
  bool ApplyZoomMode();
  bool ApplySecondZoomMode();

  bool SetPreviewWindow(int left, int top, int width, int height, bool force);
  bool ApplyWindow(bool force);
  void SetUseMaxResolution(bool on);

  bool SetBrightness(int percent);
  bool SetContrast(int percent);
  bool SetSaturation(int percent);
  int GetBrightness() const { return brightnessPercent_; }
  int GetContrast() const { return contrastPercent_; }
  int GetSaturation() const { return saturationPercent_; }
  bool ApplyPictureSettings();

  bool GrabFrame(CameraSnapshot& frame);
  bool GrabFrameFromSensor(CameraSnapshot& frame, int index);
  bool GrabFrameInMode(CameraSnapshot& frame, const CameraModeRequest& request);
  bool GrabFrameFromSensorInMode(CameraSnapshot& frame, int index, const CameraModeRequest& request);

  static CameraImage* FrameToImage(const CameraSnapshot& frame, bool pad, CameraImage* image);

  bool WriteRegister(std::uint32_t entry);
  std::uint8_t ReadRegister(std::uint32_t entry);
  bool WriteRegisterList(const std::uint32_t* list);
  bool WriteMaskedRegisterList(const std::uint32_t* list);

  // The test orientation the camera stake-out screen steps: three angles in radians, each kept
  // within 0 to 2 pi by the stepping commands. GUI thread.
  std::array<double, 3>& TestOrientation() { return testOrientation_; }
  const std::array<double, 3>& TestOrientation() const { return testOrientation_; }

  bool IsInitialized() const { return initialised_; }
  bool IsRunning() const { return running_; }
  // The slot for an image processor working on this camera's frames; the program leaves it empty.
  // A processor put here is stopped and deleted before the camera goes.
  void SetImageProcessor(std::unique_ptr<CImageProcessor> processor) { imageProcessor_ = std::move(processor); }
  CImageProcessor* GetImageProcessor() const { return imageProcessor_.get(); }
  int GetSensorIndex() const { return sensor_; }
  int GetDeviceKind() const { return deviceKind_; }
  bool UsesMaxResolution() const { return maxResolution_; }
  const CameraWindow& GetWindow() const { return window_; }
  int BrightnessRegisterValue() const { return brightnessValue_; }
  int ContrastRegisterValue() const { return contrastValue_; }
  int SaturationRegisterValue() const { return saturationValue_; }

 private:
  bool ApplyModeList(int modeIndex, int width, int height, int modeNumber, bool zoom, bool photoSize);
  bool WriteList(const std::uint32_t* list, bool masked);
  void SwitchModeAndRestart(int mode);
  // Back to the mode (or zoom) before a grab in another mode, restarting a running stream.
  void RestoreMode(const CameraModeRequest& previous);
  bool WriteSaturationRegisters();
  bool WriteBrightnessRegisters();
  bool WriteContrastRegisters();
  std::uint32_t SensorValue(int index) const;
  // Grabs until a frame of the wished sensor arrives; false at the bound. A failed grab goes
  // into grabs and the wait goes on.
  bool WaitForSensor(CameraSnapshot& frame, int index, bool& grabs);
  // Three new frame numbers in a row; false at the bound.
  bool WaitForNewFrames(CameraSnapshot& frame, bool& grabs);
  void Sleep(int milliseconds);
  int Setting(const char* name, int fallback) const;

  std::unique_ptr<CameraDriver::ICameraDriver> driver_;
  CameraHost host_;
  CamPoseListeners poseListeners_;
  CameraCalibrator calibrator_;
  mutable std::recursive_mutex lock_;

  // Read by the screens without the lock.
  std::atomic<int> sensor_{0};
  std::atomic<bool> running_{false};
  std::atomic<bool> initialised_{false};
  int brightnessValue_ = 0;
  int contrastValue_ = 32;
  int saturationValue_ = 64;
  int brightnessPercent_ = 50;
  int contrastPercent_ = 50;
  int saturationPercent_ = 50;
  CameraWindow window_;
  CameraWindow lastSent_;
  int mode_ = 2;
  bool zoom_ = false;
  bool maxResolution_ = false;
  int deviceKind_ = 0;
  std::array<double, 3> testOrientation_{{0.0, 0.0, 0.0}};
  std::unique_ptr<CImageProcessor> imageProcessor_;
};

// The newest frame of the camera, for an image processor's marker search.
class WQCameraFrameSource : public ICameraFrameSource {
 public:
  explicit WQCameraFrameSource(WQCamera& camera) : camera_(camera) {}
  bool IsRunning() const override { return camera_.IsRunning(); }
  bool GrabFrame(CameraSnapshot& frame) override { return camera_.GrabFrame(frame); }

 private:
  WQCamera& camera_;
};
