#pragma once

// Test double of the camera driver: a 64 K register map with a log of every write, frames drawn
// by a generator at the size the output registers hold, and switchable faults.

#include <array>
#include <mutex>
#include <string>
#include <vector>

#include "Camera/ICameraDriver.h"

namespace CameraDriver {

class FakeCameraDriver : public ICameraDriver {
 public:
  enum class Pattern { ColourBars, Flat };

  struct Faults {
    bool failInit = false;
    bool stalled = false;          // the stream delivers no new frame and never the other sensor
    int oldSensorFrames = 0;       // frames still from the previous sensor after a switch
    bool oversize = false;         // the driver claims more bytes than the buffer holds
    bool failWrites = false;       // every register write fails
    int failSelectsFrom = -1;      // sensor selects from this one on (counted from 0) fail and change nothing
  };

  FakeCameraDriver();

  void SetFaults(const Faults& faults);
  void SetPattern(Pattern pattern);
  // Serves pictures instead of the generator: "sensor0" and "sensor1" (.jpg, .jpeg or .png) of
  // the folder for each sensor; a sensor without its own file gets the folder's first picture
  // (by name). Pictures are scaled to the output size (nearest pixel) and turned into YUYV with
  // BT.601 limited range. False, and the generator stays, when the folder holds no picture.
  bool ServePictures(const std::string& folder);

  bool InitSensor() override;
  bool Start(std::uint32_t flag) override;
  bool Stop() override;
  bool SelectSensor(std::uint32_t value) override;
  bool Grab(std::uint8_t* buffer, std::size_t size, GrabReport& report) override;
  bool SetWindow(const WindowBlock& window) override;
  bool ReadRegister(std::uint32_t entry, std::uint8_t& value) override;
  bool WriteRegister(std::uint32_t entry) override;

  std::vector<std::uint32_t> WriteLog() const;
  void ClearWriteLog();
  std::uint8_t Register(std::uint16_t address) const;
  WindowBlock LastWindow() const;
  int WindowSends() const;
  bool IsStreaming() const;
  std::uint32_t SelectedSensor() const;
  std::uint32_t StartFlag() const;
  // Output size as the registers 0x3088..0x308B set it.
  int OutputWidth() const;
  int OutputHeight() const;

 private:
  int OutputWidthLocked() const;
  int OutputHeightLocked() const;
  void Fill(std::uint8_t* buffer, int width, int height) const;

  mutable std::mutex mutex_;
  std::vector<std::uint8_t> registers_;
  std::vector<std::uint32_t> writeLog_;
  Faults faults_;
  Pattern pattern_ = Pattern::ColourBars;
  struct Picture {
    unsigned width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // top row first
  };
  std::array<Picture, 2> pictures_;
  WindowBlock window_{};
  int windowSends_ = 0;
  bool streaming_ = false;
  std::uint32_t startFlag_ = 0;
  std::uint32_t selected_ = 0;
  int frameSensor_ = 0;
  int pendingOld_ = 0;
  int selects_ = 0;  // selects since the faults were set
  int frameNumber_ = 0;
};

}  // namespace CameraDriver
