/*
 * Dispatches the device commands and implements the sound, routing and receiver-start ones here.
 * RunDevicesGroup first takes the ALSA option out of the arguments, then passes the remaining
 * list, command word included, to the handler of that word. StartReceiver brings the settings up
 * before the device manager and takes them down after it, since the manager and the receiver's
 * follow-up work within the opened settings. OpenDeviceSettings does the settings half of that and
 * is shared with the FTP push command.
 */
#include "DevicesGroup.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "Core/Ports/ReceiverPortHost.h"
#include "DeviceManager/DataStreamRouter.h"
#include "DeviceManager/DeviceManagerReceiverPortHost.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "Quillet/Quillet.h"
#include "ReceiverStartWork.h"
#include "UhfModemTool.h"
#include "UhfDeviceTool.h"
#include "ComBoardTool.h"
#include "GsmCallTool.h"
#include "GprsTool.h"
#include "EthernetTool.h"
#include "WifiTool.h"
#include "BluetoothTool.h"
#include "SettingMappers/OnReceiverWorkStarted.h"
#include "SettingMappers/RegisterSettingMappers.h"
#include "Settings/Model/SettingsAccess.h"
#include "Utils/Commands/CommandHandler.h"
#include "Utils/Library/DllObject.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/ProgramPaths.h"
#include "Sound/SoundIn.h"
#include "Sound/WQAudio.h"
#include "Utils/Ports/BasicPort.h"
#include "Utils/Streams/DataStream.h"
#include "Utils/Text/TextConversion.h"

namespace YqTool {

const char* const kDevicesUsage =
    "devices play FILE | record OUT SECONDS | route FROM TO SECONDS  [--alsa-config FILE]\n"
    "  devices start-receiver --data DIR ADDRESS [RAW CORRECTIONS]\n"
    "  devices uhf ADDRESS --type N (get ID | set ID VALUE | info ITEM | status N | firmware FILE)\n"
    "  devices uhf-device --data DIR --type N ADDRESS (apply-link | receive F | transmit F | poll | test U1|U2|U3 | versions)\n"
    "  devices comboard ADDRESS (detect | module N on|off | sim N | antenna int|ext | state NAME | firmware FILE)\n"
    "  devices gsm-call --role answer|originate --modem ADDRESS --board ADDRESS [--number N]\n"
    "      (--corrections-in FILE | --corrections-out FILE) --seconds S [--until-bytes N]\n"
    "  devices gprs-entry|gprs-dial --out DIR --device TTY [--apn A] [--pdp-id N] [--user U] [--no-pap] [--no-chap]\n"
    "      (gprs-dial: [--password-env VAR] [--pppd PATH] [--chat PATH] [--seconds S])\n"
    "  devices gprs-status --out DIR\n"
    "  devices ethernet --adapter NAME [--registry FILE] [--resolver FILE]\n"
    "      (refresh | connected | set-static A M G | set-dns P S | set-dhcp on|off | rebind)\n"
    "  devices wifi [--double] [--control DIR] [--interface NAME] (psk SSID PASS | scan | connect SSID KEY | status)\n"
    "  devices bluetooth [--bus session|system] [--bus-address ADDRESS] [--adapter NAME] [--inquiry-ms N]\n"
    "      (discover | pair ADDR PIN | record | status)";

namespace {

// Accepts whole seconds from 1 to 86400. std::stoi stops at the first character that is no digit,
// so "5x" yields 5 with one character used and fails the length comparison; text without a number
// or out of int range throws and ends as false. On false, seconds may already hold the rejected
// number.
bool ParseSeconds(const std::string& text, int& seconds) {
  try {
    std::size_t used = 0;
    seconds = std::stoi(text, &used);
    return used == text.size() && seconds > 0 && seconds <= 24 * 3600;
  } catch (...) {
    return false;
  }
}

// The count includes the command word, so 4 means one address and 6 means three; two addresses
// make 5 and are refused, because the extra ports come as a pair.
int StartReceiver(const Arguments& args, std::ostream& out, std::ostream& err) {
  if (args.size() != 4 && args.size() != 6) {
    err << "usage: yq-tool devices start-receiver --data DIR ADDRESS [RAW CORRECTIONS]\n";
    return 2;
  }
  if (args[1] != "--data") {
    err << "start-receiver: --data DIR comes first\n";
    return 2;
  }
  // Declared outside the manager's block because the settings model keeps a pointer to this queue
  // until CloseSettingsModel near the end.
  Util::CommandHandler quickTasks(Util::kQuickTasksHandlerName, Util::kQuickTasksLimit);
  OpenDeviceSettings(args[2], quickTasks);
  DeviceManagerReceiverPortHost portHost;
  // The host is registered before the manager exists and withdrawn after it is gone, so that no
  // receiver code runs without one. It is a local object, so leaving it registered past this
  // function would leave a dangling pointer.
  Core::SetReceiverPortHost(&portHost);
  int status = 0;
  {
    WQKP4DeviceManager manager;
    manager.Init();
    WQRM::WQReceiver& receiver = *manager.GetReceiver();
    const std::vector<std::string> addresses(args.begin() + 3, args.end());
    // The mode follows from the number of addresses and is set before the first port is connected.
    receiver.SetThreePortMode(addresses.size() == 3);
    // The position of an address is its port number: 0 for ADDRESS, 1 for RAW, 2 for CORRECTIONS.
    // The first failure sets the status and ends the loop, and the steps below are skipped, but
    // control still passes through Close and the clean-up.
    for (std::size_t port = 0; port < addresses.size() && status == 0; ++port)
      if (!ConnectReceiverPort(receiver, addresses[port], static_cast<int>(port), err)) status = 1;
    if (status == 0 && !receiver.StartWork()) {
      err << "the receiver did not start work\n";
      status = 1;
    }
    if (status == 0) {
      SettingMappers::OnReceiverWorkStarted(receiver);
      // The follow-up may put work on the settings' queue; waiting until it is idle lets that work
      // finish before the identity is read and the settings are closed.
      quickTasks.WaitIdle();
      const SettingMappers::ReceiverIdentity identity = SettingMappers::GetLastReceiverIdentity();
      out << "serial " << identity.serial << "\n";
      const std::string name = SettingMappers::DeviceSettingsNameFor(identity.serial);
      // An empty name means that the receiver has no settings file of its own; a name such as "A1"
      // is printed as "SubDB/A1.ini".
      out << "settings " << (name.empty() ? std::string("(main file)") : "SubDB/" + name + ".ini") << "\n";
    }
    manager.Close();
  }
  Core::SetReceiverPortHost(nullptr);
  Settings::CloseSettingsModel();
  return status;
}

}  // namespace

// Points the process at the given data folder and opens the settings there. The environment
// variable is written first, since the folder roots and program paths are worked out anew after
// it. The queue belongs to the caller and has to live until the settings are closed.
void OpenDeviceSettings(const std::string& dataFolder, Util::CommandHandler& quickTasks) {
  ::setenv("YQ_DATA_DIR", dataFolder.c_str(), 1);
  Util::ReloadFolderRoots();
  Util::ResetProgramPaths();
  // The first callback makes the model's strings from the text alone and ignores its second
  // argument.
  Settings::SetupSettingsModel(
      &quickTasks, [](const wchar_t* text, const wchar_t*) { return new Dll::TString<wchar_t>(text); },
      &Quillet_FillSettingObjectFactory, &SettingMappers::RegisterSettingMappers);
}

int RunDevicesGroup(const Arguments& input, std::ostream& out, std::ostream& err) {
  Arguments args;
  Sound::AlsaSettings alsa;
  // The option may stand anywhere on the line. It is removed together with its value, so the
  // handlers below can count and index their arguments as if it had not been given.
  for (std::size_t i = 0; i < input.size(); ++i) {
    if (input[i] == "--alsa-config") {
      if (i + 1 >= input.size() || !Sound::AlsaSettings::FromConfigFile(input[i + 1], alsa)) {
        err << "cannot read the ALSA configuration\n";
        return 2;
      }
      ++i;
    } else {
      args.push_back(input[i]);
    }
  }
  int seconds = 0;
  // The handlers get the whole list with their command word at index 0, and check the rest
  // themselves.
  if (!args.empty() && args[0] == "start-receiver") return StartReceiver(args, out, err);
  if (!args.empty() && args[0] == "uhf") return RunUhfModemCommand(args, out, err);
  if (!args.empty() && args[0] == "uhf-device") return RunUhfDeviceCommand(args, out, err);
  if (!args.empty() && args[0] == "comboard") return RunComBoardCommand(args, out, err);
  if (!args.empty() && args[0] == "gsm-call") return RunGsmCallCommand(args, out, err);
  if (!args.empty() && args[0] == "gprs-entry") return RunGprsEntryCommand(args, out, err);
  if (!args.empty() && args[0] == "gprs-dial") return RunGprsDialCommand(args, out, err);
  if (!args.empty() && args[0] == "gprs-status") return RunGprsStatusCommand(args, out, err);
  if (!args.empty() && args[0] == "ethernet") return RunEthernetCommand(args, out, err);
  if (!args.empty() && args[0] == "wifi") return RunWifiCommand(args, out, err);
  if (!args.empty() && args[0] == "bluetooth") return RunBluetoothCommand(args, out, err);
  if (args.size() == 2 && args[0] == "play") {
    WQAudio audio(alsa);
    audio.PlaySnd(Util::Utf8ToWide(args[1]));
    // Playing goes on after PlaySnd returns, so the wait has to come before audio leaves its
    // scope.
    audio.WaitUntilSilent(-1);
    out << "played " << args[1] << "\n";
    return 0;
  }
  // A wrong count or a bad duration makes this condition false, and control falls through to the
  // usage text and exit code 2.
  if (args.size() == 3 && args[0] == "record" && ParseSeconds(args[2], seconds)) {
    SoundIn recorder(alsa);
    // Start takes milliseconds; the limit of 86400 seconds gives 86,400,000, which fits an int.
    if (!recorder.Start(Util::Utf8ToWide(args[1]), seconds * 1000)) {
      err << "cannot start recording\n";
      return 1;
    }
    recorder.WaitUntilIdle();
    // An error during the recording shows up only after the wait, so it is checked apart from the
    // failure to start.
    if (!recorder.GetLastError().empty()) {
      err << recorder.GetLastError() << "\n";
      return 1;
    }
    out << recorder.GetCurrentDuration() << "\n";
    return 0;
  }
  if (args.size() == 4 && args[0] == "route" && ParseSeconds(args[3], seconds)) {
    BasicPort from, to;
    // Open reports success as exactly 1, so any other result counts as a failure; the second port
    // is not tried when the first one fails.
    if (from.Open(Util::Utf8ToWide(args[1])) != 1 || to.Open(Util::Utf8ToWide(args[2])) != 1) {
      err << "cannot open the ports\n";
      return 1;
    }
    // The streams point to the ports and the router's route points to the streams, hence the order
    // of declaration: destruction runs backwards, and nothing is destroyed while something else
    // still refers to it.
    Util::DataStream<BasicPort> source(&from, "from"), destination(&to, "to");
    {
      // The route works in the background while this thread sleeps. The inner block destroys the
      // router when the time is up, before the result is printed.
      DataStreamRouter router;
      router.AddRoute(&source, &destination);
      std::this_thread::sleep_for(std::chrono::seconds(seconds));
    }
    out << "routed " << args[1] << " -> " << args[2] << "\n";
    return 0;
  }
  err << "usage: yq-tool " << kDevicesUsage << "\n";
  return 2;
}

}  // namespace YqTool
