#pragma once
// Recording onto the controller's storage card: the bytes the board sends on its raw-data port go
// into a file through a stream logger.

#include <memory>

#include "ReceiverServices/Recording/GnssDataRecorderBase.h"
#include "ReceiverServices/Recording/GnssStreamLogger.h"

namespace WQRM {

class GnssDataRecorderDisk : public GnssDataRecorderBase {
 public:
  GnssDataRecorderDisk(ReceiverModelPtr dataModel, ReceiverModelPtr commandModel,
                       std::function<std::int64_t()> nowMs = {});
  ~GnssDataRecorderDisk() override;

  // False without a storage card, with the raw-data port down, for a name outside the card, or
  // when the port's terminal name cannot be read (the logger then stays configured, not started).
  bool Start(const std::wstring& name, bool useCurrentMessages, double period, int rotationPeriod,
             const std::vector<std::string>& eventTexts) override;
  void Stop() override;
  std::int32_t GetFileSize() override;
  std::int32_t GetEpochCount() override { return ReadPolledInt(epochsPath_); }

  Gnss::GnssStreamLogger& GetLogger() { return *logger_; }
  // The device path a recording name stands for: a bare name goes into the card's root folder, a
  // path must lie inside the card; empty when neither holds.
  static std::wstring RecordingPath(const std::wstring& name);
  // "<folder>/<name>_YYYYMMDD_hhmmss<ext>" for the board's date and time of a file's first epoch.
  static std::wstring RotatedName(const std::wstring& path, const SYSTEMTIME& when);

 private:
  std::unique_ptr<Gnss::GnssStreamLogger> logger_;
  std::string epochsPath_;
};

}  // namespace WQRM
