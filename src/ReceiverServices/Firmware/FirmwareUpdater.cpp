#include "ReceiverServices/Firmware/FirmwareUpdater.h"

#include <algorithm>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

namespace Firmware {

namespace {
constexpr int kReadChunk = 4096;
constexpr int kReadPollMs = 100;

// The line as the after hook sees it: what the board sent behind the transfer's end came in
// with the transfer's last reads, and is read first.
class KeptBytesLine final : public IFirmwareLine {
 public:
  KeptBytesLine(IFirmwareLine& line, std::string kept) : line_(line), kept_(std::move(kept)) {}
  int Write(const void* data, int count, int timeoutMs) override { return line_.Write(data, count, timeoutMs); }
  int Read(void* buffer, int count, int timeoutMs) override {
    if (kept_.empty() || count <= 0) return line_.Read(buffer, count, timeoutMs);
    return TakeKept(buffer, count);
  }
  int ReadWithGap(void* buffer, int count, int totalMs, int gapMs) override {
    if (kept_.empty() || count <= 0) return line_.ReadWithGap(buffer, count, totalMs, gapMs);
    return TakeKept(buffer, count);
  }
  bool Purge(unsigned flags) override {
    if ((flags & kClearReceive) != 0) kept_.clear();
    return line_.Purge(flags);
  }
  bool IsOpen() const override { return line_.IsOpen(); }
  void Close() override { line_.Close(); }
  bool ReapplyBaudRate() override { return line_.ReapplyBaudRate(); }
  bool IsFileSystemInitialized() override { return line_.IsFileSystemInitialized(); }

 private:
  int TakeKept(void* buffer, int count) {
    const std::size_t n = std::min(kept_.size(), static_cast<std::size_t>(count));
    std::copy_n(kept_.begin(), n, static_cast<char*>(buffer));
    kept_.erase(0, n);
    return static_cast<int>(n);
  }

  IFirmwareLine& line_;
  std::string kept_;
};
}  // namespace

FirmwareUpdater::FirmwareUpdater(IFirmwareClock& clock) : clock_(clock) { SetLog(ProgramLogSink()); }

bool FirmwareUpdater::ReadPort(IFirmwareLine& line, std::string& bytes, int ms) {
  constexpr int kReadLimit = 10240;
  clock_.SleepMs(ms);
  std::vector<char> buffer(kReadLimit);
  const int got = line.ReadWithGap(buffer.data(), kReadLimit, ms, ms);
  if (got <= 0) return false;
  bytes.append(buffer.data(), static_cast<std::size_t>(got));
  return true;
}

void FirmwareUpdater::SetLog(LogSink log) {
  if (!log) {
    log_ = [](const std::string&) {};
  } else {
    auto turn = std::make_shared<std::mutex>();
    log_ = [turn, log = std::move(log)](const std::string& text) {
      std::lock_guard<std::mutex> hold(*turn);
      log(text);
    };
  }
  SetProtocolLog(log_);
}

bool FirmwareUpdater::BeforeInstallFirmware(IFirmwareLine&) {
  log_("FirmwareUpdater::BeforeInstallFirmware - called.");
  return true;
}

bool FirmwareUpdater::AfterInstallFirmware(IFirmwareLine&) {
  log_("FirmwareUpdater::AfterInstallFirmware - called.");
  return true;
}

bool FirmwareUpdater::SendCommandAndReadAnswer(IFirmwareLine& line, const std::string& command, const std::string& expected,
                                               int timeoutMs) {
  if (!line.IsOpen()) {
    log_("FirmwareUpdater::SendCommandAndReadAnswer - the com port is not connected.");
    return false;
  }
  if (expected.empty()) {
    log_("FirmwareUpdater::SendCommandAndReadAnswer - the response argument is null.");
    return false;
  }
  if (line.Write(command.data(), static_cast<int>(command.size()), -1) != static_cast<int>(command.size())) {
    log_("FirmwareUpdater::SendCommandAndReadAnswer - error occurred after WriteData.");
    return false;
  }
  std::string answer;
  std::vector<char> buffer(10240);
  for (int i = 0; i < timeoutMs / 100 + 1; ++i) {
    clock_.SleepMs(100);
    const int n = line.Read(buffer.data(), static_cast<int>(buffer.size()), 100);
    if (n > 0) answer.append(buffer.data(), static_cast<std::size_t>(n));
    // What came with the answer goes with it: a board repeats its start character until the
    // transfer answers it.
    if (answer.find(expected) != std::string::npos) return true;
  }
  log_("FirmwareUpdater::SendCommandAndReadAnswer - received wrong answer - " + answer);
  return false;
}

bool FirmwareUpdater::InstallFirmware(IFirmwareLine& line, const std::string& filePath) {
  log_("FirmwareUpdater::InstallFirmware - Started.");
  stop_ = false;
  progress_ = 0;
  std::error_code ignored;
  if (!std::filesystem::exists(filePath, ignored)) {
    log_("FirmwareUpdater::InstallFirmware - firmware file doesn't exist.");
    return false;
  }
  std::ifstream file;
  if (std::filesystem::is_regular_file(filePath, ignored)) file.open(filePath, std::ios::binary | std::ios::ate);
  if (!file.is_open()) {
    log_("FirmwareUpdater::InstallFirmware - Unable to open firmware file.");
    return false;
  }
  const std::streamoff size = file.tellg();
  file.seekg(0);
  BeforeInstallFirmware(line);
  if (!line.IsOpen()) {
    log_("FirmwareUpdater::InstallFirmware - The com port is not connected.");
    return false;
  }

  // The upload thread waits at a gate until the board has answered the start command, and the
  // reading below begins only once the transfer state exists, so no start character is lost.
  std::mutex gateMutex;
  std::condition_variable gateChanged;
  bool gateOpen = false;
  bool gateCancelled = false;
  bool transferStarted = false;
  std::optional<bool> uploadResult;
  std::atomic<bool> uploadDone{false};

  const auto uploadRoutine = [&] {
    {
      std::unique_lock<std::mutex> lock(gateMutex);
      gateChanged.wait(lock, [&] { return gateOpen || gateCancelled; });
      if (gateCancelled) return;
    }
    log_("FirmwareUpdater::DownloadThreadFunction - Started.");
    progress_ = 0;
    const bool started = TxStartTransfer(line);
    {
      std::lock_guard<std::mutex> lock(gateMutex);
      transferStarted = true;
    }
    gateChanged.notify_all();
    bool good = started;
    if (!started) {
      log_("FirmwareUpdater::UploadThreadRoutine - Unable To TxStartTransfer().");
    } else {
      log_("FirmwareUpdater::UploadThreadRoutine - Started to send data.");
      std::vector<std::uint8_t> block(kBlockSize);
      std::streamoff sent = 0;
      while (good && !stop_ && sent < size) {
        std::fill(block.begin(), block.end(), padByte_);
        file.read(reinterpret_cast<char*>(block.data()), kBlockSize);
        const std::streamoff got = file.gcount();
        if (got <= 0) break;
        if (!TxSetNextBuffer(block.data(), packetTimeoutMs_)) {
          log_("FirmwareUpdater::UploadThreadRoutine - Unable To TxSetNextBuffer().");
          good = false;
          break;
        }
        // The share of the file sent before this packet.
        progress_ = static_cast<int>(sent * 100 / size);
        sent += got;
      }
      if (!TxFinishTransfer(packetTimeoutMs_)) {
        log_("FirmwareUpdater::UploadThreadRoutine - ERROR: Uploading firmware.");
        good = false;
      }
    }
    log_("FirmwareUpdater::UploadThreadRoutine - Firmware upload routine finished.");
    {
      std::lock_guard<std::mutex> lock(gateMutex);
      uploadResult = good;
    }
    uploadDone = true;
  };
  // The system may refuse a thread (its limit reached): that ends this upload, not the caller.
  std::thread upload;
  try {
    upload = std::thread(uploadRoutine);
  } catch (const std::system_error&) {
    log_("FirmwareUpdater::InstallFirmware - Unable to create image upload com thread.");
    return false;
  }

  const auto cleanUp = [&] {
    {
      std::lock_guard<std::mutex> lock(gateMutex);
      gateCancelled = true;
    }
    gateChanged.notify_all();
    stop_ = true;
    StopTransfer();
    upload.join();
    stop_ = false;
  };

  const char dummyEnd = '\r';
  if (line.Write(&dummyEnd, 1, -1) != 1) {
    log_("FirmwareUpdater::InstallFirmware - Unable to write to com port dummy end line.");
    cleanUp();
    return false;
  }
  clock_.SleepMs(1000);
  if (!SendCommandAndReadAnswer(line, startCommand_, startAnswer_, 2000)) {
    cleanUp();
    log_("FirmwareUpdater::InstallFirmware - Wrong or no answer has received after xmodem start command.");
    return false;
  }
  clock_.SleepMs(1000);
  {
    std::unique_lock<std::mutex> lock(gateMutex);
    gateOpen = true;
    gateChanged.notify_all();
    gateChanged.wait(lock, [&] { return transferStarted || uploadResult.has_value(); });
  }
  // Every byte read is either the transfer's or kept for the after hook, and the reading stops
  // at the transfer's own end, so nothing the board sends next is read here and dropped.
  std::string kept;
  const auto hand = [&](const std::uint8_t* bytes, int count) {
    const int used = OnReceived(bytes, count);
    kept.append(reinterpret_cast<const char*>(bytes) + used, static_cast<std::size_t>(count - used));
  };
  std::vector<std::uint8_t> buffer(kReadChunk);
  while (!uploadDone && !HasTransferEnded()) {
    if (!line.IsOpen()) {
      log_("FirmwareUpdater::InstallFirmware - Unable to Read COM port.");
      cleanUp();
      return false;
    }
    const int n = line.Read(buffer.data(), kReadChunk, kReadPollMs);
    if (n > 0) hand(buffer.data(), n);
  }
  log_("FirmwareUpdater::InstallFirmware - The writer thread is in finished state.");
  upload.join();
  const bool good = uploadResult.value_or(false);
  KeptBytesLine afterLine(line, std::move(kept));
  if (AfterInstallFirmware(afterLine) && good) {
    log_("FirmwareUpdater::InstallFirmware - The firmware successfully uploaded.");
    return true;
  }
  return false;
}

}  // namespace Firmware
