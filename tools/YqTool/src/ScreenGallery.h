#pragma once
// The gallery page of a screen run: one row per screen and state with its thumbnail, id, title
// and state, or the reason it has no picture.

#include <filesystem>
#include <string>
#include <vector>

#include "ScreenShooter.h"

namespace YqTool {

// The page's HTML; texts are escaped, pictures are referred to by file name.
std::string GalleryHtml(const std::vector<ScreenShot>& shots);
bool WriteGallery(const std::filesystem::path& file, const std::vector<ScreenShot>& shots);

}  // namespace YqTool
