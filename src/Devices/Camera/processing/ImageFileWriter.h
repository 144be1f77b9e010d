#pragma once

// Camera images to picture files through the kit's codec (JPEG for photos). A throttled write
// hands the encoded bytes to the file in pieces with a pause between them, so the GUI thread
// keeps running while a large photo is stored.

#include <functional>
#include <string>

#include "Devices/Camera/processing/CameraImage.h"
#include "Devices/Camera/processing/CameraSnapshot.h"

struct ImageFileWriterSettings {
  static constexpr int kJpegFormat = 3;
  int pieceBytes = 2048;
  int pauseMs = 1;
  // Null: the calling thread sleeps.
  std::function<void(int milliseconds)> sleep;
};

// false for an empty image, a format the codec cannot write, or a file that could not be written
// completely (what was written stays on disk).
bool SaveImageFile(const std::string& path, const CameraImage& image, int format, bool throttled,
                   const ImageFileWriterSettings& settings = ImageFileWriterSettings());
// A grabbed frame converted without padding and written as SaveImageFile writes an image.
bool SaveFrameFile(const std::string& path, const CameraSnapshot& frame, int format, bool throttled,
                   const ImageFileWriterSettings& settings = ImageFileWriterSettings());
