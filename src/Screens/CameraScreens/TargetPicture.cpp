/*
 * Renders the marker target, reorders its pixels for the kit's image class and saves them as a
 * PNG.
 */
#include "Screens/CameraScreens/TargetPicture.h"

#include <filesystem>
#include <vector>

#include "Devices/Camera/processing/CalibrationTarget.h"
#include "GuiKit/Images/CxImage.h"

namespace CameraScreens {

bool WriteTargetPicture(const std::string& folder, int sensor) {
  std::error_code error;
  // The error code keeps this call from throwing and is not looked at: a folder that could not be
  // made shows as a failed save.
  std::filesystem::create_directories(folder, error);
  CalibrationTarget::Options options;
  options.bottomCamera = sensor == 1;
  const CameraImage target = CalibrationTarget::Make(options);
  // The kit's array form is blue, green, red.
  const std::size_t row = static_cast<std::size_t>(target.Width()) * 3;
  // Rows are packed without padding, and the same `row` is passed on as the stride. In a picture
  // 10 wide, pixel (2, 1) starts at byte 30 + 6 = 36.
  std::vector<std::uint8_t> bgr(row * static_cast<std::size_t>(target.Height()));
  for (int y = 0; y < target.Height(); ++y) {
    for (int x = 0; x < target.Width(); ++x) {
      const CameraImage::Colour c = target.GetPixel(x, y);
      std::uint8_t* p = bgr.data() + static_cast<std::size_t>(y) * row + 3 * static_cast<std::size_t>(x);
      p[0] = c[2], p[1] = c[1], p[2] = c[0];
    }
  }
  CxImage picture;
  return picture.CreateFromArray(bgr.data(), static_cast<std::uint32_t>(target.Width()),
                                 static_cast<std::uint32_t>(target.Height()), 24, static_cast<std::uint32_t>(row),
                                 false) &&
         picture.Save(folder + "/sensor" + std::to_string(sensor) + ".png", CxImage::FORMAT_PNG);
}

}  // namespace CameraScreens
