/*
 * Waits for a restarted device's welcome text after an upload and traces every step of the wait.
 * Each updater brings its table of values and a way to read once; AwaitWelcome runs the loop,
 * collects the pieces and decides. The constructors send the base's log lines to the same trace
 * before any hook can run. Reads pass through ReadResult, which turns their outcome into a number.
 */
#include "Devices/CommunicationDevices/ModemFirmware/WelcomeFirmwareUpdater.h"

#include <sstream>

#include "Utils/Logging/Log.h"

namespace ModemFirmware {

namespace {
constexpr int kAnswerRoom = 10000;
constexpr int kByteRoom = 100;

void Trace(const std::string& text, bool newline = true) { Util::Log(text, newline, Util::LogDefault); }

// The base's own lines go to the same trace as the hooks'.
void TraceBaseLines(Firmware::FirmwareUpdater& updater) {
  updater.SetLog([](const std::string& text) { Trace(text); });
}

// 2 when the read brought bytes, 0 when not; 1 when it ended in an exception.
template <class Read>
int ReadResult(Read read) {
  // Nothing thrown by a read gets past this point, so a failed read costs one turn of the wait and
  // the next turn still runs.
  try {
    return read() ? 2 : 0;
  } catch (...) {
    return 1;
  }
}
}  // namespace

bool LogBeforeInstall(const WelcomeWait& wait) {
  const std::string name = wait.name;
  Trace(name + "::BeforeInstallFirmware - Started before install firmware procedure.");
  Trace(name + "::BeforeInstallFirmware - Finished before install firmware procedure.");
  return true;
}

bool AwaitWelcome(const WelcomeWait& wait, const std::function<int(std::string& bytes)>& readStep) {
  const std::string method = std::string(wait.name) + "::AfterInstallFirmware";
  Trace(method + " - Started after install firmware procedure.");
  std::string answer;
  answer.reserve(kAnswerRoom);
  std::string bytes;
  bytes.reserve(kByteRoom);
  // A turn counts even when it brings nothing or fails. For the board, 20 turns with a 500 ms
  // sleep make 10 seconds of sleeping, plus the time the reads themselves take.
  for (int read = 0; read < wait.reads; ++read) {
    // The buffer is reused, so without this a read that leaves it untouched would add the previous
    // piece to the answer a second time.
    bytes.clear();
    const int result = readStep(bytes);
    std::ostringstream location;
    location << "[" << method << " at " << __FILE__ << ":" << wait.sourceLine << "]";
    // Written without a line end, so that the result traced next completes the same line, as in
    // "...:50]2".
    Trace(location.str(), false);
    Trace(std::to_string(result));
    // The bytes decide here and not the result, which is only traced: bytes left by a read that
    // then threw would still join the answer.
    if (bytes.empty()) continue;
    Trace("Read from port[size=" + std::to_string(bytes.size()) + "]");
    answer += bytes;
    Trace(method + " - Full answer is:");
    Trace(answer);
    // The restarted device may send its welcome in pieces: look at everything received.
    if (answer.find(wait.welcome) != std::string::npos) {
      Trace(wait.successLine);
      return true;
    }
  }
  // Each line becomes a trace record of its own: two for the board's text, one for the modem's.
  std::istringstream lines(wait.failureLines);
  for (std::string text; std::getline(lines, text);) Trace(text);
  return false;
}

const WelcomeWait ComBoardFirmwareUpdater::kWelcome = {
    "ComBoardFirmwareUpdater",
    "ORVANTE Y.Q. COM FW Version",
    20,
    500,
    44,
    "ComBoardFirmwareUpdater::AfterInstallFirmware - Finished after install firmware procedure - sucessfully "
    "received \"ORVANTE Y.Q. COM FW Version\" wecome string.",
    "ComBoardFirmwareUpdater::AfterInstallFirmware - Have not received the \"ORVANTE Y.Q. COM FW Version\" string "
    "after update.\n"
    "ComBoardFirmwareUpdater::AfterInstallFirmware - Finished after install firmware procedure without receiving "
    "welocme struing."};

ComBoardFirmwareUpdater::ComBoardFirmwareUpdater(Firmware::IFirmwareClock& clock) : FirmwareUpdater(clock) {
  TraceBaseLines(*this);
}

bool ComBoardFirmwareUpdater::BeforeInstallFirmware(Firmware::IFirmwareLine&) { return LogBeforeInstall(kWelcome); }

bool ComBoardFirmwareUpdater::AfterInstallFirmware(Firmware::IFirmwareLine& line) {
  return AwaitWelcome(kWelcome, [&](std::string& bytes) {
    return ReadResult([&] { return ReadPort(line, bytes, kWelcome.readMs); });
  });
}

const WelcomeWait UHFModemFirmwareUpdater::kWelcome = {
    "UHFModemFirmwareUpdater",
    "AWRocs Real Time Software",
    80,
    1000,
    50,
    "UHFModemFirmwareUpdater::AfterInstallFirmware - Finished after install firmware procedure - sucessfully "
    "received \"AWRocs Real Time Software\" wecome string.",
    "UHFModemFirmwareUpdater::AfterInstallFirmware - Finished after install firmware procedure - No \"AWRocs Real "
    "Time Software\" wecome string received."};

UHFModemFirmwareUpdater::UHFModemFirmwareUpdater(Firmware::IFirmwareClock& clock) : FirmwareUpdater(clock) {
  TraceBaseLines(*this);
  // Only the modem sets a start command; the board keeps the one the base begins with.
  SetStartCommand("XMOD IMAGE\r\n", "Starting to Download");
}

bool UHFModemFirmwareUpdater::BeforeInstallFirmware(Firmware::IFirmwareLine&) { return LogBeforeInstall(kWelcome); }

bool UHFModemFirmwareUpdater::AfterInstallFirmware(Firmware::IFirmwareLine& line) {
  return AwaitWelcome(kWelcome, [&](std::string& bytes) { return ReadStep(line, bytes); });
}

int UHFModemFirmwareUpdater::ReadStep(Firmware::IFirmwareLine& line, std::string& bytes) {
  return ReadResult([&] { return ReadOnce(line, bytes); });
}

bool UHFModemFirmwareUpdater::ReadOnce(Firmware::IFirmwareLine& line, std::string& bytes) {
  return ReadPort(line, bytes, kWelcome.readMs);
}

}  // namespace ModemFirmware
