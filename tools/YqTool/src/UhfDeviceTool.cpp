/*
 * Runs one operation on the UHF modem inside a complete device manager and reports which settings
 * it altered. RunUhfDeviceCommand checks the fixed argument positions, opens the settings over a
 * quick-task handler, starts a manager of the chosen modem type and passes the rest of the command
 * line to Run. Snapshots of the watched settings taken around Run give the printed differences.
 * The quick tasks are drained before the second snapshot, and the manager is closed before the
 * settings model.
 */
#include "UhfDeviceTool.h"

#include <map>

#include "Core/Settings/SettingAccessors.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "DeviceManager/Wiring/UhfDeviceSet.h"
#include "Devices/CommunicationDevices/UHFModem/UhfSettingsBridge.h"
#include "Devices/CommunicationDevices/UHFModem/WQUhfModem.h"
#include "Devices/CommunicationDevices/UHFModem/WQUhfTestModel.h"
#include "DevicesGroup.h"
#include "ReceiverStartWork.h"
#include "Settings/Model/SettingsAccess.h"
#include "Utils/Commands/CommandHandler.h"
#include "Utils/Text/TextConversion.h"

namespace YqTool {
namespace {

const char* const kUsage =
    "usage: yq-tool devices uhf-device --data DIR --type N ADDRESS "
    "(apply-link | receive FORMAT | transmit FORMAT | poll | test U1|U2|U3 | versions)\n";

// Only ids listed here can appear in the change report; a command that alters another setting does
// so without a line of output.
const char* const kWatched[] = {
    "Stng/Communication/UHFModem/Frequency",
    "Stng/Communication/UHFModem/OutputPower",
    "Stng/Communication/UHFModem/ProtocolType",
    "Stng/Communication/UHFModem/KelvoProtocol/Modulation",
    "Stng/Communication/UHFModem/KelvoProtocol/ChannelSpacing/ChannelSpacingDBPSK",
    "Stng/Communication/UHFModem/KelvoProtocol/FEC",
    "Stng/Communication/UHFModem/KelvoProtocol/Scrambling",
    "Stng/Gnss/ReceiveData/UHFModemFormat",
    "Stng/Gnss/TransmitData/UHFModemFormat",
};

// Both snapshots hold exactly the ids of kWatched, so the caller's before.at() finds each key. The
// map also makes the report come out sorted by id, not in the array's order.
std::map<std::string, std::wstring> Snapshot() {
  std::map<std::string, std::wstring> values;
  for (const char* id : kWatched) values[id] = Settings::GetValueTextById(id);
  return values;
}

bool ParseType(const std::string& text, int& type) {
  // Exactly one digit is accepted: "3" gives 3, while "03" fails on its length. On failure `type`
  // keeps its old value.
  if (text.size() != 1 || text[0] < '1' || text[0] > '4') return false;
  type = text[0] - '0';
  return true;
}

// Expects a non-empty `command`, which the caller's argument count ensures. A known name with the
// wrong number of operands matches no branch and ends at the usage text with 2.
int Run(WQKP4DeviceManager& manager, Util::CommandHandler& quickTasks, const Arguments& command, std::ostream& out,
        std::ostream& err) {
  const std::shared_ptr<WQUhfModem> modem = manager.GetUhfModem();
  if (!modem) {
    err << "no UHF modem\n";
    return 1;
  }
  const std::string& name = command[0];
  if (name == "apply-link" && command.size() == 1) {
    UhfSettingsBridge::ApplyUhfLinkSettings(*modem);
    out << "applied frequency " << Util::WideToUtf8(Settings::GetValueTextById("Stng/Communication/UHFModem/Frequency"))
        << ", output power and protocol\n";
    return 0;
  }
  if ((name == "receive" || name == "transmit") && command.size() == 2) {
    const char* id = name == "receive" ? "Stng/Gnss/ReceiveData/UHFModemFormat" : "Stng/Gnss/TransmitData/UHFModemFormat";
    Settings::SetValueTextById(id, Util::Utf8ToWide(command[1]), Settings::kStoreAndMap);
    // The link mode is read only once the quick tasks are idle, so work queued by the setting
    // change is reflected in the printed values.
    quickTasks.WaitIdle();
    out << "link mode " << modem->GetLinkMode() << ", powered " << modem->GetPowered() << "\n";
    return 0;
  }
  if (name == "poll" && command.size() == 1) {
    // The first poll reads the values back (no frequency known), the second the status lines.
    modem->ClearFrequency();
    std::vector<std::string> lines;
    if (!modem->PollStatus(lines, 7) || !modem->PollStatus(lines, 7)) {
      err << "the modem is busy or refused the exchange\n";
      return 1;
    }
    for (const std::string& line : lines) out << line << "\n";
    out << "frequency " << modem->GetFrequency() << "\n";
    return 0;
  }
  if (name == "test" && command.size() == 2) {
    WQUhfTestModel* test = manager.GetUhfTestModel();
    // A name that is none of the three toggles nothing: the comma operator in the last branch
    // prints the usage and then returns 2.
    if (command[1] == "U1")
      test->ToggleU1();
    else if (command[1] == "U2")
      test->ToggleU2();
    else if (command[1] == "U3")
      test->ToggleU3();
    else
      return err << kUsage, 2;
    quickTasks.WaitIdle();
    out << "test " << test->GetTestName() << ", link mode " << modem->GetLinkMode() << "\n";
    return 0;
  }
  if (name == "versions" && command.size() == 1) {
    out << "firmware " << modem->GetFWVersionText() << "\n";
    out << "shown " << Util::WideToUtf8(modem->GetVersionText()) << "\n";
    out << "hardware " << modem->GetHardwareVersion() << "\n";
    return 0;
  }
  err << kUsage;
  return 2;
}

}  // namespace

int RunUhfDeviceCommand(const Arguments& args, std::ostream& out, std::ostream& err) {
  int type = 0;
  // Seven is the group word, two option pairs, ADDRESS and at least one command word, so args[6]
  // exists below.
  if (args.size() < 7 || args[1] != "--data" || args[3] != "--type" || !ParseType(args[4], type)) {
    err << kUsage;
    return 2;
  }
  const std::string address = args[5];
  const Arguments command(args.begin() + 6, args.end());
  // Declared outside the manager's block, so it outlives the manager and can be drained while the
  // manager still exists.
  Util::CommandHandler quickTasks(Util::kQuickTasksHandlerName, Util::kQuickTasksLimit);
  OpenDeviceSettings(args[2], quickTasks);
  int status = 0;
  {
    WQKP4DeviceManager manager;
    DeviceManagerHost host;
    host.uhfDevices = [&address, type](WQKP4DeviceManager& devices) {
      UhfDevice::UhfDeviceOptions options;
      if (type == 4)
        options.externalAddress = Util::Utf8ToWide(address);
      else if (type != 1)
        options.internalAddress = Util::Utf8ToWide(address);
      return UhfDevice::MakeUhfDevices(devices, options);
    };
    // Chosen before the start-up, which then identifies no module of its own.
    manager.SetUhfModemType(type);
    manager.Init(std::move(host));
    // For type 1 ADDRESS names the receiver's port, which is why the options above stay empty. A
    // failed connection skips Run, but the closing steps below still take place.
    if (type == 1) {
      WQRM::WQReceiver& receiver = *manager.GetReceiver();
      if (!ConnectReceiverPort(receiver, address, 0, err) || !receiver.StartWork()) status = 1;
    }
    // Taken after Init and the receiver start, so that settings they change are not reported as
    // the command's doing.
    const auto before = Snapshot();
    if (status == 0) status = Run(manager, quickTasks, command, out, err);
    quickTasks.WaitIdle();
    for (const auto& entry : Snapshot()) {
      const std::wstring& old = before.at(entry.first);
      if (old != entry.second)
        out << entry.first << ": " << Util::WideToUtf8(old) << " -> " << Util::WideToUtf8(entry.second) << "\n";
    }
    manager.Close();
  }
  Settings::CloseSettingsModel();
  return status;
}

}  // namespace YqTool
