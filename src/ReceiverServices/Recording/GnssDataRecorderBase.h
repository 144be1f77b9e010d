#pragma once
// What both raw-data recorders share: the recorded port's receiver model and the command port's,
// and a small poller through which they learn the file size and the number of recorded epochs.

#include <cstdint>
#include <string>
#include <vector>

#include "ReceiverConnection/IReceiverModel.h"
#include "ReceiverServices/ParameterCache.h"
#include "Utils/Receiver/MessageList.h"

namespace WQRM {

class GnssDataRecorderBase {
 public:
  static constexpr std::int32_t kNoValue = 2147483647;
  static constexpr int kTimeoutMs = 3000;
  static constexpr int kPollPeriodMs = 1000;

  GnssDataRecorderBase(ReceiverModelPtr dataModel, ReceiverModelPtr commandModel);
  virtual ~GnssDataRecorderBase();
  GnssDataRecorderBase(const GnssDataRecorderBase&) = delete;
  GnssDataRecorderBase& operator=(const GnssDataRecorderBase&) = delete;

  virtual bool Start(const std::wstring& name, bool useCurrentMessages, double period, int rotationPeriod,
                     const std::vector<std::string>& eventTexts) = 0;
  virtual void Stop() = 0;
  virtual std::int32_t GetFileSize() = 0;
  virtual std::int32_t GetEpochCount() = 0;

  // Empty with the current messages, else the board's default set at the period.
  static MessageList BuildMessageList(bool useCurrentMessages, double period);
  // "event,\"TEXT\"" per text. A text that could end the quoted mark and start another command
  // (quotes, ";", "%", "@", control characters) is left out and logged.
  static std::vector<std::string> MakeEventMarks(const std::vector<std::string>& eventTexts);

  const ReceiverModelPtr& GetDataModel() const { return dataModel_; }
  const ReceiverModelPtr& GetCommandModel() const { return commandModel_; }

 protected:
  void StartPolling(const std::string& path, int periodMs);
  void StopPolling();
  std::int32_t ReadPolledInt(const std::string& path);

  ReceiverModelPtr dataModel_;
  ReceiverModelPtr commandModel_;
  ParameterListener pollListener_;
  ParameterCache pollCache_;
};

extern const std::string kFileSizePath;
extern const std::string kFileEpochsPath;
extern const std::string kPortEpochsPrefix;

}  // namespace WQRM
