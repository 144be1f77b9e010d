/*
 * Sends the images of an archive to the board over a byte line, on a thread that Start launches
 * and Wait joins. For each image with contents, Run captures the boot loader, checks hardware ids
 * and sends a RAM image; for a flash image that is the RAM loader, followed by the flash blocks.
 * Steps report trouble through Fail, which clears ok_ and keeps the first error_, and Run tests
 * ok_ and Aborted() before each step. After the last image it waits for the receiver to come back.
 */
#include "ReceiverServices/Firmware/FirmwareLoader.h"

#include "ReceiverServices/Firmware/FlashBlockSender.h"
#include "Utils/Threads/IRunnable.h"
#include "Utils/Threads/Thread.h"

#include <algorithm>
#include <sstream>
#include <vector>

namespace Firmware {

namespace {
constexpr std::uint8_t kCapture = 0x55;
// Has three roles: the answer to the capture burst, the byte CheckVersions skips before the
// hardware id, and the reply LoadRam reports as a checksum mismatch.
constexpr std::uint8_t kPresent = 0x15;
constexpr std::uint8_t kHandshake = 0x06;
constexpr std::uint8_t kImageAccepted = 0x1E;
constexpr std::int64_t kCaptureMs = 44999;
constexpr int kCaptureBurst = 1024;
constexpr int kRamChunk = 1024;
constexpr int kReplyFactor = 50;
constexpr const char* kAbortText = "Aborted by user";
}  // namespace

// line and clock are held by reference and must outlive the loader, whose destructor still purges
// and closes the line.
FirmwareLoader::FirmwareLoader(IFirmwareLine& line, IFirmwareClock& clock, const FirmwareArchive& archive, int boardRevision)
    : line_(line), clock_(clock), archive_(archive), boardRevision_(boardRevision), log_(ProgramLogSink()) {}

FirmwareLoader::~FirmwareLoader() {
  // The program lets the loader go only after its run ended (`Wait`). A run still going stops at
  // the flag or at the closed port, whose reads fail at once, within the bounded join of the
  // thread object's deletion. The receiver's controller opens the port afresh at its own rate
  // once the update is over.
  aborted_ = true;
  line_.Purge(kAbortPending);
  line_.Close();
  thread_.reset();
}

namespace {
// The thread's body: the loader's run, whose outcome Wait gives. The program waits for it before
// the loader goes (`Wait`); the destructor aborts a run still going.
class LoaderRun : public IRunnable {
 public:
  explicit LoaderRun(std::function<void()> run) : run_(std::move(run)) {}
  void Run() override { run_(); }

 private:
  std::function<void()> run_;
};
}  // namespace

void FirmwareLoader::Start() {
  if (thread_) return;
  // Cleared before the thread starts; done later, it could overwrite the outcome the run stores at
  // its end.
  result_ = false;
  thread_ = std::make_unique<Util::Thread>("FirmwareLoader",
                                           std::make_shared<LoaderRun>([this] { result_ = Run(); }));
  thread_->Start();
  thread_->WaitForStart(-1);
}

bool FirmwareLoader::Wait() {
  // The join comes first because the run writes result_ last; read earlier, it would still be the
  // false set by Start.
  if (thread_) thread_->Join(-1);
  return result_;
}

void FirmwareLoader::Progress(double percent) {
  std::ostringstream text;
  text << "percent: " << percent;
  log_(text.str());
}

// The first text wins, so a step can fail again on its way out without hiding the cause. After an
// abort the text is the abort's, whatever the step reports.
void FirmwareLoader::Fail(const std::string& text) {
  ok_ = false;
  if (error_.empty()) error_ = Aborted() ? kAbortText : text;
}

bool FirmwareLoader::WriteByte(std::uint8_t value) { return line_.Write(&value, 1, 0) == 1; }

// A time-out gives false as well, since Read returns 0 when nothing came.
bool FirmwareLoader::ReadByte(std::uint8_t& value, int timeoutMs) { return line_.Read(&value, 1, timeoutMs) == 1; }

bool FirmwareLoader::Run() {
  ok_ = true;
  error_.clear();
  Note("DoWork started");
  const std::vector<FirmwareImage>& files = archive_.m_files;
  if (files.empty()) {
    Note("Nothing to load");
    Note("FirmwareLoader::aborted()");
    error_ = "Nothing to load";
    return false;
  }
  for (const FirmwareImage& image : files) Note("m_files: " + image.path);
  // Looking at the front is enough for lists built with AddImage, which puts a RAM loader there.
  const bool haveRamLoader = files.front().isRamLoader;
  const bool anyFlash = std::any_of(files.begin(), files.end(), [](const FirmwareImage& i) { return i.isFlashImage; });
  // Past this check ramLoader is not null whenever the loop meets a flash image, so it is used
  // there without a test.
  if (anyFlash && !haveRamLoader) {
    error_ = ImageCaption("_0floader.ldr") + " is required but absent!";
    Note(error_);
    Note("FirmwareLoader::aborted()");
    return false;
  }
  Note("");
  Note("!bViaFileUpload");
  const FirmwareImage* ramLoader = haveRamLoader ? &files.front() : nullptr;
  bool first = true;
  std::size_t loaded = 0;
  // The RAM loader is not an image of its own here; a list that holds nothing else ends with "No
  // image loaded."
  for (std::size_t i = haveRamLoader ? 1 : 0; i < files.size(); ++i) {
    const FirmwareImage& image = files[i];
    Note("f: " + image.caption);
    if (!image.HasContents()) {
      Note(image.path + "is not loaded");
      continue;
    }
    Note("Loading " + image.caption + "...");
    if (!first) Title("");
    first = false;
    if (ok_ && !Aborted()) BootCapture();
    if (image.isFlashImage) {
      if (!ramLoader->HasContents()) Fail("Load RAM Loader for " + image.caption + " error.");
      if (ok_ && !Aborted()) CheckVersions(ramLoader->ramHardwareId, image.flashHardwareId);
      if (ok_ && !Aborted()) LoadRamStep(*ramLoader, "RAM Loader for " + image.caption);
      if (ok_ && !Aborted()) LoadFlashStep(image, ramLoader->loaderVersion);
    } else {
      // -2 says that there is no flash id to compare; CheckVersions then uses the board's own id,
      // which matches itself.
      if (ok_ && !Aborted()) CheckVersions(image.ramHardwareId, -2);
      if (ok_ && !Aborted()) LoadRamStep(image, image.caption);
    }
    // An abort seen between two steps has not gone through Fail, so its text is set here.
    if (Aborted() && error_.empty()) error_ = kAbortText;
    if (!ok_ || Aborted()) break;
    ++loaded;
  }
  Note("loading done.");
  // A list whose images were all unreadable loaded nothing: that is not an upgrade, and the
  // board, never captured, has no reboot to wait for.
  if (loaded == 0 && error_.empty()) error_ = "No image loaded.";
  if (!error_.empty()) {
    Note(error_);
  } else if (ok_ && line_.IsOpen()) {
    WaitReboot();
  }
  // Worked out only now because WaitReboot can still fail and change ok_ and error_.
  const bool success = ok_ && !Aborted() && error_.empty();
  if (!Aborted()) {
    if (success) {
      Note("FirmwareLoader::finished()");
      if (beep_) {
        beep_();
        clock_.SleepMs(100);
        beep_();
      }
    } else {
      Note("FirmwareLoader::aborted()");
    }
  }
  return success;
}

void FirmwareLoader::BootCapture() {
  Note("FirmwareLoader::S2_BootCapture");
  Title("Capturing...");
  Note("FirmwareLoader::BootConnect");
  bool captured = false;
  if (!Aborted()) {
    // Drops bytes left from earlier traffic, so that an old one is not taken for the board's
    // answer.
    line_.Purge(kClearBoth);
    const std::vector<std::uint8_t> burst(kCaptureBurst, kCapture);
    const std::int64_t start = clock_.NowMs();
    // Sends a burst and listens up to 50 ms for one byte, over and over. Another byte or a failed
    // write only leads to the next round; the time limit or an abort ends the loop.
    while (!Aborted() && clock_.NowMs() - start < kCaptureMs) {
      line_.Write(burst.data(), kCaptureBurst, 200);
      std::uint8_t reply = 0;
      if (ReadByte(reply, 50) && reply == kPresent) {
        captured = true;
        break;
      }
    }
    if (captured) {
      // Discards burst bytes still waiting to go out, which would otherwise run ahead of the
      // handshake.
      line_.Purge(kClearTransmit);
      clock_.SleepMs(200);
    }
  }
  if (!captured) {
    Fail("Boot connection error.");
    return;
  }
  Title("Captured!");
  bool shaken = true;
  for (int i = 0; i < 4 && shaken; ++i) {
    shaken = WriteByte(kHandshake);
    clock_.SleepMs(10);
  }
  // Three bytes must arrive, but their values do not matter.
  for (int i = 0; i < 3 && shaken; ++i) {
    std::uint8_t ignored = 0;
    shaken = ReadByte(ignored, -1);
  }
  if (!shaken) {
    Fail("Boot handshaking error.");
    return;
  }
  Title("Captured.");
}

void FirmwareLoader::CheckVersions(int fileRamId, int fileFlashId) {
  Note("FirmwareLoader::S3_CheckVersions");
  Title("Reading receiver versions...");
  // Starts as the presence byte so that the loop below reads at least once. Running out of its
  // 4096 reads with nothing but presence bytes counts as a failed read.
  std::uint8_t hardware = kPresent;
  bool read = true;
  // The boot loader may still repeat its presence byte before it reports.
  for (int i = 0; i < 4096 && read && hardware == kPresent; ++i) read = ReadByte(hardware, -1);
  std::uint8_t loaderVersion = 0;
  if (read && hardware != kPresent) read = ReadByte(loaderVersion, -1);
  else read = false;
  if (!read) {
    Fail("Get receiver version error.");
    return;
  }
  Title("Checking versions...");
  const int flashId = fileFlashId == -2 ? hardware : fileFlashId;
  const int result = CheckHardware(hardware, loaderVersion, fileRamId, flashId, boardRevision_, log_);
  if (result == kRamImageRefused) Fail("RAM file has wrong hardware version.");
  if (result == kFlashImageRefused) Fail("Flash file has wrong hardware version.");
  ok_ = ok_ && result > 0;
  // The board is told the verdict in both cases, 1 to go on and 0 to refuse, so this write must
  // not be skipped after a refusal.
  const bool written = WriteByte(ok_ ? 0x01 : 0x00);
  ok_ = ok_ && written;
  if (ok_) {
    Title("Ready to load firmware images!");
  } else {
    // After a refusal this text is not used, because Fail keeps the hardware message set above; it
    // shows only when the write itself failed.
    Fail("Acknowledge version error.");
  }
}

void FirmwareLoader::LoadRamStep(const FirmwareImage& image, const std::string& name) {
  Note("FirmwareLoader::S4_LoadRam");
  Title("Loading " + name + "...");
  if (!LoadRam(image, name)) Fail("Load " + name + " error.");
}

// Sends the image in chunks of 1024 bytes, then a 32-bit checksum, and succeeds only on the reply
// 0x1E. Chunks let progress and an abort take effect during the transfer.
bool FirmwareLoader::LoadRam(const FirmwareImage& image, const std::string& name) {
  const std::vector<std::uint8_t>& data = image.Contents();
  std::uint32_t h = 0;
  bool sent = true;
  for (std::size_t at = 0; at < data.size() && sent && !Aborted(); at += kRamChunk) {
    const int n = static_cast<int>(std::min<std::size_t>(kRamChunk, data.size() - at));
    sent = line_.Write(data.data() + at, n, 0) == n;
    if (!sent) break;
    // Turns the checksum left by 7 bits and mixes in the next byte. The bytes 01 02 give 1, then
    // 0x80 ^ 0x02 = 0x82.
    for (int k = 0; k < n; ++k) h = data[at + static_cast<std::size_t>(k)] ^ (h >> 25) ^ (h << 7);
    // Whole percent, rounded down: after 1024 of 3000 bytes it is 34.
    Progress(static_cast<int>(100 * (at + static_cast<std::size_t>(n)) / data.size()));
  }
  // An abort between chunks ends the load as a short write would, with its closing line.
  if (Aborted()) sent = false;
  bool ok = false;
  if (sent) {
    // Most significant byte first, so 0x82 goes out as 00 00 00 82.
    const std::uint8_t sum[4] = {static_cast<std::uint8_t>(h >> 24), static_cast<std::uint8_t>(h >> 16),
                                 static_cast<std::uint8_t>(h >> 8), static_cast<std::uint8_t>(h)};
    std::uint8_t reply = 0;
    if (line_.Write(sum, 4, 0) == 4 && ReadByte(reply, -1)) {
      ok = reply == kImageAccepted;
      if (reply == kPresent) Note("LoadRAM: Checksum mismatch.");
      else if (!ok) Note("LoadRAM: Wrong acknowledge received.");
      if (!ok) Title("Error in loading " + name + ".");
    } else {
      Note("LoadRAM: Timeout receiving acknowledge.");
    }
  }
  Note(ok ? name + " loaded." : "Error in loading " + name + ".");
  return ok;
}

void FirmwareLoader::LoadFlashStep(const FirmwareImage& image, int loaderVersion) {
  Note("FirmwareLoader::S5_LoadFlash");
  Title("Loading " + image.caption + "...");
  const int result = FlashFile(image, loaderVersion);
  // FlashFile gives 1 for a cancelled transfer too, so the abort has to be tested as well, or a
  // cut-off image would pass as loaded.
  if (result == 1 && !Aborted()) return;
  if (result == 3) Fail("Send file error.");
  else if (result == 4) Fail("Final send file error.");
  else if (result == 5) Fail("Receiver acknowledge error.");
  else Fail(kAbortText);
}

// Gives 1 when done or cancelled, 3 when a block failed, 4 when closing the transfer failed and 5
// when the final reply did not come.
int FirmwareLoader::FlashFile(const FirmwareImage& image, int loaderVersion) {
  int length = 512;
  // From loader version 3 the blocks are 2048 bytes instead of 512. The prefix goes out ahead of
  // the first block; read as a big-endian number it is 2048, the same length.
  if (loaderVersion >= 3) {
    length = 2048;
    const std::uint8_t prefix[4] = {0, 0, 0x08, 0x00};
    line_.Write(prefix, 4, -1);
  }
  FlashBlockSender sender(line_, clock_, length, kReplyFactor);
  const std::vector<std::uint8_t>& data = image.Contents();
  int result = 1;
  // The last block may be short: 5000 bytes at length 2048 go as 2048, 2048 and 904, with progress
  // 40.96, 81.92 and 100.
  for (std::size_t at = 0; at < data.size(); at += static_cast<std::size_t>(length)) {
    if (Aborted()) {
      sender.Cancel();
      return 1;
    }
    const int n = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(length), data.size() - at));
    if (sender.Write(data.data() + at, n) != n) {
      result = 3;
      break;
    }
    Progress(100.0 * static_cast<double>(at + static_cast<std::size_t>(n)) / static_cast<double>(data.size()));
  }
  if (result == 1 && !sender.Finish()) result = 4;
  // Waits for 0x1E only when the sender has not already seen the final reply; with loader version
  // 0 there is no wait.
  if (result == 1 && !sender.FinalReceived() && loaderVersion != 0) {
    std::uint8_t reply = 0;
    bool complete = false;
    const std::int64_t start = clock_.NowMs();
    while (!complete && clock_.NowMs() - start < 2500) {
      // Each read gets only what is left of the 2500 ms, so other bytes on the line cannot stretch
      // the wait: after 1000 ms the next read has 1500.
      if (!ReadByte(reply, static_cast<int>(2500 - (clock_.NowMs() - start)))) break;
      complete = reply == kImageAccepted;
    }
    if (!complete) result = 5;
  }
  if (result == 1) {
    Note(image.caption + " loaded.");
  } else {
    Note("Error in " + image.caption + " loading.");
  }
  return result;
}

void FirmwareLoader::WaitReboot() {
  line_.ReapplyBaudRate();
  Title("Waiting for the receiver reboot...");
  clock_.SleepMs(500);
  bool up = false;
  // Up to 100 tries with 200 ms before each, so a receiver that stays away is given at least 20
  // seconds on top of the first 500 ms.
  for (int attempt = 1; attempt <= 100 && !up; ++attempt) {
    Progress(attempt);
    clock_.SleepMs(200);
    if (Aborted()) break;
    // Clears what the restarting receiver may have sent, so that it does not mix with the answer
    // to the query.
    line_.Purge(kClearBoth);
    up = line_.IsFileSystemInitialized();
  }
  // Reported even when the receiver stayed away or the wait was aborted, so 100 here does not mean
  // success.
  Progress(100);
  if (!up) Fail("Receiver did not come back.");  // "Aborted by user" after an abort
}

}  // namespace Firmware
