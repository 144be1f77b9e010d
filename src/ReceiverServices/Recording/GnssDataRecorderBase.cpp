/*
 * Gives both recorders their common parts: the message list and event marks for a start, and the
 * polling of board parameters over the command port into a cache. A derived class calls
 * StartPolling when its recording begins, reads through ReadPolledInt meanwhile, and calls
 * StopPolling at the end.
 */
#include "ReceiverServices/Recording/GnssDataRecorderBase.h"

#include <boost/lexical_cast.hpp>

#include "ReceiverServices/CommandText.h"
#include "Utils/Logging/Log.h"

namespace WQRM {

const std::string kFileSizePath = "/cur/file/a&size";
const std::string kFileEpochsPath = "/par/out/epochs/cur/file/a";
const std::string kPortEpochsPrefix = "/par/out/epochs";

namespace {
constexpr int kDefaultFormat = 1;
}

GnssDataRecorderBase::GnssDataRecorderBase(ReceiverModelPtr dataModel, ReceiverModelPtr commandModel)
    : dataModel_(std::move(dataModel)), commandModel_(std::move(commandModel)) {
  pollListener_.SetCache(&pollCache_);
}

GnssDataRecorderBase::~GnssDataRecorderBase() {
  // The poll listener goes with this object: the model must not call it afterwards.
  if (commandModel_) commandModel_->StopPolling(&pollListener_);
}

MessageList GnssDataRecorderBase::BuildMessageList(bool useCurrentMessages, double period) {
  MessageList list;
  if (!useCurrentMessages) list.Add(kDefaultFormat, period);
  return list;
}

std::vector<std::string> GnssDataRecorderBase::MakeEventMarks(const std::vector<std::string>& eventTexts) {
  std::vector<std::string> marks;
  for (const std::string& text : eventTexts) {
    if (!IsSafeCommandText(text)) {
      Util::Log("GnssDataRecorderBase::MakeEventMarks: event text refused", true, Util::LogGnssReceiver);
      continue;
    }
    marks.push_back("event,\"" + text + "\"");
  }
  return marks;
}

void GnssDataRecorderBase::StartPolling(const std::string& path, int periodMs) {
  if (commandModel_) commandModel_->PollParameter(path.c_str(), &pollListener_, periodMs);
}

void GnssDataRecorderBase::StopPolling() {
  if (commandModel_) commandModel_->StopPolling(&pollListener_);
  // Without this a later recording could report the size or epochs of the one before it until its
  // first poll is answered.
  pollCache_.Clear();
}

std::int32_t GnssDataRecorderBase::ReadPolledInt(const std::string& path) {
  std::string text;
  std::int32_t value = kNoValue;
  // Text that is not wholly a 32-bit integer, such as "12.5" or "3000000000", counts as no value,
  // the same as a parameter the cache does not hold.
  if (pollCache_.GetParameter(path, text) != 1 || !boost::conversion::try_lexical_convert(text, value)) return kNoValue;
  return value;
}

}  // namespace WQRM
