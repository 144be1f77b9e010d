#pragma once
// The receiver device's one front for receiver parameters and commands on the command port:
// live reads and writes ("print"/"set", 3000 ms), cached typed reads, periodic reads that fill
// the cache, and commands. Every text placed into a command line is checked first: a value that
// could end the command or start another one ('"', ';', '%', '@', CR, LF or any other control
// character) is refused and nothing is sent.

#include <cstdint>
#include <mutex>
#include <string>

#include "ReceiverConnection/IReceiverModel.h"
#include "ReceiverServices/ParameterCache.h"
#include "ReceiverServices/RcvGnssStreamManager.h"
#include "ReceiverServices/ReceiverInfo.h"
#include "Utils/Receiver/GeodeticPosition.h"

namespace WQRM {

class ReceiverManager : public IParameterHolder {
 public:
  static constexpr int kTimeoutMs = 3000;
  static constexpr int kNoInt = 2147483647;
  static constexpr std::int64_t kNoInt64 = 9223372036854775807LL;

  ReceiverManager();
  ~ReceiverManager() override;
  ReceiverManager(const ReceiverManager&) = delete;
  ReceiverManager& operator=(const ReceiverManager&) = delete;

  // True when the text can stand in a command line as one value or path.
  static bool IsSafeCommandText(const std::string& text);

  // Any thread: the model is read and replaced under a lock, and each call works on its own copy,
  // so a model replaced meanwhile lives until that call is done with it.
  void SetReceiverModel(ReceiverModelPtr model);
  ReceiverModelPtr GetReceiverModel() const;
  bool IsConnected() const;
  int GetStatistic(int kind) const;

  // Live: the reply code; the reply text (or the board's error text) in `value`.
  int GetParameter(const std::string& path, std::string& value) override;
  // False also when the path or the value is refused (nothing is sent then).
  bool SetParameter(const std::string& path, const std::string& value);

  // The cached value, else a live read that is cached when the board answered with a text; the
  // output holds its type's "no value" (empty, 2147483647, 9223372036854775807, NaN) otherwise.
  bool ReadCachedParameter(const std::string& path, std::string& out);
  bool ReadCachedParameter(const std::string& path, int& out);
  bool ReadCachedParameter(const std::string& path, std::int64_t& out);
  bool ReadCachedParameter(const std::string& path, double& out);

  void OrderParameter(const std::string& path, int periodMs);
  void CancelParameter(const std::string& path);
  void CancelAllParameters();

  bool SendCommand(const std::string& command);
  bool WriteRaw(const std::string& text);
  int ExecuteCommand(const std::string& command, std::string& reply);

  ParameterCache& GetCache() { return cache_; }
  ReceiverInfo& GetInfo() { return info_; }
  void RefreshReceiverInfo() { info_.Read(GetReceiverModel()); }
  // The output messages of the command port (the stream manager's).
  RcvGnssStreamManager& GetStreamManager() { return streamManager_; }
  double GetDefaultPeriod() const { return streamManager_.GetDefaultPeriod(); }
  void StartMessageStream(const MessageList& extra);
  // The start of the board's output: position extrapolation, event input, the reference antenna,
  // the board's orientation output where it has one, the status polling, then the message set.
  // The results of the parameter writes are not looked at.
  void ConfigureOutput(const MessageList& extra);
  int ConfigureReceiverPort_Input(unsigned inputType, const std::string& port) {
    return streamManager_.ConfigureReceiverPort_Input(inputType, port);
  }
  int ConfigureReceiverPort_Output(int outputType, int rate, const std::string& port) {
    return streamManager_.ConfigureReceiverPort_Output(outputType, rate, port);
  }
  int AddMessages(const MessageList& messages) { return streamManager_.AddMessages(messages); }
  int RemoveMessages(const MessageList& messages) { return streamManager_.RemoveMessages(messages); }
  int StopMessageStream() { return streamManager_.StopMessageStream(); }
  // Every polled read stops and the cache empties; the board's message output too when asked.
  void StopDataStreams(bool stopOutput);

  // The status values polled into the cache (power board, temperatures, antenna input, power,
  // the reference station a rover hears), as far as the board type has them.
  void OrderStatusParameters();

  // Status reads, answered from the cache where the polling keeps them (ReceiverManagerStatus.cpp).
  // 1 internal antenna (also when it cannot be read), 2 external or automatic; `fresh` asks the board.
  int GetAntennaInput(bool fresh);
  // The power board's thermometer where there is one, else the device's.
  bool GetBoardTemperature(double& degrees);
  bool GetDeviceTemperature(double& degrees);
  bool GetMemorySize(std::int64_t& size);
  // The free memory, once the memory size could be read; 9223372036854775807 otherwise.
  bool GetMemoryInfo(std::int64_t& freeMemory);
  // 0 when it cannot be read.
  bool GetFileCount(std::int64_t& count);
  bool GetMaxFileCount(std::int64_t& count);
  bool ReadPowerOn(std::string& text);
  bool GetBaseStationId(int& stationId);
  // The reference position a rover hears, while the board calls it valid; false for a null record.
  bool GetBasePosition(Util::GeodeticPosition* position);

 private:
  // The cached text of the path after the rules above; false leaves `text` empty.
  bool CachedText(const std::string& path, std::string& text, bool& haveText);
  // A cached read of a value that changes by itself and is not polled: asks the board each time.
  bool ReadChangingParameter(const std::string& path, std::int64_t& out);

  ReceiverInfo info_;
  mutable std::mutex modelLock_;
  ReceiverModelPtr model_;
  RcvGnssStreamManager streamManager_;
  ParameterListener listener_;
  ParameterCache cache_;
};

}  // namespace WQRM
