#pragma once

// YUYV camera frames to RGB images.

#include <cstdint>
#include <vector>

#include "Devices/Camera/processing/CameraImage.h"
#include "Devices/Camera/processing/CameraSnapshot.h"

// The smallest power of two not below n; 0 for 0.
int NextPowerOfTwo(int n);

// 8-bit integer BT.601, limited range.
CameraImage::Colour YuvToRgb(std::uint8_t y, std::uint8_t u, std::uint8_t v);

// Converts into image (reformatted, store grown when needed) or, when image is null, into a new
// image the caller owns. pad makes stride and rows powers of two.
CameraImage* FrameToImage(const CameraSnapshot& frame, bool pad, CameraImage* image);

// The frame as red, green, blue, 255 per pixel, rows packed (width x height): the layout a GL
// texture upload takes without repacking.
void FrameToOpaqueRgba(const CameraSnapshot& frame, std::vector<std::uint8_t>& pixels, int& width, int& height);
