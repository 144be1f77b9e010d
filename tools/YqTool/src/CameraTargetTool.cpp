#include "CameraTargetTool.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

#include "Camera/FakeCameraDriver.h"
#include "Devices/Camera/WQCamera.h"
#include "Devices/Camera/processing/BmpWriter.h"
#include "Devices/Camera/processing/CalibrationTarget.h"
#include "Devices/Camera/processing/CameraCalibrator.h"
#include "Devices/Camera/processing/FrameConversion.h"
#include "Devices/Camera/processing/ImageFileWriter.h"
#include "GuiKit/Images/CxImage.h"

namespace YqTool {

namespace {

constexpr int kBadArguments = 2;
constexpr int kFullFrameMode = 4;

std::string Option(const std::map<std::string, std::string>& options, const std::string& name,
                   const std::string& fallback = {}) {
  const auto it = options.find(name);
  return it == options.end() ? fallback : it->second;
}

bool ToNumber(const std::string& text, double& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  return end != nullptr && *end == '\0';
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool ParseTarget(const std::map<std::string, std::string>& options, CalibrationTarget::Options& target,
                 std::ostream& err) {
  double distance = target.distance, drop = 0, tilt = 0, noise = 0, stray = 0, sensor = 0;
  const bool ok = ToNumber(Option(options, "distance", "800"), distance) && distance > 0 &&
                  ToNumber(Option(options, "drop", "0"), drop) && drop >= 0 && drop <= 247 &&
                  ToNumber(Option(options, "tilt", "0"), tilt) && tilt > -80 && tilt < 80 &&
                  ToNumber(Option(options, "noise", "0"), noise) && noise >= 0 && noise <= 255 &&
                  ToNumber(Option(options, "stray", "0"), stray) &&
                  ToNumber(Option(options, "sensor", "0"), sensor) && (sensor == 0 || sensor == 1);
  if (!ok) {
    err << "camera: --distance MM (> 0) --drop 0..247 --tilt DEG (under 80) --noise 0..255 --stray 0|1 --sensor 0|1\n";
    return false;
  }
  target.distance = distance;
  target.drop = static_cast<int>(drop);
  target.tiltDegrees = tilt;
  target.noise = static_cast<int>(noise);
  target.strayObject = stray != 0;
  target.bottomCamera = sensor == 1;
  return true;
}

bool SavePicture(const std::string& path, const CameraImage& image) {
  if (EndsWith(path, ".bmp")) return SaveImageBmp(path, image);
  if (EndsWith(path, ".jpg")) return SaveImageFile(path, image, ImageFileWriterSettings::kJpegFormat, false);
  // The kit's array form is blue, green, red.
  const std::size_t row = static_cast<std::size_t>(image.Width()) * 3;
  std::vector<std::uint8_t> bgr(row * image.Height());
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      const CameraImage::Colour c = image.GetPixel(x, y);
      std::uint8_t* p = bgr.data() + y * row + 3 * x;
      p[0] = c[2], p[1] = c[1], p[2] = c[0];
    }
  }
  CxImage picture;
  return picture.CreateFromArray(bgr.data(), static_cast<std::uint32_t>(image.Width()),
                                 static_cast<std::uint32_t>(image.Height()), 24, static_cast<std::uint32_t>(row), false) &&
         picture.Save(path, CxImage::FORMAT_PNG);
}

bool LoadPicture(const std::string& path, CameraImage& image) {
  CxImage picture;
  if (!picture.Load(path)) return false;
  const int w = static_cast<int>(picture.GetWidth()), h = static_cast<int>(picture.GetHeight());
  image = CameraImage(w, h, w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const std::uint32_t p = picture.GetPixelRGBA(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y));
      image.SetPixel(x, y, static_cast<std::uint8_t>(p >> 24), static_cast<std::uint8_t>(p >> 16),
                     static_cast<std::uint8_t>(p >> 8));
    }
  }
  return true;
}

// The generated target through the camera's test double: a full-resolution frame of the sensor.
bool GrabServedTarget(const CalibrationTarget::Options& target, CameraImage& image, std::ostream& err) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / ("yq-camera-target-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const int sensor = target.bottomCamera ? 1 : 0;
  const std::string picture = (folder / ("sensor" + std::to_string(sensor) + ".png")).string();
  bool ok = SavePicture(picture, CalibrationTarget::Make(target));
  if (ok) {
    auto driver = std::make_unique<CameraDriver::FakeCameraDriver>();
    ok = driver->ServePictures(folder.string());
    CameraHost host;
    host.sleep = [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); };
    WQCamera camera(std::move(driver), host);
    CameraSnapshot frame;
    CameraModeRequest full;
    full.mode = kFullFrameMode;
    ok = ok && camera.Initialize(0) && camera.Start() && camera.GrabFrameFromSensorInMode(frame, sensor, full) &&
         FrameToImage(frame, false, &image) != nullptr;
    image.SetSensorFlag(sensor == 1);
    camera.Shutdown();
  }
  std::error_code ignored;
  fs::remove_all(folder, ignored);
  if (!ok) err << "camera calibrate: no frame of the served target\n";
  return ok;
}

}  // namespace

int RunCameraTarget(const std::map<std::string, std::string>& options, std::ostream& out, std::ostream& err) {
  CalibrationTarget::Options target;
  const std::string path = Option(options, "out");
  if (path.empty() || !(EndsWith(path, ".png") || EndsWith(path, ".jpg") || EndsWith(path, ".bmp"))) {
    err << "camera target: --out FILE.png|.jpg|.bmp\n";
    return kBadArguments;
  }
  if (!ParseTarget(options, target, err)) return kBadArguments;
  if (!SavePicture(path, CalibrationTarget::Make(target))) {
    err << "camera target: " << path << " could not be written\n";
    return 1;
  }
  out << path << "\t" << target.width << " x " << target.height << "\n";
  return 0;
}

int RunCameraCalibrate(const std::map<std::string, std::string>& options, std::ostream& out, std::ostream& err) {
  CalibrationTarget::Options target;
  if (!ParseTarget(options, target, err)) return kBadArguments;
  const std::string imagePath = Option(options, "image"), fake = Option(options, "fake");
  if (imagePath.empty() == fake.empty() || (!fake.empty() && fake != "target")) {
    err << "camera calibrate: --image FILE | --fake target\n";
    return kBadArguments;
  }
  CameraImage image;
  if (!imagePath.empty()) {
    if (!LoadPicture(imagePath, image)) {
      err << "camera calibrate: " << imagePath << " is not a readable PNG or JPEG picture\n";
      return 1;
    }
    image.SetSensorFlag(target.bottomCamera);
  } else if (!GrabServedTarget(target, image, err)) {
    return 1;
  }
  CameraCalibrator calibrator(Option(options, "data"));
  // The other camera keeps what the stored file (or the built-in table) gave it.
  calibrator.EnsureLoaded();
  const int camera = image.SensorFlag() ? 1 : 0;
  const bool calibrated = calibrator.CalibrateFromImage(image, &target.distance);
  out << "camera " << camera << "\tquality\t" << calibrator.Calibration().quality[camera] << "\n";
  if (!calibrated) {
    err << "camera calibrate: fewer than " << CameraCalibrator::kTargetMarkers << " markers found\n";
    return 1;
  }
  if (!calibrator.SaveCalibration()) {
    err << "camera calibrate: " << calibrator.FilePath() << " could not be written\n";
    return 1;
  }
  out << calibrator.FilePath() << "\twritten\n";
  return 0;
}

}  // namespace YqTool
