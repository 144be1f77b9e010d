/*
 * Turns one command line into one request to the communication board and an exit code. The
 * arguments are checked completely first, and the operands are turned into small numbers, so a
 * mistyped command returns 2 before a board model exists. After that the model gets its address
 * and firmware installer, connects, and a second chain over the same command names carries the
 * request out. Switching commands report through Done, while queries print their answer and set
 * the status themselves.
 */
#include "ComBoardTool.h"

#include <cmath>
#include <ostream>

#include "DeviceModel/ComBoard_Model/ComBoardModel.h"
#include "Devices/CommunicationDevices/ComBoard/ComBoardFirmwareInstaller.h"
#include "Utils/Text/TextConversion.h"
#include "WaitScale.h"

namespace YqTool {

const char* const kComBoardUsage =
    "devices comboard ADDRESS (detect | module N on|off | sim N | antenna int|ext | state NAME | firmware FILE)";

namespace {

// Returns the exit code 2 itself, so that a failed check can complain and leave in one return
// statement.
int Usage(std::ostream& err, const std::string& why) {
  err << "comboard: " << why << "\nusage: yq-tool " << kComBoardUsage << "\n";
  return 2;
}

// Maps the model's yes or no to exit code 0 or 1; success goes to out and failure to err, so a
// script reading out sees no failure text.
int Done(std::ostream& out, std::ostream& err, bool ok, const std::string& what) {
  if (!ok) {
    err << "comboard: " << what << " failed\n";
    return 1;
  }
  out << what << " done\n";
  return 0;
}

}  // namespace

int RunComBoardCommand(const Arguments& input, std::ostream& out, std::ostream& err) {
  Arguments args;
  WaitScale scale;
  if (!scale.Take(input, args, err)) return 2;
  // args: "comboard" ADDRESS COMMAND ...
  if (args.size() < 3) return Usage(err, "ADDRESS and a command");
  const std::string& command = args[2];
  // The first three arguments are the group word, the address and the command, so "comboard ADDR
  // module 3 on" has 5 - 3 = 2 operands, found at args[3] and args[4].
  const std::size_t operands = args.size() - 3;
  int module = -1, sim = 0, external = -1;
  if (command == "detect") {
    if (operands != 0) return Usage(err, "detect takes nothing");
  } else if (command == "module") {
    // The count is tested first because the tests after it index args[3] and args[4]. The length
    // test keeps out "12", whose first character alone would pass as module 1.
    if (operands != 2 || args[3].size() != 1 || args[3][0] < '0' || args[3][0] > '4' || (args[4] != "on" && args[4] != "off"))
      return Usage(err, "module takes 0 to 4 and on or off");
    module = args[3][0] - '0';
  } else if (command == "sim") {
    if (operands != 1 || (args[3] != "1" && args[3] != "2")) return Usage(err, "sim takes 1 or 2");
    sim = args[3][0] - '0';
  } else if (command == "antenna") {
    if (operands != 1 || (args[3] != "int" && args[3] != "ext")) return Usage(err, "antenna takes int or ext");
    external = args[3] == "ext" ? 1 : 0;
  } else if (command == "state" || command == "firmware") {
    if (operands != 1) return Usage(err, command + " takes one operand");
  } else {
    return Usage(err, "unknown command " + command);
  }

  ComBoardModel board(scale.Sleeper());
  board.SetPortAddress(Util::Utf8ToWide(args[1]));
  // Set before Connect and before the firmware branch, which reaches the installer through the
  // model.
  board.SetFirmwareInstaller(&ModemFirmware::InstallComBoardFirmware);
  if (!board.Connect()) {
    err << "comboard: cannot open " << args[1] << "\n";
    return 1;
  }
  int status = 0;
  if (command == "detect") {
    out << "rate " << board.GetDetectedBaudRate() << "\nreply-timeout " << board.GetReplyTimeout() << "\nrejecting "
        << (board.IsRejecting() ? "yes" : "no") << "\nsoftware " << Util::WideToUtf8(board.GetSoftwareInfo()) << "\n";
    // The four lines are printed in either case; a rate of zero or less means that no rate was
    // found and gives exit code 1.
    status = board.GetDetectedBaudRate() > 0 ? 0 : 1;
  } else if (command == "module") {
    status = Done(out, err, board.SwitchModule(module, args[4] == "on"), "module " + args[3] + " " + args[4]);
  } else if (command == "sim") {
    status = Done(out, err, board.SelectSim(sim), "sim " + args[3]);
  } else if (command == "antenna") {
    status = Done(out, err, board.SelectAntenna(external), "antenna " + args[3]);
  } else if (command == "state") {
    const std::string& name = args[3];
    if (name == "TEST" || name == "TEMP") {
      const std::wstring text = name == "TEST" ? board.GetTestState() : board.GetTemperature();
      out << Util::WideToUtf8(text) << "\n";
      status = text.empty() ? 1 : 0;
    } else if (name == "PLL") {
      // An unlocked PLL is an answer and not a failure, so the status stays 0 either way.
      const bool locked = board.IsStateEqual("PLL", L"YES");
      out << (locked ? "YES" : "not locked") << "\n";
    } else {
      const double value = board.GetStateValue(name);
      // NaN stands for a missing value, which leaves 0 free as a real reading that is printed with
      // exit code 0.
      if (std::isnan(value)) {
        out << "no value\n";
        status = 1;
      } else {
        out << value << "\n";
      }
    }
  } else {
    board.Suspend();
    status = Done(out, err, board.InstallFirmware(Util::Utf8ToWide(args[3])), "firmware");
  }
  // The model's shutdown switches the modem and the phone off, as at the program's end; the
  // tool leaves the board as the command set it.
  board.SetSuspended(true);
  return status;
}

}  // namespace YqTool
