#include "Devices/CommunicationDevices/ModemFirmware/WelcomeFirmwareUpdater.h"

#include <sstream>
#include <vector>

#include "Utils/Logging/Log.h"

namespace ModemFirmware {

namespace {
constexpr int kReadLimit = 10240;
constexpr int kAnswerRoom = 10000;
}  // namespace

WelcomeFirmwareUpdater::WelcomeFirmwareUpdater(WelcomeProfile profile, Firmware::IFirmwareClock& clock)
    : FirmwareUpdater(clock), profile_(std::move(profile)) {
  // These updaters trace into the program's default category, the base's lines included.
  SetLog([](const std::string& text) { Util::Log(text, true, Util::LogDefault); });
}

void WelcomeFirmwareUpdater::Log(const std::string& text) const {
  if (GetLog()) GetLog()(text);
}

bool WelcomeFirmwareUpdater::BeforeInstallFirmware(Firmware::IFirmwareLine&) {
  Log(profile_.name + "::BeforeInstallFirmware - Started before install firmware procedure.");
  Log(profile_.name + "::BeforeInstallFirmware - Finished before install firmware procedure.");
  return true;
}

bool WelcomeFirmwareUpdater::ReadPort(Firmware::IFirmwareLine& line, std::string& bytes, int ms) {
  GetClock().SleepMs(ms);
  std::vector<char> buffer(kReadLimit);
  const int got = line.Read(buffer.data(), kReadLimit, ms);
  if (got <= 0) return false;
  bytes.append(buffer.data(), static_cast<std::size_t>(got));
  return true;
}

int WelcomeFirmwareUpdater::ReadStep(Firmware::IFirmwareLine& line, std::string& bytes) {
  try {
    return ReadPort(line, bytes, profile_.readMs) ? 2 : 0;
  } catch (...) {
    return 1;
  }
}

bool WelcomeFirmwareUpdater::AfterInstallFirmware(Firmware::IFirmwareLine& line) {
  const std::string method = profile_.name + "::AfterInstallFirmware";
  Log(method + " - Started after install firmware procedure.");
  std::string answer;
  answer.reserve(kAnswerRoom);
  for (int read = 0; read < profile_.reads; ++read) {
    std::string bytes;
    bytes.reserve(100);
    const int result = ReadStep(line, bytes);
    std::ostringstream location;
    location << "[" << method << " at " << __FILE__ << ":" << profile_.sourceLine << "]" << result;
    Log(location.str());
    if (bytes.empty()) continue;
    Log("Read from port[size=" + std::to_string(bytes.size()) + "]");
    answer += bytes;
    Log(method + " - Full answer is:");
    Log(answer);
    // The restarted device may send its welcome in pieces: look at everything received.
    if (answer.find(profile_.welcome) != std::string::npos) {
      Log(profile_.successLine);
      return true;
    }
  }
  std::istringstream lines(profile_.failureLines);
  for (std::string text; std::getline(lines, text);) Log(text);
  return false;
}

ComBoardFirmwareUpdater::ComBoardFirmwareUpdater(Firmware::IFirmwareClock& clock)
    : WelcomeFirmwareUpdater(
          {"ComBoardFirmwareUpdater", "ORVANTE Y.Q. COM FW Version", 20, 500, 44,
           "ComBoardFirmwareUpdater::AfterInstallFirmware - Finished after install firmware procedure - sucessfully "
           "received \"ORVANTE Y.Q. COM FW Version\" wecome string.",
           "ComBoardFirmwareUpdater::AfterInstallFirmware - Have not received the \"ORVANTE Y.Q. COM FW Version\" string "
           "after update.\n"
           "ComBoardFirmwareUpdater::AfterInstallFirmware - Finished after install firmware procedure without receiving "
           "welocme struing."},
          clock) {}

UHFModemFirmwareUpdater::UHFModemFirmwareUpdater(Firmware::IFirmwareClock& clock)
    : WelcomeFirmwareUpdater(
          {"UHFModemFirmwareUpdater", "AWRocs Real Time Software", 80, 1000, 50,
           "UHFModemFirmwareUpdater::AfterInstallFirmware - Finished after install firmware procedure - sucessfully "
           "received \"AWRocs Real Time Software\" wecome string.",
           "UHFModemFirmwareUpdater::AfterInstallFirmware - Finished after install firmware procedure - No \"AWRocs Real "
           "Time Software\" wecome string received."},
          clock) {
  SetStartCommand("XMOD IMAGE\r\n", "Starting to Download");
}

}  // namespace ModemFirmware
