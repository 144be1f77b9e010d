#pragma once
// Pictures from files (photos of any camera) can be larger than a texture may be: such a picture
// is scaled down, keeping its aspect, until neither side exceeds the limit.

#include <memory>
#include <string>

class CxImage;

namespace MediaScreens {

// The picture of the file, decoded and scaled down to fit; null when the file does not exist,
// cannot be decoded or holds no pixels.
std::unique_ptr<CxImage> LoadPicture(const std::wstring& path, unsigned maxSide);

// False when the picture could not be read back or rebuilt; a picture within the limit is left
// as it is.
bool ScaleDownToFit(CxImage& picture, unsigned maxSide);

}  // namespace MediaScreens
