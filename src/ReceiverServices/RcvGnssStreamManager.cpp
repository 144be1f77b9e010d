/*
 * Builds the text commands that switch receiver messages on and off, and sends them through the
 * current receiver model. The model pointer and the remembered port configuration share one mutex,
 * which is released before commands go to the board. The two port configuration methods first drop
 * what they remember if the connection has changed, then skip a request equal to the last one
 * taken. Otherwise they send it and remember it only after the board accepts. The message methods
 * keep no such memory and send on every call.
 */
#include "ReceiverServices/RcvGnssStreamManager.h"

#include <cctype>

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
  // An empty target still keeps its place between the commas, so enabling gives "em,,body" and
  // disabling gives "dm,,body".
  for (const std::string& body : bodies) lines.push_back(std::string(enable ? "em" : "dm") + "," + target + "," + body);
  return lines;
}

int MessageOutputCommand::Send(bool enable, IReceiverModel& model, const MessageList& list, const std::string& target) {
  int result = 1;
  for (const std::string& line : Build(enable, list, target)) {
    std::string reply;
    // Only an explicit False reply makes the result 0. Other codes leave it at 1, and the
    // remaining lines are sent even after a refusal.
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
  // Board type 3 is not asked for these four messages; every other type is.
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

void RcvGnssStreamManager::SetReceiverModel(ReceiverModelPtr model) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    model_.swap(model);
  }
  // `model` now holds the previous one, released here outside the lock.
}

ReceiverModelPtr RcvGnssStreamManager::Model() const {
  std::lock_guard<std::mutex> lock(mutex_);
  // Returns its own reference, so a caller can talk to the model without the lock, and the model
  // stays alive even if SetReceiverModel replaces it meanwhile.
  return model_;
}

void RcvGnssStreamManager::OrderMessages(const MessageList& extra, int boardType) {
  const ReceiverModelPtr model = Model();
  if (!model) return;
  const MessageList list = StandardMessageSet(extra, boardType);
  // The delimiters are set from the list itself and before its messages are enabled, so the
  // assembler already knows the new first and last ids when the new stream begins.
  if (EpochDelimiters* delimiters = model->GetEpochDelimiters()) {
    delimiters->SetEpochStart("BWX", list.FirstMessageId());
    delimiters->SetEpochEnd("BWX", list.LastMessageId());
  }
  Util::Log("GnssStreamOrdering::OrderMessages", true, Util::LogGnssReceiver);
  MessageOutputCommand::Send(true, *model, list, "");
}

int RcvGnssStreamManager::AddMessages(const MessageList& messages) {
  const ReceiverModelPtr model = Model();
  if (!model) return 0;
  MessageList epochTime;
  epochTime.Add(kBwx, kEpochTime, 0);
  const std::vector<std::string> off = MessageOutputCommand::Build(false, epochTime, "");
  MessageList list;
  // At the epoch header's period: without one the board sends the epoch time at its position
  // rate, and at a rate above the header's every epoch between two headers would be a lone "::".
  list.SetTrailer(kBwx, kEpochTime, defaultPeriod_);
  for (const MessageEntry& item : messages.Entries()) list.Add(item);
  // Everything goes out as one raw line: the epoch time is switched off first, then the enabling
  // commands follow after semicolons, as in "dm,,...;em,,...". The order matters, because the
  // epoch time is enabled again by the later part.
  std::string text = off.empty() ? std::string() : off.front();
  for (const std::string& line : MessageOutputCommand::Build(true, list, "")) text += ";" + line;
  text += "\n";
  return model->WriteRaw(text.c_str());
}

int RcvGnssStreamManager::RemoveMessages(const MessageList& messages) {
  const ReceiverModelPtr model = Model();
  if (!model) return 0;
  std::string text;
  for (const std::string& line : MessageOutputCommand::Build(false, messages, "")) text += (text.empty() ? "" : ";") + line;
  text += "\n";
  return model->WriteRaw(text.c_str());
}

// Covers the position mode only; InputModeFor gives the matching port mode. Types 5 and 7 both
// read "rtcm" there and differ only here, "pd" against "cd".
const char* RcvGnssStreamManager::PositionModeFor(unsigned inputType) {
  switch (inputType) {
    case 3: case 4: case 5: case 6: return "pd";
    case 7: return "cd";
    default: return "sp";
  }
}

const char* RcvGnssStreamManager::InputModeFor(unsigned inputType) {
  switch (inputType) {
    case 2: return "cmd";
    case 3: return "cmr";
    case 4: return "bwx";
    case 5: case 7: return "rtcm";
    case 6: return "rtcm3";
    default: return "none";
  }
}

std::string RcvGnssStreamManager::OutputSetFor(int outputType, int rate) {
  static const char* const sets[] = {
      "",                                              // 0 (and unknown types): an empty set
      "",                                              // 1: none
      "/msg/rtk/bwx/max:%1%",
      "/msg/rtk/bwx/min:%1%",
      "cmr{/10:%1%,/0:%1%,/1:10}",
      "cmr{/10:%1%,/0:%1%,/9:%1%}",
      "rtcm{/18:%1%,/19:%1%,/22:10,/3:10}",
      "rtcm{/20:%1%,/21:%1%,/22:10,/3:10}",
      "rtcm3{/1004:%1%,/1012:%1%,/1006:10,/1008:10}",
      "rtcm{/1:%1%,/31:%1%,/3:10}",
      "rtcm{/9:%1%,/34:%1%,/3:10}",
      "nmea{/GGA:%1%}",
  };
  std::string set = outputType >= 0 && outputType <= 11 ? sets[outputType] : "";
  const std::string rateText = std::to_string(rate);
  // The search resumes behind the inserted number. Type 5 at rate 2 becomes
  // "cmr{/10:2,/0:2,/9:2}", while fixed periods such as the 10 in type 4 stay as written.
  for (std::size_t at = set.find("%1%"); at != std::string::npos; at = set.find("%1%", at + rateText.size()))
    set.replace(at, 3, rateText);
  return set;
}

std::string RcvGnssStreamManager::OutputSetNames(int outputType) {
  // The rate 1 is only a filler, since the loop below removes every colon with the number behind
  // it. Type 4 goes from "cmr{/10:1,/0:1,/1:10}" to "cmr{/10,/0,/1}", the form used to disable a
  // set.
  std::string set = OutputSetFor(outputType, 1);
  std::string names;
  for (std::size_t i = 0; i < set.size(); ++i) {
    if (set[i] != ':') {
      names += set[i];
      continue;
    }
    while (i + 1 < set.size() && (std::isdigit(static_cast<unsigned char>(set[i + 1])) || set[i + 1] == '.'))
      ++i;
  }
  return names;
}

void RcvGnssStreamManager::ForgetConfiguration() {
  std::lock_guard<std::mutex> lock(mutex_);
  ForgetLocked();
}

// The caller must already hold mutex_, which is why ForgetConfiguration takes it and this method
// does not.
void RcvGnssStreamManager::ForgetLocked() {
  lastInputType_ = 0;
  lastOutputType_ = 0;
  lastOutputRate_ = 0;
  configuredPort_.reset();
  hasConfiguredPort_ = false;
}

void RcvGnssStreamManager::ForgetIfReconnected(const PortHandle& port) {
  const PortHandle configured = configuredPort_.lock();
  // A recorded null port and no record at all both lock to null, so the flag is needed to tell
  // them apart. Must run under mutex_.
  if (!hasConfiguredPort_ || port != configured) ForgetLocked();
  configuredPort_ = port;
  hasConfiguredPort_ = true;
}

// Sets the position mode first and the port's input mode only if that was accepted. Type 6, for
// example, sends "pd" and then "rtcm3".
int RcvGnssStreamManager::ConfigureReceiverPort_Input(unsigned inputType, const std::string& port) {
  Util::Log("RcvGnssStreamManager::ConfigureReceiverPort_Input: " + std::to_string(inputType));
  const ReceiverModelPtr model = Model();
  const PortHandle connection = model ? model->GetPort() : nullptr;  // asked outside the lock
  {
    std::lock_guard<std::mutex> lock(mutex_);
    ForgetIfReconnected(connection);
    if (inputType == lastInputType_) return 1;
    // Without a model the type is just recorded. A model with a live port set later differs from
    // the null connection stored here, so the type is forgotten and sent then.
    if (!model) {
      lastInputType_ = inputType;
      return 1;
    }
  }
  // Only what the board took is remembered: a refused or unanswered write is sent again by the
  // next request of the same type instead of being taken as done.
  const bool taken =
      model->SetParameter("/par/pos/mode/cur", PositionModeFor(inputType), 3000, nullptr) == ReplyCode::Done &&
      model->SetParameter(("/par" + port + "/imode").c_str(), InputModeFor(inputType), 3000, nullptr) ==
          ReplyCode::Done;
  if (!taken) {
    Util::Log("RcvGnssStreamManager: the board did not take input type " + std::to_string(inputType) + " on " + port);
    return 0;
  }
  std::lock_guard<std::mutex> lock(mutex_);
  lastInputType_ = inputType;
  return 1;
}

int RcvGnssStreamManager::ConfigureReceiverPort_Output(int outputType, int rate, const std::string& port) {
  Util::Log("RcvGnssStreamManager::ConfigureReceiverPort_Output: " + std::to_string(outputType));
  const ReceiverModelPtr model = Model();
  const PortHandle connection = model ? model->GetPort() : nullptr;  // asked outside the lock
  int previousType = 0;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    ForgetIfReconnected(connection);
    if (outputType == lastOutputType_ && rate == lastOutputRate_) return 1;
    // Read after the reconnect check, so on a new connection this is 0 and no earlier set is named
    // for switching off.
    previousType = lastOutputType_;
    if (!model) {
      lastOutputType_ = outputType;
      lastOutputRate_ = rate;
      return 0;
    }
  }
  std::string reply;
  if (port != kCommandPortName) {
    model->ExecuteCommand(("dm," + port).c_str(), &reply, 3000);
  } else {
    // The program's own epoch messages come on this port: a plain "dm" there would stop them
    // all, and with them every screen that reads the epochs. Only the set enabled before goes.
    const std::string previous = OutputSetNames(previousType);
    // Types 0 and 1 have empty sets. Skipping them matters, as the command would otherwise carry
    // no message names.
    if (!previous.empty()) model->ExecuteCommand(("dm," + port + "," + previous).c_str(), &reply, 3000);
  }
  // Type 1 or a rate of 0 or less only switches output off, and that request is still remembered
  // as done.
  if (outputType != 1 && rate > 0) {
    const std::string line = "em," + port + "," + OutputSetFor(outputType, rate);
    // As for the input: a refused set stays to be sent again.
    if (model->ExecuteCommand(line.c_str(), &reply, 3000) != ReplyCode::Done) return 0;
  }
  std::lock_guard<std::mutex> lock(mutex_);
  lastOutputType_ = outputType;
  lastOutputRate_ = rate;
  return 1;
}

int RcvGnssStreamManager::StopMessageStream() {
  Util::Log("RcvGnssStreamManager::StopMessageStream", true, Util::LogGnssReceiver);
  const ReceiverModelPtr model = Model();
  // This is the plain "dm", so unlike the output configuration it does not spare the program's own
  // epoch messages. Returns 0 when there is no model.
  return model ? model->SendCommand("dm") : 0;
}

}  // namespace WQRM
