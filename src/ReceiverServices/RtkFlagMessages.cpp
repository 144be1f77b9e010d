#include "ReceiverServices/RtkFlagMessages.h"

namespace WQRM {

namespace {
constexpr int kBoardFormat = 2;
}

MessageList RtkFlagMessageList(double periodSeconds) {
  MessageList list;
  for (const char* id : {"sc", "s2", "s3", "SC", "S2"}) list.Add(kBoardFormat, id, periodSeconds);
  return list;
}

int SwitchRtkFlagMessages(ReceiverManager& manager, bool on) {
  // At the epoch period, so that every epoch carries the words the counting reads.
  const MessageList list = RtkFlagMessageList(manager.GetDefaultPeriod());
  return on ? manager.AddMessages(list) : manager.RemoveMessages(list);
}

}  // namespace WQRM
