#pragma once

// One grabbed frame. The caller owns it and reuses it from grab to grab, so its buffer is only
// ever resized, never reallocated per frame.

#include <cstdint>
#include <vector>

struct CameraSnapshot {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  std::uint8_t* data = nullptr;
  int frameNumber = 0;
  int sensorIndex = 0;
  // YUYV, (right - left) x (bottom - top) pixels of two bytes, rows without gaps.
  std::vector<std::uint8_t> buffer;
};
