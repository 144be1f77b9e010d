#pragma once
// Writes the images of a load list into the GNSS board by talking to its boot loader: capture,
// hardware id and loader version, the hardware check, RAM images with their rolling checksum,
// flash images through the RAM loader and the block protocol, then the wait for the rebooted
// firmware. It runs on its own worker thread ("FirmwareLoader", registered with the thread
// statistics and guarded like every worker); the owner starts it and joins it.

#include "ReceiverServices/Firmware/FirmwareArchive.h"
#include "ReceiverServices/Firmware/FirmwareLine.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Util {
class Thread;
}

namespace Firmware {

class FirmwareLoader {
 public:
  FirmwareLoader(IFirmwareLine& line, IFirmwareClock& clock, const FirmwareArchive& archive, int boardRevision);
  // Requests the abort, purges and closes the line, then deletes the thread object.
  ~FirmwareLoader();
  FirmwareLoader(const FirmwareLoader&) = delete;
  FirmwareLoader& operator=(const FirmwareLoader&) = delete;

  void SetLog(LogSink log) { log_ = std::move(log); }
  // The device's beep; nothing when unset.
  void SetBeep(std::function<void()> beep) { beep_ = std::move(beep); }

  // Starts the thread and returns once it runs.
  void Start();
  // Joins the thread; the outcome of the run.
  bool Wait();
  void Abort() { aborted_ = true; }

  // The whole sequence on the caller's thread: true when every image was loaded and the board
  // came back (an empty or unusable load list is a failure).
  bool Run();
  const std::string& ErrorText() const { return error_; }

 private:
  void Note(const std::string& text) { log_(text); }
  void Title(const std::string& text) { log_("title: " + text); }
  // The number in its shortest form: whole percents of a RAM load print as "40", the fraction a
  // flash load has passed as "51.2".
  void Progress(double percent);
  bool Aborted() const { return aborted_.load(); }
  void Fail(const std::string& text);

  bool WriteByte(std::uint8_t value);
  bool ReadByte(std::uint8_t& value, int timeoutMs);
  void BootCapture();
  void CheckVersions(int fileRamId, int fileFlashId);
  void LoadRamStep(const FirmwareImage& image, const std::string& name);
  bool LoadRam(const FirmwareImage& image, const std::string& name);
  void LoadFlashStep(const FirmwareImage& image, int loaderVersion);
  int FlashFile(const FirmwareImage& image, int loaderVersion);
  void WaitReboot();

  IFirmwareLine& line_;
  IFirmwareClock& clock_;
  const FirmwareArchive& archive_;
  int boardRevision_;
  LogSink log_;
  std::function<void()> beep_;
  std::atomic<bool> aborted_{false};
  std::unique_ptr<Util::Thread> thread_;
  std::atomic<bool> result_{false};
  bool ok_ = true;
  std::string error_;
};

}  // namespace Firmware
