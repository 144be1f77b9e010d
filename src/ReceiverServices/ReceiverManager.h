#pragma once
// The receiver device's one front for receiver parameters and commands on the command port:
// live reads and writes ("print"/"set", 3000 ms), cached typed reads, periodic reads that fill
// the cache, and commands. Every text placed into a command line is checked first: a value that
// could end the command or start another one ('"', ';', '%', '@', CR, LF or any other control
// character) is refused and nothing is sent.

#include <cstdint>
#include <string>

#include "ReceiverConnection/IReceiverModel.h"
#include "ReceiverServices/ParameterCache.h"
#include "ReceiverServices/RcvGnssStreamManager.h"
#include "ReceiverServices/ReceiverInfo.h"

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

  void SetReceiverModel(ReceiverModelPtr model);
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
  void RefreshReceiverInfo() { info_.Read(model_); }
  // The output messages of the command port (the stream manager's).
  RcvGnssStreamManager& GetStreamManager() { return streamManager_; }
  void StartMessageStream(const MessageList& extra);
  int AddMessages(const MessageList& messages) { return streamManager_.AddMessages(messages); }
  int RemoveMessages(const MessageList& messages) { return streamManager_.RemoveMessages(messages); }
  int StopMessageStream() { return streamManager_.StopMessageStream(); }
  // Every polled read stops and the cache empties; the board's message output too when asked.
  void StopDataStreams(bool stopOutput);

  // The status values polled into the cache (power board, temperatures, antenna input, power,
  // the reference station a rover hears), as far as the board type has them.
  void OrderStatusParameters();

 private:
  // The cached text of the path after the rules above; false leaves `text` empty.
  bool CachedText(const std::string& path, std::string& text, bool& haveText);

  ReceiverInfo info_;
  ReceiverModelPtr model_;
  RcvGnssStreamManager streamManager_;
  ParameterListener listener_;
  ParameterCache cache_;
};

}  // namespace WQRM
