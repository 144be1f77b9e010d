/*
 * Performs a single operation on a modem model picked by type and turns its result into an exit
 * code. The command name, operand count and number ranges are checked before any port is opened.
 * The model is then built either over a receiver model or over a serial port, and the operation
 * runs between entering and leaving command mode. A firmware installation branches off before that
 * and handles no command mode here.
 */
#include "UhfModemTool.h"

#include <memory>
#include <ostream>

#include "Devices/CommunicationDevices/ModemFirmware/UhfFirmwareInstaller.h"
#include "ReceiverConnection/PortOpening.h"
#include "ReceiverConnection/ReceiverModel.h"
#include "DeviceModel/UHF_Model/Fq915UhfModemModel.h"
#include "DeviceModel/UHF_Model/LBandUhfModemModel.h"
#include "DeviceModel/UHF_Model/ReceiverUhfModemModel.h"
#include "DeviceModel/UHF_Model/UhfModelConstants.h"
#include "DeviceModel/UHF_Model/UhfModemModel.h"
#include "Utils/Ports/PortAddress.h"
#include "Utils/Text/TextConversion.h"

namespace YqTool {

const char* const kUhfModemUsage =
    "devices uhf ADDRESS --type N (get ID | set ID VALUE | info ITEM | status N | firmware FILE)";

namespace {

// std::stoi stops at the first character that is not part of the number, so `used` exposes
// trailing text: "12x" gives 12 with used 2 against size 3 and is refused. Empty or overflowing
// text throws and ends as false. `value` may already be overwritten when the result is false.
bool ParseWhole(const std::string& text, int low, int high, int& value) {
  try {
    std::size_t used = 0;
    value = std::stoi(text, &used);
    return used == text.size() && value >= low && value <= high;
  } catch (...) {
    return false;
  }
}

int Usage(std::ostream& err, const std::string& why) {
  err << "uhf: " << why << "\nusage: yq-tool " << kUhfModemUsage << "\n";
  return 2;
}

}  // namespace

int RunUhfModemCommand(const Arguments& args, std::ostream& out, std::ostream& err) {
  // args: "uhf" ADDRESS "--type" N COMMAND ...
  if (args.size() < 5 || args[2] != "--type") return Usage(err, "ADDRESS --type N and a command");
  int type = 0;
  if (!ParseWhole(args[3], 1, 4, type)) return Usage(err, "--type takes 1 to 4");
  const std::string& command = args[4];
  const std::size_t operands = args.size() - 5;
  int number = 0;
  if (command == "get" || command == "info" || command == "status") {
    // The accepted ranges are 0 to 4 for info, 1 to 16 for status and 0 to 99 for get.
    const int high = command == "info" ? 4 : command == "status" ? 16 : 99;
    if (operands != 1 || !ParseWhole(args[5], command == "status" ? 1 : 0, high, number))
      return Usage(err, command + " takes one number");
  } else if (command == "set") {
    if (operands != 2 || !ParseWhole(args[5], 0, 99, number)) return Usage(err, "set takes ID and VALUE");
  } else if (command == "firmware") {
    if (operands != 1) return Usage(err, "firmware takes FILE");
    // This refusal also guarantees that `plain` is set when the installation below uses it.
    if (type == UHF_MODEL::ReceiverModem) return Usage(err, "the board-driven radio takes no firmware here");
  } else {
    return Usage(err, "unknown command " + command);
  }

  // Declared before the model, which is given its address; locals are destroyed in reverse, so the
  // port outlives the model.
  BasicPort port;
  std::unique_ptr<IUhfModemModel> model;
  // A non-owning pointer to the serial model, kept for InstallFirmware; it stays null for the
  // board-driven radio.
  UhfModemModel* plain = nullptr;
  const std::wstring address = Util::Utf8ToWide(args[1]);
  if (type == UHF_MODEL::ReceiverModem) {
    std::string error;
    WQRM::PortHandle handle = WQRM::OpenPortAddress(address, error);
    if (!handle) {
      err << "uhf: " << error << "\n";
      return 1;
    }
    WQRM::ReceiverModelPtr receiver(new WQRM::ReceiverModel());
    receiver->AttachPort(handle);
    model = std::make_unique<ReceiverUhfModemModel>(&port);
    model->SetReceiverModel(receiver);
  } else {
    Communication::PortAddress configuration;
    if (!Communication::ParsePortAddress(address, configuration)) return Usage(err, "not a port address: " + args[1]);
    port.SetConfiguration(configuration);
    std::unique_ptr<UhfModemModel> serial;
    if (type == UHF_MODEL::Fq915Modem) serial = std::make_unique<Fq915UhfModemModel>(&port);
    else if (type == UHF_MODEL::LBandModem) serial = std::make_unique<LBandUhfModemModel>(&port);
    else serial = std::make_unique<UhfModemModel>(&port);
    // This function makes no open call of its own, so the state can only be tested after the port
    // has been given its configuration.
    if (!port.IsOpen()) {
      err << "uhf: cannot open " << args[1] << "\n";
      return 1;
    }
    serial->SetFirmwareInstaller(std::make_shared<ModemFirmware::UhfFirmwareInstaller>());
    // Must be taken before the move on the next line, which leaves `serial` empty.
    plain = serial.get();
    model = std::move(serial);
  }

  if (command == "firmware") {
    const bool installed = plain->InstallFirmware(args[5]) != 0;
    out << (installed ? "installed\n" : "not installed\n");
    return installed ? 0 : 1;
  }
  // One command exchange: command mode, the operation, back to data mode (the external radio
  // is asked twice, as the device object does).
  if (type == UHF_MODEL::ExternalModem) model->EnterCommandMode(false);
  // For the external radio only this second attempt counts; the result of the first is dropped.
  if (!model->EnterCommandMode(false)) {
    err << "uhf: the modem did not take command mode\n";
    return 1;
  }
  bool good = false;
  if (command == "get") {
    std::string value;
    good = model->GetParameter(number, value) != 0;
    out << value << "\n";
  } else if (command == "set") {
    good = model->SetParameter(number, args[6]) != 0;
  } else if (command == "info") {
    std::string value;
    model->GetInfo(value, number);
    // GetInfo's success is judged by its text: an empty one or "N/A" makes the exit code 1, yet
    // the line is still printed.
    good = !value.empty() && value != "N/A";
    out << value << "\n";
  } else if (command == "status") {
    std::vector<std::string> lines;
    good = model->GetStatusLines(lines, number) != 0;
    for (const std::string& line : lines) out << line << "\n";
  }
  // The storage ids leave command mode themselves.
  if (!(command == "set" && (number == 11 || number == 12 || number == 16))) model->LeaveCommandMode(false);
  return good ? 0 : 1;
}

}  // namespace YqTool
