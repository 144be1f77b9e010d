#include "Screens/RadioScreens/AnalyzerSweep.h"

#include <cstdlib>

#include "Core/Settings/SettingAccessors.h"
#include "Screens/RadioScreens/RadioDevice.h"

namespace RadioScreens {

namespace {

const char* const kScanStopped = "Scanning Stopped...\r\n";
constexpr std::size_t kDataLineLength = 13;
constexpr std::size_t kFrequencyDigits = 9;

// The leading number, as the C run-time's text-to-integer conversion takes it, in 32 bits.
std::uint32_t ReadNumber(const std::wstring& text) { return std::uint32_t(std::wcstoll(text.c_str(), nullptr, 10)); }

}  // namespace

AnalyzerSettings AnalyzerSettingsFor(int modemType) {
  if (modemType == kFq915)
    return {"Stng/Communication/FQ915/FrequecyScanner/StartFrequency", "Stng/Communication/FQ915/FrequecyScanner/StopFrequency",
            "Stng/Communication/FQ915/FrequecyScanner/FrequencyStep"};
  return {"Stng/Communication/UHFModem/FrequecyScanner/StartFrequency",
          "Stng/Communication/UHFModem/FrequecyScanner/StopFrequency",
          "Stng/Communication/UHFModem/FrequecyScanner/FrequencyStep"};
}

AnalyzerRange MakeAnalyzerRange(int modemType, const std::wstring& startText, const std::wstring& stopText,
                                const std::wstring& stepText) {
  AnalyzerRange range;
  const std::uint32_t start = ReadNumber(startText);
  const std::uint32_t stop = ReadNumber(stopText);
  const std::uint32_t step = ReadNumber(stepText);
  // The internal modem is handed the point count in place of the step and the FQ915 module its
  // step as read, so a step of 0 sweeps the range with the 100 points. The other radios' model
  // widens a step of 0 to 100 Hz, of which 100 points would show only the band's first 10 kHz.
  const bool zeroStepWidened = step == 0 && modemType != kInternalUhf && modemType != kFq915;
  if (stop <= start || zeroStepWidened) {
    // A reversed span wraps past 4 GHz in the scale and the labels; a stop at the start divides
    // by nothing.
    range.problem = L"The stop frequency must be above the start frequency and the step above 0.";
  } else {
    range.start = start;
    range.stop = stop;
    range.step = step;
    if (step != 0) range.pointCount = (stop - start) / step;
  }
  if (modemType == kInternalUhf) range.step = range.pointCount;
  return range;
}

AnalyzerRange LoadAnalyzerRange(int modemType) {
  const AnalyzerSettings settings = AnalyzerSettingsFor(modemType);
  return MakeAnalyzerRange(modemType, Settings::GetValueTextById(settings.start), Settings::GetValueTextById(settings.stop),
                           Settings::GetValueTextById(settings.step));
}

bool AnalyzerSweep::Advance(IRadioDevice& device) {
  switch (state_) {
    case kWaiting:
      if (ticks_ < kWaitRedraws)
        ++ticks_;
      else
        state_ = kStarting;
      return false;
    case kStarting:
      device.StartScan(range_.start, range_.stop, range_.step);
      state_ = kSweeping;
      return false;
    case kSweeping:
      break;
  }
  buffer_ += device.ReadScanText();
  if (type_ == kInternalUhf && buffer_.empty()) device.SwitchToCommandMode();
  if (type_ == kInternalUhf) {
    const std::size_t stopped = buffer_.find(kScanStopped);
    // The status line stays in the text and is read with the rest.
    if (stopped != std::string::npos) {
      writePosition_ = 0;
      device.StartScan(range_.start, range_.stop, range_.step);
      sweepFlag_ = !sweepFlag_;
    }
  }
  Parse();
  return true;
}

void AnalyzerSweep::Feed(const std::string& text) {
  buffer_ += text;
  Parse();
}

void AnalyzerSweep::Parse() {
  bool any = false;
  std::uint32_t last = 0;
  // The lines are taken from a moving start and the buffer cut once: a whole sweep's text in one
  // piece costs one pass, not one copy of the rest per line.
  std::size_t begin = 0;
  for (std::size_t end = buffer_.find("\r\n"); end != std::string::npos && buffer_.size() - begin > 2;
       end = buffer_.find("\r\n", begin)) {
    const std::string line = buffer_.substr(begin, end - begin);
    begin = end + 2;
    if (line.size() < kDataLineLength) continue;
    // A line long enough is a measurement; its frequency is the number its first nine
    // characters begin with (0 when they begin with none).
    const long hz = std::strtol(line.substr(0, kFrequencyDigits).c_str(), nullptr, 10);
    const std::size_t dash = line.find('-');
    long level = 0;
    if (dash != std::string::npos) {
      char* levelEnd = nullptr;
      level = std::strtol(line.c_str() + dash, &levelEnd, 10);
      // "-" with no digits: no level was measured, and 0 dBm would stand above the grid.
      if (levelEnd == line.c_str() + dash) continue;
    } else if (storedCount_ > 0) {
      // A measurement the radio gave no level for keeps the level of the one before it.
      level = lastStored_.dbm;
    } else {
      continue;  // nothing measured yet to stand in for it
    }
    Store({std::uint32_t(hz), std::int32_t(level)});
    any = true;
    last = std::uint32_t(hz);
  }
  buffer_.erase(0, begin);
  if (any && last >= range_.stop) writePosition_ = 0;
}

void AnalyzerSweep::Store(const AnalyzerPoint& point) {
  ++storedCount_;
  lastStored_ = point;
  if (points_.size() < range_.pointCount) {
    points_.push_back(point);
    return;
  }
  if (writePosition_ < range_.pointCount) points_[writePosition_] = point;
  ++writePosition_;
}

}  // namespace RadioScreens
