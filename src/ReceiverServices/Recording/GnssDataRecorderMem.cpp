/*
 * Has the board write the recording itself, so this code only sends commands and polls the
 * results. Start either names file a and enables messages into it, or sets up the board's own log
 * rotation; both ways then send the event marks and poll the size and the epochs. The way taken is
 * kept in rotation_, because Stop must end the same one.
 */
#include "ReceiverServices/Recording/GnssDataRecorderMem.h"

#include "ReceiverServices/CommandText.h"
#include "ReceiverServices/RcvGnssStreamManager.h"
#include "ReceiverServices/ReceiverFileService.h"
#include "Utils/Logging/Log.h"
#include "Utils/Text/TextConversion.h"

namespace WQRM {

std::string GnssDataRecorderMem::ShortenName(const std::wstring& name) {
  const std::string utf8 = Util::WideToUtf8(name);
  if (utf8.size() <= kLongestName) return utf8;
  // A name of 40 bytes becomes bytes 0 to 19 followed by 29 to 39, 31 in all, so the end of the
  // name with a short extension survives.
  return utf8.substr(0, kHeadBytes) + utf8.substr(utf8.size() - kTailBytes);
}

std::string GnssDataRecorderMem::RotationPrefix(const std::wstring& name) {
  return Util::WideToUtf8(name).substr(0, kHeadBytes);
}

bool GnssDataRecorderMem::Write(const char* path, const std::string& value) {
  return dataModel_ && dataModel_->SetParameter(path, value.c_str(), kTimeoutMs, nullptr) == 1;
}

bool GnssDataRecorderMem::Start(const std::wstring& name, bool useCurrentMessages, double period,
                                int rotationPeriod, const std::vector<std::string>& eventTexts) {
  rotation_ = rotationPeriod > 0;
  const std::string fileName = rotation_ ? RotationPrefix(name) : ShortenName(name);
  // The name goes into a command line and becomes a board file name of its own.
  if (!ReceiverFileService::IsPlainFileName(fileName)) {
    Util::Log("GnssDataRecorderMem::Start: file name refused", true, Util::LogGnssReceiver);
    return false;
  }
  if (!rotation_) {
    if (!Write("/cur/file/a", fileName)) return false;
    const MessageList messages = BuildMessageList(useCurrentMessages, period);
    // With the current messages the list is empty and no enable command is sent.
    if (!messages.IsEmpty() && MessageOutputCommand::Send(true, *dataModel_, messages, "/cur/file/a") != 1)
      return false;
  } else {
    if (!Write("/par/log/rot/rmold", "on")) return false;
    if (!Write("/par/log/rot/sc/period", std::to_string(rotationPeriod))) return false;
    if (!Write("/par/log/a/sc/period", Util::ToString(period))) return false;
    if (!Write("/par/cmd/create/pre/a", fileName)) return false;
    // Switched on last, when the periods and the prefix are set, so a step refused above returns
    // before this call has started a rotation.
    if (!Write("/par/log/rot/mode", "on")) return false;
  }
  SendEventMarks(eventTexts);
  StartPolling(kFileSizePath, kPollPeriodMs);
  StartPolling(kFileEpochsPath, kPollPeriodMs);
  return true;
}

void GnssDataRecorderMem::SendEventMarks(const std::vector<std::string>& eventTexts) {
  const std::vector<std::string> marks = MakeEventMarks(eventTexts);
  if (marks.empty() || !dataModel_) return;
  std::string line;
  // Two marks go out as event,"A";event,"B" on one line, which is why a semicolon inside a text
  // must have been refused before.
  for (const std::string& mark : marks) line += (line.empty() ? "" : ";") + mark;
  line += '\n';
  dataModel_->Write(line.data(), static_cast<int>(line.size()));
}

void GnssDataRecorderMem::Stop() {
  if (dataModel_) {
    if (rotation_)
      dataModel_->SetParameter("/par/log/rot/mode", "off", kTimeoutMs, nullptr);
    else
      dataModel_->SendCommand("dm,/cur/file/a");
  }
  StopPolling();
}

}  // namespace WQRM
