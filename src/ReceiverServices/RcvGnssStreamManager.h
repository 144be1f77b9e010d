#pragma once
// Which messages the board sends on the command port, in which order and at which periods: the
// program's standard epoch message set (framed by "RT" ... "ET", which the epoch assembler sees as
// "~~" ... "::"), extra messages for a while, and the stop of all output. Every "em"/"dm" line of
// a message list is built and sent by MessageOutputCommand.

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "ReceiverConnection/IReceiverModel.h"
#include "Utils/Receiver/MessageList.h"

namespace WQRM {

class MessageOutputCommand {
 public:
  static constexpr unsigned kLineLimit = 180;
  // "em,TARGET,{...}" / "dm,TARGET,{...}" lines (periods only when enabling); none for an empty list.
  static std::vector<std::string> Build(bool enable, const MessageList& list, const std::string& target,
                                        unsigned limit = kLineLimit);
  // Sends every line with a 3000 ms reply wait; 0 when some line was answered "ER", else 1.
  static int Send(bool enable, IReceiverModel& model, const MessageList& list, const std::string& target);
};

// The model is set and cleared by the device manager while setting mappers configure ports from
// their own threads: every operation takes one copy of it under the lock and works on that copy,
// so a model that is cleared meanwhile stays alive until the operation ends.
class RcvGnssStreamManager {
 public:
  void SetReceiverModel(ReceiverModelPtr model);
  double GetDefaultPeriod() const { return defaultPeriod_; }
  void SetDefaultPeriod(double seconds) { defaultPeriod_ = seconds; }

  // The standard set (without the four "E1".."E5" messages on board type 3) with the extra items,
  // the epoch delimiters set from it, and its lines sent.
  MessageList StandardMessageSet(const MessageList& extra, int boardType) const;
  void OrderMessages(const MessageList& extra, int boardType);
  // "ET" is disabled and enabled again behind the new messages at the header's period, so it
  // stays the last of each epoch and comes with every header.
  int AddMessages(const MessageList& messages);
  int RemoveMessages(const MessageList& messages);
  int StopMessageStream();

  // The input mode of a board port ("/dev/ser/c"): position mode and "/par<port>/imode"; 1, or 0
  // when the board did not take both writes (then nothing is remembered).
  int ConfigureReceiverPort_Input(unsigned inputType, const std::string& port);
  // The board's name of the port the command port's model is on, where the epoch messages run.
  static constexpr const char* kCommandPortName = "/dev/ser/a";

  // The output set of a board port at a rate; 0 when the final "em" was not answered with 1. On
  // the command port only the set configured before is switched off, never the epoch messages.
  int ConfigureReceiverPort_Output(int outputType, int rate, const std::string& port);
  // A request equal to the last one sends nothing; what was configured last is forgotten when the
  // board's connection changes (a reconnect) and here (a board reset), so it is sent again.
  void ForgetConfiguration();

  static const char* PositionModeFor(unsigned inputType);
  static const char* InputModeFor(unsigned inputType);
  static std::string OutputSetFor(int outputType, int rate);
  // The type's output set without its periods, as a "dm" names it; empty for none.
  static std::string OutputSetNames(int outputType);

 private:
  ReceiverModelPtr Model() const;
  // Called with mutex_ held.
  void ForgetIfReconnected(const PortHandle& port);
  void ForgetLocked();

  mutable std::mutex mutex_;
  ReceiverModelPtr model_;
  double defaultPeriod_ = 1.0;
  // What was configured last, guarded by mutex_ like the model.
  unsigned lastInputType_ = 0;
  int lastOutputType_ = 0;
  int lastOutputRate_ = 0;
  // The port the remembered configuration was made on (only compared: never keeps it open).
  std::weak_ptr<Communication::PortConnection> configuredPort_;
  bool hasConfiguredPort_ = false;
};

}  // namespace WQRM
