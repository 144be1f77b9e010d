/*
 * Runs the camera commands, in two kinds. Calibration, header, target, calibrate and pose are
 * handed on straight after their options are parsed, before this code makes a driver. Shot and
 * registers need a WQCamera: MakeDriver builds a fake or a V4L2 driver, the camera takes it over
 * and is initialized, and then registers prints the fake's write log, while shot starts the stream
 * and grabs one frame. Options travel as a map of names without the dashes, and each command
 * checks its own values.
 */
#include "CameraGroup.h"

#include <chrono>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <thread>

#include "CameraPoseTool.h"
#include "CameraTargetTool.h"
#include "Camera/FakeCameraDriver.h"
#include "Camera/V4l2CameraDriver.h"
#include "Devices/Camera/WQCamera.h"
#include "Devices/Camera/processing/BmpWriter.h"
#include "Devices/Camera/processing/BuiltInCalibration.h"
#include "Devices/Camera/processing/CameraCalibrator.h"
#include "Devices/Camera/processing/FrameConversion.h"
#include "Devices/Camera/processing/ImageFileWriter.h"
#include "Devices/Camera/processing/UniversalHeader.h"

namespace YqTool {

const char* const kCameraUsage =
    "camera shot --sensor 0|1 --mode 0..4|zoom --out FILE.jpg|.bmp | camera registers | "
    "camera header --out FILE | camera calibration show|reset [--data FOLDER] | "
    "camera target --out FILE.png|.jpg|.bmp [--distance MM] [--drop N] [--tilt DEG] [--noise N] [--stray 1] | "
    "camera calibrate --image FILE|--fake target [--distance MM] [--sensor 0|1] [--data FOLDER] | "
    "camera pose --scenario FILE --seconds N   (shot and registers with --fake bars|stall|DIR or --v4l2 NODE [--v4l2-second NODE])";

namespace {

constexpr int kBadArguments = 2;

// --name value pairs after the command word; false on a stray word or a missing value.
bool ParseOptions(const Arguments& args, std::map<std::string, std::string>& options) {
  // Element 0 is taken for the command word and is not looked at, which is why RunCameraGroup
  // drops a word before it parses the calibration commands.
  for (std::size_t i = 1; i < args.size(); i += 2) {
    if (args[i].rfind("--", 0) != 0 || i + 1 >= args.size()) return false;
    options[args[i].substr(2)] = args[i + 1];
  }
  return true;
}

// The fallback stands in for an option that is absent; one given as an empty text comes back
// empty.
std::string Option(const std::map<std::string, std::string>& options, const std::string& name,
                   const std::string& fallback = {}) {
  const auto it = options.find(name);
  return it == options.end() ? fallback : it->second;
}

// A --v4l2 node wins over --fake, and without either the fake serves its bars. *fake is written
// only for the fake driver, so the caller's null pointer tells the registers command that there is
// no write log. Null is returned, with the reason in err, when the pictures of a folder cannot be
// served.
std::unique_ptr<CameraDriver::ICameraDriver> MakeDriver(const std::map<std::string, std::string>& options,
                                                        std::ostream& err, CameraDriver::FakeCameraDriver** fake) {
  const std::string node = Option(options, "v4l2");
  if (!node.empty()) return std::make_unique<CameraDriver::V4l2CameraDriver>(node, Option(options, "v4l2-second"));
  const std::string kind = Option(options, "fake", "bars");
  auto driver = std::make_unique<CameraDriver::FakeCameraDriver>();
  if (kind == "stall") {
    CameraDriver::FakeCameraDriver::Faults faults;
    faults.stalled = true;
    driver->SetFaults(faults);
  } else if (kind != "bars" && !driver->ServePictures(kind)) {
    err << "camera: --fake takes bars, stall or a folder of JPEG/PNG pictures\n";
    return nullptr;
  }
  *fake = driver.get();
  return driver;
}

// Gives the camera a real sleep, so its waits take their full time in the tool.
CameraHost ToolHost() {
  CameraHost host;
  host.sleep = [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); };
  return host;
}

// The size test must come first: with a shorter text the unsigned subtraction would wrap round.
// Case counts, so "a.JPG" does not end with ".jpg".
bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Needs a camera that is initialized and started. All options are checked before the grab, so a
// wrong file name costs no frame; the checks also leave sensor and a numeric mode as one digit,
// which the subtractions of '0' below rely on.
int Shot(WQCamera& camera, const std::map<std::string, std::string>& options, std::ostream& out,
         std::ostream& err) {
  const std::string sensor = Option(options, "sensor", "0"), mode = Option(options, "mode", "2");
  const std::string path = Option(options, "out");
  if ((sensor != "0" && sensor != "1") || path.empty() ||
      !(mode == "zoom" || (mode.size() == 1 && mode[0] >= '0' && mode[0] <= '4')) ||
      !(EndsWith(path, ".jpg") || EndsWith(path, ".bmp"))) {
    err << "camera shot: --sensor 0|1 --mode 0..4|zoom --out FILE.jpg|.bmp\n";
    return kBadArguments;
  }
  CameraSnapshot frame;
  bool grabbed = false;
  if (mode == "zoom") {
    // The grabs in a mode know the photo sizes only: the zoom window is set first.
    CameraModeRequest zoom;
    // Only the zoom flag is asked for; the mode number stays the one the camera is in.
    zoom.mode = camera.GetMode().mode;
    zoom.zoom = true;
    grabbed = camera.SetMode(zoom) && camera.GrabFrameFromSensor(frame, sensor[0] - '0');
  } else {
    CameraModeRequest request;
    request.mode = mode[0] - '0';
    grabbed = camera.GrabFrameFromSensorInMode(frame, sensor[0] - '0', request);
  }
  if (!grabbed) {
    err << "camera shot: no frame from sensor " << sensor << "\n";
    return 1;
  }
  bool saved = false;
  // A BMP is written from the frame itself; a JPEG needs the frame converted to an image first,
  // and nothing is saved when that conversion gives null.
  if (EndsWith(path, ".bmp")) {
    saved = SaveFrameBmp(path, frame);
  } else {
    CameraImage image;
    saved = FrameToImage(frame, false, &image) != nullptr &&
            SaveImageFile(path, image, ImageFileWriterSettings::kJpegFormat, false);
  }
  if (!saved) {
    err << "camera shot: " << path << " could not be written\n";
    return 1;
  }
  out << path << "\t" << (frame.right - frame.left) << " x " << (frame.bottom - frame.top) << "\n";
  return 0;
}

int Header(const std::map<std::string, std::string>& options, std::ostream& err) {
  const std::string path = Option(options, "out");
  if (path.empty()) {
    err << "camera header: --out FILE\n";
    return kBadArguments;
  }
  using namespace BuiltInCalibration;
  CameraClbGrid2f grids[2];
  // The four nodes one step inside the border, as column and row, going round the grid. Their
  // order must be that of kCorners[c], since k indexes both. A grid of 10 x 8 would give (1,1),
  // (8,1), (8,6), (1,6).
  const int at[4][2] = {{1, 1}, {kGridW - 2, 1}, {kGridW - 2, kGridH - 2}, {1, kGridH - 2}};
  for (int c = 0; c < 2; ++c) {
    // Nodes other than the four corners keep the value 1 in both of their points.
    grids[c].assign(kGridW, std::vector<CameraClbPoint2f>(kGridH, {{1, 1}, {1, 1}}));
    for (int k = 0; k < 4; ++k) {
      const Corner& n = kCorners[c][k];
      grids[c][at[k][0]][at[k][1]] = {{n.screenX, n.screenY}, {n.realX, n.realY}};
    }
  }
  std::FILE* file = std::fopen(path.c_str(), "wb");
  const std::string text = UniversalHeader::Text(grids[0], grids[1]);
  // A file that did not open gives false here without touching the null pointer, as && stops at
  // the first false.
  const bool ok = file != nullptr && std::fwrite(text.data(), 1, text.size(), file) == text.size();
  // fwrite may leave data in the buffer, so a full disk can show only at the closing; its result
  // therefore counts as well.
  if (file != nullptr && std::fclose(file) != 0) return 1;
  if (!ok) {
    err << "camera header: " << path << " could not be written\n";
    return 1;
  }
  return 0;
}

// The number can be one the enumeration does not know, so the default answers with a name instead
// of failing. QualityName does the same.
const char* TypeName(std::int32_t type) {
  switch (type) {
    case kClbTypeUniversal: return "UNIVERSAL";
    case kClbTypeUser: return "USER";
    case kClbTypeFactory: return "FACTORY";
    default: return "UNKNOWN";
  }
}

const char* QualityName(std::int32_t quality) {
  switch (quality) {
    case kClbQualityNone: return "NONE";
    case kClbQualityBad: return "BAD";
    case kClbQualityDoubtful: return "DOUBTFUL";
    case kClbQualityGood: return "GOOD";
    default: return "UNKNOWN";
  }
}

// show: what the file gave and the calibration in use; reset: the built-in one, stored.
int Calibration(const Arguments& args, const std::map<std::string, std::string>& options, std::ostream& out,
                std::ostream& err) {
  // args is the whole command line of the group here, so args[1] is the word after "calibration".
  if (args.size() < 2 || (args[1] != "show" && args[1] != "reset")) {
    err << "camera calibration show|reset [--data FOLDER]\n";
    return kBadArguments;
  }
  CameraCalibrator calibrator(Option(options, "data"));
  if (args[1] == "reset") {
    calibrator.LoadUniversal();
    if (!calibrator.SaveCalibration()) {
      err << "camera calibration: " << calibrator.FilePath() << " could not be written\n";
      return 1;
    }
    out << calibrator.FilePath() << "\treset\n";
    return 0;
  }
  // Asked apart from LoadFile, because its false alone does not tell a missing file from one that
  // was refused.
  const bool present = std::filesystem::exists(calibrator.FilePath());
  const bool loaded = calibrator.LoadFile(calibrator.FilePath());
  out << "file\t" << calibrator.FilePath() << "\t" << (loaded ? "loaded" : present ? "refused" : "missing") << "\n";
  // Called after the file's own result is printed, so that line tells what LoadFile answered and
  // the lines below tell which calibration is in use.
  calibrator.EnsureLoaded();
  const CameraCalibration& c = calibrator.Calibration();
  out << "type\t" << TypeName(c.clbType) << "\ngrid\t" << c.gridW << " x " << c.gridH << "\n";
  for (int camera = 0; camera < 2; ++camera) {
    out << "camera " << camera << "\t" << QualityName(c.quality[camera]);
    // Taken from the calibration's own grid size, not from the built-in constants, in the same
    // round as in Header.
    const int at[4][2] = {{1, 1}, {c.gridW - 2, 1}, {c.gridW - 2, c.gridH - 2}, {1, c.gridH - 2}};
    for (const auto& n : at) {
      const CameraClbPoint2f& p = c.grid2f[camera][n[0]][n[1]];
      out << "\t" << p.screenPoint.x << "," << p.screenPoint.y << " " << p.realVector.x << "," << p.realVector.y;
    }
    out << "\n";
  }
  return 0;
}

}  // namespace

int RunCameraGroup(const Arguments& args, std::ostream& out, std::ostream& err) {
  std::map<std::string, std::string> options;
  if (!args.empty() && args[0] == "calibration") {
    // Calibration has two words before its options. From {"calibration", "show", "--data", "d"}
    // rest becomes {"show", "--data", "d"}, and ParseOptions skips "show". With "calibration"
    // alone rest is empty and parses, and Calibration itself complains of the missing word.
    const Arguments rest(args.begin() + std::min<std::size_t>(1, args.size()), args.end());
    if (!ParseOptions(rest, options)) {
      err << "usage: yq-tool " << kCameraUsage << "\n";
      return kBadArguments;
    }
    return Calibration(args, options, out, err);
  }
  if (args.empty() || !ParseOptions(args, options)) {
    err << "usage: yq-tool " << kCameraUsage << "\n";
    return kBadArguments;
  }
  const std::string& command = args[0];
  if (command == "header") return Header(options, err);
  if (command == "target") return RunCameraTarget(options, out, err);
  if (command == "calibrate") return RunCameraCalibrate(options, out, err);
  if (command == "pose") return RunCameraPose(options, out, err);
  // An unknown command is refused here, before a driver is made or a sensor started.
  if (command != "shot" && command != "registers") {
    err << "usage: yq-tool " << kCameraUsage << "\n";
    return kBadArguments;
  }
  CameraDriver::FakeCameraDriver* fake = nullptr;
  std::unique_ptr<CameraDriver::ICameraDriver> driver = MakeDriver(options, err, &fake);
  if (!driver) return kBadArguments;
  // The move passes on the ownership and leaves the driver where it is, so fake still points to it
  // while the camera holds it.
  WQCamera camera(std::move(driver), ToolHost());
  if (!camera.Initialize(0)) {
    err << "camera: the sensors did not start\n";
    return 1;
  }
  // Answered before Start, so the log holds the writes up to the end of Initialize and none from
  // the stream's start.
  if (command == "registers") {
    if (fake == nullptr) {
      err << "camera registers: the write log is the test double's (--fake)\n";
      return kBadArguments;
    }
    for (std::uint32_t entry : fake->WriteLog()) {
      // Eight hex digits, the newline and the terminator take 10 of the 16 characters.
      char line[16];
      std::snprintf(line, sizeof line, "%08X\n", entry);
      out << line;
    }
    return 0;
  }
  // The stream must run before Shot asks for a frame.
  if (!camera.Start()) {
    err << "camera: the stream did not start\n";
    return 1;
  }
  return Shot(camera, options, out, err);
}

}  // namespace YqTool
