#pragma once

// Camera images to picture files through the kit's codec (JPEG for photos), stored by the
// program's image file writer: a throttled write hands the encoded bytes to the file in blocks
// with a pause after each, so the GUI thread keeps running while a large photo is stored.

#include <string>

#include "Devices/Camera/processing/CameraImage.h"
#include "Devices/Camera/processing/CameraSnapshot.h"

struct ImageFileWriterSettings {
  static constexpr int kJpegFormat = 3;
};

// false for an empty image, a format the codec cannot write, or a file that could not be written
// completely (the writer removes it).
bool SaveImageFile(const std::string& path, const CameraImage& image, int format, bool throttled);
// A grabbed frame converted without padding and written as SaveImageFile writes an image.
bool SaveFrameFile(const std::string& path, const CameraSnapshot& frame, int format, bool throttled);
