/*
 * Simulates a two-sensor camera in memory. Register writes land in a byte array, four of those
 * registers give the output size, and Grab draws a frame of that size from loaded pictures or from
 * a test pattern. Selecting a sensor decides which picture later frames show, and the fault
 * settings make single steps fail, stall or lag. Methods take the mutex themselves; the Locked
 * helpers and Fill expect it to be held already, as it can't be locked twice by one thread.
 */
#include "Camera/FakeCameraDriver.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>

#include "GuiKit/Images/CxImage.h"

namespace CameraDriver {
namespace {

// One byte for each 16-bit address, so an address masked to 16 bits always lies inside the array.
constexpr std::size_t kRegisterCount = 0x10000;
constexpr std::uint16_t kWidthHigh = 0x3088;
constexpr std::uint16_t kWidthLow = 0x3089;
constexpr std::uint16_t kHeightHigh = 0x308A;
constexpr std::uint16_t kHeightLow = 0x308B;

struct Yuv {
  std::uint8_t y, u, v;
};

// Full-intensity bars in limited-range BT.601: white, yellow, cyan, green, magenta, red, blue, black.
constexpr Yuv kBars[8] = {{235, 128, 128}, {210, 16, 146}, {170, 166, 16}, {145, 54, 34},
                          {106, 202, 222}, {81, 90, 240},  {41, 240, 110}, {16, 128, 128}};

}  // namespace

FakeCameraDriver::FakeCameraDriver() : registers_(kRegisterCount, 0) {
  // Until a mode list runs the sensor puts out its photo size.
  registers_[kWidthHigh] = 0x04;
  registers_[kWidthLow] = 0x00;
  registers_[kHeightHigh] = 0x03;
  registers_[kHeightLow] = 0x00;
}

void FakeCameraDriver::SetFaults(const Faults& faults) {
  std::lock_guard<std::mutex> lock(mutex_);
  faults_ = faults;
  // The count restarts, so failSelectsFrom counts from the moment the faults are set.
  selects_ = 0;
}

void FakeCameraDriver::SetPattern(Pattern pattern) {
  std::lock_guard<std::mutex> lock(mutex_);
  pattern_ = pattern;
}

bool FakeCameraDriver::InitSensor() {
  std::lock_guard<std::mutex> lock(mutex_);
  return !faults_.failInit;
}

bool FakeCameraDriver::Start(std::uint32_t flag) {
  std::lock_guard<std::mutex> lock(mutex_);
  streaming_ = true;
  startFlag_ = flag;
  return true;
}

bool FakeCameraDriver::Stop() {
  std::lock_guard<std::mutex> lock(mutex_);
  streaming_ = false;
  return true;
}

bool FakeCameraDriver::SelectSensor(std::uint32_t value) {
  std::lock_guard<std::mutex> lock(mutex_);
  // With failSelectsFrom 2 the first two calls pass and the third and later ones fail; a negative
  // value turns this off. A failed call leaves the selection as it was.
  if (faults_.failSelectsFrom >= 0 && selects_++ >= faults_.failSelectsFrom) return false;
  // Only a real change of sensor brings old frames; choosing the same one again leaves the count
  // alone.
  if (value != selected_) pendingOld_ = faults_.oldSensorFrames;
  selected_ = value;
  return true;
}

bool FakeCameraDriver::Grab(std::uint8_t* buffer, std::size_t size, GrabReport& report) {
  std::lock_guard<std::mutex> lock(mutex_);
  // A stalled camera still answers, but with the same frame number and sensor as before.
  if (!faults_.stalled) {
    ++frameNumber_;
    // With two old frames pending, the next two grabs still show the former sensor and the third
    // the new one.
    if (pendingOld_ > 0) {
      --pendingOld_;
    } else {
      frameSensor_ = selected_ != 0 ? 1 : 0;
    }
  }
  const int width = OutputWidthLocked();
  const int height = OutputHeightLocked();
  // Two bytes a pixel: 1024 by 768 gives 1572864 bytes.
  const std::size_t produced = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 2;
  report.frameNumber = frameNumber_;
  report.sensorIndex = frameSensor_;
  // The oversize fault reports one byte more than the caller's buffer holds; what is drawn does
  // not change.
  report.bytes = faults_.oversize ? size + 1 : produced;
  // A frame that does not fit is not drawn, yet the report is filled and the call succeeds, so
  // callers must compare report.bytes with their size.
  if (buffer != nullptr && produced <= size) Fill(buffer, width, height);
  return true;
}

bool FakeCameraDriver::SetWindow(const WindowBlock& window) {
  std::lock_guard<std::mutex> lock(mutex_);
  window_ = window;
  ++windowSends_;
  return true;
}

bool FakeCameraDriver::ReadRegister(std::uint32_t entry, std::uint8_t& value) {
  std::lock_guard<std::mutex> lock(mutex_);
  value = registers_[entry & 0xFFFFu];
  return true;
}

bool FakeCameraDriver::WriteRegister(std::uint32_t entry) {
  std::lock_guard<std::mutex> lock(mutex_);
  // A refused write reaches neither the log nor the registers.
  if (faults_.failWrites) return false;
  writeLog_.push_back(entry);
  // The low 16 bits are the address and the next 8 the value: 0x00043088 writes 0x04 to 0x3088.
  // The log keeps the whole entry.
  registers_[entry & 0xFFFFu] = static_cast<std::uint8_t>((entry >> 16) & 0xFFu);
  return true;
}

std::vector<std::uint32_t> FakeCameraDriver::WriteLog() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return writeLog_;
}

void FakeCameraDriver::ClearWriteLog() {
  std::lock_guard<std::mutex> lock(mutex_);
  writeLog_.clear();
}

std::uint8_t FakeCameraDriver::Register(std::uint16_t address) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return registers_[address];
}

WindowBlock FakeCameraDriver::LastWindow() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return window_;
}

int FakeCameraDriver::WindowSends() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return windowSends_;
}

bool FakeCameraDriver::IsStreaming() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return streaming_;
}

std::uint32_t FakeCameraDriver::SelectedSensor() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return selected_;
}

std::uint32_t FakeCameraDriver::StartFlag() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return startFlag_;
}

int FakeCameraDriver::OutputWidth() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return OutputWidthLocked();
}

int FakeCameraDriver::OutputHeight() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return OutputHeightLocked();
}

int FakeCameraDriver::OutputWidthLocked() const {
  // High byte first: 0x02 and 0x80 give 640.
  return (registers_[kWidthHigh] << 8) | registers_[kWidthLow];
}

int FakeCameraDriver::OutputHeightLocked() const {
  return (registers_[kHeightHigh] << 8) | registers_[kHeightLow];
}

namespace {

bool IsPicture(const std::filesystem::path& path) {
  std::string ext = path.extension().string();
  // Lower case lets ".JPG" count as well. The unsigned char matters because tolower is undefined
  // for negative values.
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext == ".jpg" || ext == ".jpeg" || ext == ".png";
}

// Adding 0.5 makes the cast round instead of cut; the clamp keeps the value within a byte.
std::uint8_t Clamp(double v) { return static_cast<std::uint8_t>(std::clamp(v + 0.5, 0.0, 255.0)); }

// Limited-range BT.601 from 8-bit RGB.
Yuv ToYuv(const std::uint8_t* rgb) {
  const double r = rgb[0], g = rgb[1], b = rgb[2];
  // White as a check: the three weights add up to 219, so Y is 16 + 219 = 235, while the weights
  // of U and V cancel out to 128. That is the first entry of kBars.
  return {Clamp(16 + (65.481 * r + 128.553 * g + 24.966 * b) / 255),
          Clamp(128 + (-37.797 * r - 74.203 * g + 112.0 * b) / 255),
          Clamp(128 + (112.0 * r - 93.786 * g - 18.214 * b) / 255)};
}

}  // namespace

// Files are read and decoded without the lock, so grabs can go on meanwhile. False means no
// picture could be loaded, and the pictures served so far stay.
bool FakeCameraDriver::ServePictures(const std::string& folder) {
  namespace fs = std::filesystem;
  std::error_code error;
  std::vector<fs::path> files;
  // The error code forms don't throw: a folder that can't be read ends the loop.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (it->is_regular_file(error) && IsPicture(it->path())) files.push_back(it->path());
  }
  // A directory lists its files in no fixed order; sorting makes the choice of the fallback
  // repeatable.
  std::sort(files.begin(), files.end());
  std::array<Picture, 2> loaded;
  const auto load = [](const fs::path& path, Picture& out) {
    CxImage image;
    if (!image.Load(path.string())) return false;
    std::uint8_t* rgba = nullptr;
    std::int32_t size = 0;
    if (!image.Encode2RGBA(rgba, size) || rgba == nullptr) return false;
    out.width = image.GetWidth();
    out.height = image.GetHeight();
    // The pixels are copied, so the buffer from CxImage can be given back at once.
    out.rgba.assign(rgba, rgba + size);
    CxImage::FreeMemory(rgba);
    // Fill indexes four bytes for each pixel without further checks, so a shorter buffer is
    // refused here.
    return out.width > 0 && out.height > 0 && out.rgba.size() >= std::size_t{out.width} * out.height * 4;
  };
  Picture fallback;
  bool haveFallback = false;
  // The first file in order that decodes becomes the fallback; files that fail are passed over.
  for (const fs::path& file : files) {
    if (load(file, fallback)) {
      haveFallback = true;
      break;
    }
  }
  if (!haveFallback) return false;
  // With "a.jpg" and "sensor0.png", sensor 0 shows its own file and sensor 1 shows "a.jpg".
  for (int sensor = 0; sensor < 2; ++sensor) {
    const std::string stem = "sensor" + std::to_string(sensor);
    bool own = false;
    for (const fs::path& file : files) {
      if (file.stem().string() == stem && load(file, loaded[sensor])) {
        own = true;
        break;
      }
    }
    if (!own) loaded[sensor] = fallback;
  }
  // The lock covers only the exchange, so a grab sees either both old pictures or both new ones.
  std::lock_guard<std::mutex> lock(mutex_);
  pictures_ = std::move(loaded);
  return true;
}

// Writes rows of Y U Y V: two pixels share one U and one V in four bytes. The caller holds the
// mutex and has checked that width * height * 2 bytes fit.
void FakeCameraDriver::Fill(std::uint8_t* buffer, int width, int height) const {
  const Picture& picture = pictures_[frameSensor_ == 1 ? 1 : 0];
  if (picture.width > 0 && width > 0) {
    for (int row = 0; row < height; ++row) {
      std::uint8_t* out = buffer + static_cast<std::size_t>(row) * static_cast<std::size_t>(width) * 2;
      // Nearest-pixel scaling: row 100 of 768 reads row 50 of a picture 384 high.
      const std::size_t sy = static_cast<std::size_t>(row) * picture.height / static_cast<std::size_t>(height);
      for (int x = 0; x < width; x += 2) {
        const auto at = [&](int px) {
          // With an odd width the last pair has no second pixel; the last column is then taken
          // twice.
          const std::size_t sx = static_cast<std::size_t>(std::min(px, width - 1)) * picture.width / static_cast<std::size_t>(width);
          return ToYuv(picture.rgba.data() + (sy * picture.width + sx) * 4);
        };
        const Yuv a = at(x), b = at(x + 1);
        out[2 * x] = a.y;
        // The shared colour is the rounded mean of both pixels: 16 and 21 give 19.
        out[2 * x + 1] = static_cast<std::uint8_t>((a.u + b.u + 1) / 2);
        // The last pixel of an odd row has room for Y and U only; writing more would run into the
        // next row.
        if (x + 1 < width) {
          out[2 * x + 2] = b.y;
          out[2 * x + 3] = static_cast<std::uint8_t>((a.v + b.v + 1) / 2);
        }
      }
    }
    return;
  }
  for (int row = 0; row < height; ++row) {
    std::uint8_t* out = buffer + static_cast<std::size_t>(row) * static_cast<std::size_t>(width) * 2;
    for (int x = 0; x < width; x += 2) {
      // Eight equal bars: at width 1024, x = 300 gives 2400 / 1024 = 2, the cyan bar. The flat
      // pattern is white all over.
      const Yuv c = pattern_ == Pattern::Flat ? kBars[0] : kBars[std::min(7, x * 8 / std::max(1, width))];
      out[2 * x] = c.y;
      out[2 * x + 1] = c.u;
      if (x + 1 < width) {
        out[2 * x + 2] = c.y;
        out[2 * x + 3] = c.v;
      }
    }
  }
}

}  // namespace CameraDriver
