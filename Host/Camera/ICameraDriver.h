#pragma once

// The eight operations of the camera module's driver. WQCamera speaks only through this
// interface, so the V4L2 node and the test double are interchangeable at run time.

#include <array>
#include <cstddef>
#include <cstdint>

namespace CameraDriver {

// Output rectangle (left, top, right, bottom) then preview rectangle, as the device sends it.
using WindowBlock = std::array<std::int32_t, 8>;

// What a grab reports back besides the bytes it wrote.
struct GrabReport {
  int frameNumber = 0;
  int sensorIndex = 0;
  std::size_t bytes = 0;  // bytes the driver produced; more than the buffer means a failed grab
};

class ICameraDriver {
 public:
  virtual ~ICameraDriver() = default;
  virtual bool InitSensor() = 0;
  // flag: 1 when the second sensor path streams, else 0.
  virtual bool Start(std::uint32_t flag) = 0;
  virtual bool Stop() = 0;
  virtual bool SelectSensor(std::uint32_t value) = 0;
  // Writes at most size bytes of YUYV into buffer.
  virtual bool Grab(std::uint8_t* buffer, std::size_t size, GrabReport& report) = 0;
  virtual bool SetWindow(const WindowBlock& window) = 0;
  // entry: bits 0-15 register address, 16-23 value, 24-31 mask.
  virtual bool ReadRegister(std::uint32_t entry, std::uint8_t& value) = 0;
  virtual bool WriteRegister(std::uint32_t entry) = 0;
};

}  // namespace CameraDriver
