#pragma once
// Which messages the board sends on the command port, in which order and at which periods: the
// program's standard epoch message set (framed by "RT" ... "ET", which the epoch assembler sees as
// "~~" ... "::"), extra messages for a while, and the stop of all output. Every "em"/"dm" line of
// a message list is built and sent by MessageOutputCommand.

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

class RcvGnssStreamManager {
 public:
  void SetReceiverModel(ReceiverModelPtr model) { model_ = std::move(model); }
  double GetDefaultPeriod() const { return defaultPeriod_; }
  void SetDefaultPeriod(double seconds) { defaultPeriod_ = seconds; }

  // The standard set (without the four "E1".."E5" messages on board type 3) with the extra items,
  // the epoch delimiters set from it, and its lines sent.
  MessageList StandardMessageSet(const MessageList& extra, int boardType) const;
  void OrderMessages(const MessageList& extra, int boardType);
  // "ET" is disabled and enabled again behind the new messages, so it stays the last of each epoch.
  int AddMessages(const MessageList& messages);
  int RemoveMessages(const MessageList& messages);
  int StopMessageStream();

 private:
  ReceiverModelPtr model_;
  double defaultPeriod_ = 1.0;
};

}  // namespace WQRM
