#pragma once

// The program's own 24-bit BMP writer: a 58-byte header (the 54 of the format and four zero
// bytes) and top-down rows (negative height).

#include <cstdint>
#include <string>

#include "Devices/Camera/processing/CameraImage.h"
#include "Devices/Camera/processing/CameraSnapshot.h"

namespace BmpStatus {
constexpr std::uint32_t Ok = 0;
constexpr std::uint32_t NullPointer = 0x80004003u;
constexpr std::uint32_t InvalidArgument = 0x80070057u;
// OR-ed with the low 16 bits of the system error.
constexpr std::uint32_t SystemErrorBase = 0x80070000u;
}  // namespace BmpStatus

constexpr int kBmpHeaderBytes = 58;

// pixels: rows of blue, green, red, each bytesPerRow long.
std::uint32_t WriteBmpFile(const char* path, const std::uint8_t* pixels, int width, int height, int bytesPerRow);
bool SaveImageBmp(const std::string& path, const CameraImage& image);
bool SaveFrameBmp(const std::string& path, const CameraSnapshot& frame);
