#include "ReceiverServices/RcvGnssStreamManager.h"

#include "ReceiverConnection/CommandLanguage.h"
#include "ReceiverConnection/EpochAssembler.h"
#include "Utils/Logging/Log.h"

namespace WQRM {
namespace {

constexpr int kBwx = 2;
constexpr int kNmea = 3;
const char* const kEpochTime = "ET";

}  // namespace

std::vector<std::string> MessageOutputCommand::Build(bool enable, const MessageList& list, const std::string& target,
                                                     unsigned limit) {
  std::vector<std::string> bodies;
  list.BuildCommands(bodies, enable, limit);
  std::vector<std::string> lines;
  for (const std::string& body : bodies) lines.push_back(std::string(enable ? "em" : "dm") + "," + target + "," + body);
  return lines;
}

int MessageOutputCommand::Send(bool enable, IReceiverModel& model, const MessageList& list, const std::string& target) {
  int result = 1;
  for (const std::string& line : Build(enable, list, target)) {
    std::string reply;
    if (model.ExecuteCommand(line.c_str(), &reply, 3000) == ReplyCode::False) result = 0;
  }
  return result;
}

MessageList RcvGnssStreamManager::StandardMessageSet(const MessageList& extra, int boardType) const {
  const double p = defaultPeriod_;
  MessageList list;
  list.SetHeader(kBwx, "RT", p);
  list.SetTrailer(kBwx, kEpochTime, p);
  list.Add(kBwx, "RD", 0);
  list.Add(kBwx, "SI", 0);
  for (const char* id : {"NN", "EL", "AZ", "EC"}) list.Add(kBwx, id, p);
  if (boardType != 3)
    for (const char* id : {"E1", "E2", "E3", "E5"}) list.Add(kBwx, id, p);
  for (const char* id : {"SS", "PS", "SP"}) list.Add(kBwx, id, p);
  list.Add(kBwx, "PG", 0.02);
  list.Add(kBwx, "VG", 0.02);
  for (const char* id : {"DO", "DC", "DP", "SG"}) list.Add(kBwx, id, p);
  list.Add(kNmea, "ZDA", p);
  list.Add(kNmea, "GGA", p);
  list.Add(kBwx, "GT", p);
  list.Add(kBwx, "DL", p);
  list.Add(kBwx, "PV", 0.1);
  for (const MessageEntry& item : extra.Entries()) list.Add(item);
  list.Add(kBwx, "gs", p);
  list.Add(kBwx, "ns", p);
  return list;
}

void RcvGnssStreamManager::OrderMessages(const MessageList& extra, int boardType) {
  if (!model_) return;
  const MessageList list = StandardMessageSet(extra, boardType);
  if (EpochDelimiters* delimiters = model_->GetEpochDelimiters()) {
    delimiters->SetEpochStart("BWX", list.FirstMessageId());
    delimiters->SetEpochEnd("BWX", list.LastMessageId());
  }
  Util::Log("GnssStreamOrdering::OrderMessages");
  MessageOutputCommand::Send(true, *model_, list, "");
}

int RcvGnssStreamManager::AddMessages(const MessageList& messages) {
  if (!model_) return 0;
  MessageList epochTime;
  epochTime.Add(kBwx, kEpochTime, 0);
  const std::vector<std::string> off = MessageOutputCommand::Build(false, epochTime, "");
  MessageList list;
  list.SetTrailer(kBwx, kEpochTime, 0);
  for (const MessageEntry& item : messages.Entries()) list.Add(item);
  std::string text = off.empty() ? std::string() : off.front();
  for (const std::string& line : MessageOutputCommand::Build(true, list, "")) text += ";" + line;
  text += "\n";
  return model_->WriteRaw(text.c_str());
}

int RcvGnssStreamManager::RemoveMessages(const MessageList& messages) {
  if (!model_) return 0;
  std::string text;
  for (const std::string& line : MessageOutputCommand::Build(false, messages, "")) text += (text.empty() ? "" : ";") + line;
  text += "\n";
  return model_->WriteRaw(text.c_str());
}

int RcvGnssStreamManager::StopMessageStream() {
  Util::Log("RcvGnssStreamManager::StopMessageStream");
  return model_ ? model_->SendCommand("dm") : 0;
}

}  // namespace WQRM
