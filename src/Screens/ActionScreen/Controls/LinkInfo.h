#pragma once
// What the link tiles show of the correction links: which link brings corrections in (UHF, GSM,
// Bluetooth, then the Internet kind) with its format and statistics, and which sends them out
// with its format, sent count and radio power. Built anew on every update.

#include <string>
#include <vector>

#include "ReceiverData/Epochs/IEpochRecord.h"

namespace ActionScreen {

struct ReceiverLinkInfo {
  std::wstring format = L" ";
  std::wstring elapsedTime = L"--";
  std::wstring extrapolation = L"--";
  std::wstring quality = L"--";
  std::wstring messagesCount = L"--";
  bool ggaEnabled = false;
  bool ggaSent = false;
  int image = 0;
  std::string linkName;
};

struct TransmitterLinkInfo {
  std::wstring format = L" ";
  std::wstring messagesCount = L" ";
  std::wstring power = L" ";
  int image = 0;
  std::string linkName;
};

void FillReceiverLinkInfo(ReceiverLinkInfo& info);
void FillTransmitterLinkInfo(TransmitterLinkInfo& info);

// The link whose figures the tiles show: the first with a positive quality whose last message is
// younger than 999 s; null when none is. A data-link record holds the age in seconds (value1),
// the messages received (value2), a second counter (value3) and the quality in percent (value).
const WQRM::DataLinkRecord* FirstWorkingLink(const std::vector<WQRM::DataLinkRecord>& links);

// The elapsed-time text of the solution's correction age (seconds): the age plus 0.1, cut toward
// zero; the link's own text stays when the age is not a number (an infinite age is none either).
std::wstring CorrectionAgeText(double age, const std::wstring& linkAge);

// The format without a leading "<word> - " of `width` characters (6 for the translated "RTK", 7
// for "DGPS"); a word whose prefix has another length never matches.
std::wstring WithoutPrefix(const std::wstring& format, const std::wstring& word, std::size_t width);
// The output-power index of the radio: "Stng/Communication/UHFModem/OutputPower", or
// "...OutputPowerHigh" for modem type 4; the largest integer for a text that is not one.
int UhfPowerIndex(int modemType);

}  // namespace ActionScreen
