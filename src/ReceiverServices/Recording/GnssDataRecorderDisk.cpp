/*
 * Records the raw-data port into a card file by configuring a stream logger. Start checks the
 * port, the card and the name, hands the logger its settings, then begins polling the port's epoch
 * count and lets the logger open the file. From there the logger moves the bytes by itself; the
 * size comes from its byte count, the epochs from the poll on the command port. Stop closes the
 * file first and then ends the polling.
 */
#include "ReceiverServices/Recording/GnssDataRecorderDisk.h"

#include <cstdio>

#include "Utils/Logging/Log.h"
#include "Utils/Storage/StorageDiscovery.h"

namespace WQRM {
namespace {

// Compares whole steps between separators of either kind, so "a/../b" is found while "a..b"
// passes.
bool HasParentStep(const std::wstring& path) {
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find_first_of(L"/\\", start);
    if (end == std::wstring::npos) end = path.size();
    if (path.compare(start, end - start, L"..") == 0) return true;
    start = end + 1;
  }
  return false;
}

}  // namespace

GnssDataRecorderDisk::GnssDataRecorderDisk(ReceiverModelPtr dataModel, ReceiverModelPtr commandModel,
                                           std::function<std::int64_t()> nowMs)
    : GnssDataRecorderBase(std::move(dataModel), std::move(commandModel)),
      logger_(std::make_unique<Gnss::GnssStreamLogger>(std::move(nowMs))) {}

GnssDataRecorderDisk::~GnssDataRecorderDisk() = default;

std::wstring GnssDataRecorderDisk::RecordingPath(const std::wstring& name) {
  const std::wstring card = Util::FileSystem::FindStorageCardFolder();
  if (card.empty() || name.empty() || HasParentStep(name)) return std::wstring();
  if (name.find_first_of(L"/\\") == std::wstring::npos) return card + L"\\" + name;
  // The character after the card's folder must be a separator: with a card "/SD", the path
  // "/SD2/x" begins alike but lies outside. At least one character must follow that separator, and
  // the comparison is case-sensitive.
  const bool inside = name.size() > card.size() + 1 && name.compare(0, card.size(), card) == 0 &&
                      (name[card.size()] == L'\\' || name[card.size()] == L'/');
  return inside ? name : std::wstring();
}

std::wstring GnssDataRecorderDisk::RotatedName(const std::wstring& path, const SYSTEMTIME& when) {
  const std::size_t slash = path.find_last_of(L"/\\");
  const std::size_t dot = path.find_last_of(L'.');
  // A dot in a folder name or at the start of the file name is no extension: in "/card.x/site" the
  // dot is at 5 and the last separator at 7, so the stamp goes at the very end.
  const bool hasExtension = dot != std::wstring::npos && (slash == std::wstring::npos || dot > slash + 1);
  wchar_t stamp[32];
  std::swprintf(stamp, 32, L"_%04u%02u%02u_%02u%02u%02u", static_cast<unsigned>(when.wYear),
                static_cast<unsigned>(when.wMonth), static_cast<unsigned>(when.wDay),
                static_cast<unsigned>(when.wHour), static_cast<unsigned>(when.wMinute),
                static_cast<unsigned>(when.wSecond));
  if (!hasExtension) return path + stamp;
  return path.substr(0, dot) + stamp + path.substr(dot);
}

bool GnssDataRecorderDisk::Start(const std::wstring& name, bool useCurrentMessages, double period,
                                 int rotationPeriod, const std::vector<std::string>& eventTexts) {
  const MessageList messages = BuildMessageList(useCurrentMessages, period);
  const std::vector<std::string> marks = MakeEventMarks(eventTexts);
  if (!dataModel_ || !dataModel_->IsConnected()) return false;
  if (!Util::IsStorageDevicePresent()) {
    Util::Log("GnssDataRecorderDisk::Start: no storage card", true, Util::LogGnssReceiver);
    return false;
  }
  const std::wstring path = RecordingPath(name);
  if (path.empty()) {
    Util::Log("GnssDataRecorderDisk::Start: recording name refused", true, Util::LogGnssReceiver);
    return false;
  }
  Gnss::GnssStreamLogger& logger = *logger_;
  // A file still open is closed under its old settings, because the logger may ask the name
  // provider for the final name only at the close.
  if (logger.IsLogging()) logger.Stop(true);
  logger.SetReceiverModel(dataModel_);
  logger.SetMessageList(messages);
  logger.SetEpochCounting(false);
  // Rotated files follow the board's time: each file is named from its first epoch, so one
  // rotation never overwrites the file before it.
  const bool rotation = rotationPeriod > 0;
  // This also switches the naming by receiver time: with rotation the logger writes under a
  // temporary name and renames the file when it closes.
  logger.SetReceiverTimeTracking(rotation);
  logger.SetFileName(path);
  if (rotation) {
    logger.SetRotationPeriod(rotationPeriod);
    logger.SetFileNameProvider([path](const SYSTEMTIME& when, int) { return RotatedName(path, when); });
    const std::size_t slash = path.find_last_of(L"/\\");
    const std::size_t dot = path.find_last_of(L'.');
    const std::wstring extension = dot != std::wstring::npos && dot > slash + 1 ? path.substr(dot) : std::wstring();
    // A crash leaves the file being written under its temporary name; it gets its own back.
    Gnss::GnssStreamLogger::RecoverTemporaryFiles(path.substr(0, slash + 1), extension);
  } else {
    // Without time tracking the clock never completes a period, so a period left from an
    // earlier rotated recording cannot rotate this one; only its naming is undone.
    logger.SetFileNameProvider({});
  }
  logger.SetOverwrite(true);
  // The logger outlives a recording, so the marks of the previous one would otherwise be sent
  // again.
  logger.ClearEventMarks();
  logger.AddEventMarks(marks);

  std::string terminal;
  if (dataModel_->GetParameter("/cur/term", &terminal, kTimeoutMs) != 1) return false;
  // The two are joined without a separator, so the terminal name must bring its leading slash:
  // "/dev/x" gives "/par/out/epochs/dev/x".
  epochsPath_ = kPortEpochsPrefix + terminal;
  StartPolling(epochsPath_, kPollPeriodMs);
  return logger.Start();
}

void GnssDataRecorderDisk::Stop() {
  logger_->Stop(true);
  StopPolling();
}

std::int32_t GnssDataRecorderDisk::GetFileSize() {
  const std::int64_t bytes = logger_->GetBytesWritten();
  // 3000000000 bytes are reported as 2147483646, because 2147483647 is kNoValue and would read as
  // no size at all.
  return bytes > INT32_MAX ? INT32_MAX - 1 : static_cast<std::int32_t>(bytes);
}

}  // namespace WQRM
