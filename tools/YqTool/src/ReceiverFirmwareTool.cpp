#include "ReceiverFirmwareTool.h"
#include "ReceiverStartWork.h"

#include "DeviceManager/GnssBoardUpgrade.h"
#include "DeviceManager/WQPowerBoard.h"
#include "Devices/GnssReceiver/WQReceiver.h"
#include "ReceiverServices/Firmware/FirmwareUpdater.h"
#include "Utils/Ports/PortConnection.h"
#include "Utils/Text/TextConversion.h"

#include <memory>
#include <mutex>

namespace YqTool {
namespace {

int Usage(std::ostream& err) {
  err << "usage: yq-tool receiver <address> firmware FILE.zip [--power ADDRESS] | xmodem FILE\n";
  return 2;
}

std::shared_ptr<Communication::PortConnection> OpenPort(const std::string& text, std::ostream& err) {
  Communication::PortAddress address;
  auto port = std::make_shared<Communication::PortConnection>();
  if (!Communication::ParsePortAddress(Util::Utf8ToWide(text), address) || !port->Open(address)) {
    err << text << ": cannot open\n";
    return nullptr;
  }
  return port;
}

class LockedLog {
 public:
  explicit LockedLog(std::ostream& out) : out_(out) {}
  void operator()(const std::string& text) {
    std::lock_guard<std::mutex> guard(lock_);
    out_ << text << "\n";
  }

 private:
  std::ostream& out_;
  std::mutex lock_;
};

int Firmware(const std::string& address, const std::vector<std::string>& rest, std::ostream& out, std::ostream& err) {
  if (rest.size() != 1 && !(rest.size() == 3 && rest[1] == "--power")) return Usage(err);
  const std::string archive = rest[0];
  WQPowerBoard power;
  std::shared_ptr<Communication::PortConnection> line;
  if (rest.size() == 3) {
    line = OpenPort(rest[2], err);
    if (!line) return 1;
    power.GetDummyModel().SetPowerLineHook([line](int device, bool on, int) {
      if (device == 1) line->WriteString(on ? "power on\n" : "power off\n");
    });
  }
  std::unique_ptr<WQRM::WQReceiver> receiver = WQRM::WQReceiver::Create();
  const auto connect = [&] { return ConnectReceiverPort(*receiver, address, WQRM::Command, err) && receiver->StartWork(); };
  if (!connect()) return 1;
  auto log = std::make_shared<LockedLog>(out);
  ReceiverUpgradeAdapter adapter(*receiver);
  // No board controller runs here: the tool connects the receiver again itself.
  adapter.SetReconnect([&] { connect(); });
  ::Firmware::ReceiverApplicationConfig config;
  config.receiver = [&adapter]() -> ::Firmware::IUpgradeReceiver* { return &adapter; };
  config.power = [&power](bool on) { return SwitchGnssBoardPower(power, on, ::Firmware::SystemFirmwareClock()); };
  config.available = [] { return true; };
  config.setting = [](const std::string&) { return true; };
  config.findPart = [archive](const std::wstring&) { return ::Firmware::PartOfArchive(archive); };
  config.beep = [log] { (*log)("beep"); };
  config.log = [log](const std::string& text) { (*log)(text); };
  auto application = ::Firmware::WQReceiverApplication::Create(config, 1);
  const int prepare = application->UpgradePrepare();
  out << "prepare\t" << prepare << "\n";
  int upgrade = -1;
  if (prepare == 0) {
    upgrade = application->UpgradeRun();
    out << "upgrade\t" << upgrade << "\n";
  }
  const int finish = application->UpgradeFinish();
  out << "post-upgrade\t" << finish << "\n";
  receiver->Disconnect(false);
  return prepare == 0 && upgrade == 0 && finish == 0 ? 0 : 1;
}

int Xmodem(const std::string& address, const std::vector<std::string>& rest, std::ostream& out, std::ostream& err) {
  if (rest.size() != 1) return Usage(err);
  auto port = OpenPort(address, err);
  if (!port) return 1;
  ::Firmware::PortConnectionLine line(port);
  ::Firmware::FirmwareUpdater updater;
  auto log = std::make_shared<LockedLog>(out);
  updater.SetLog([log](const std::string& text) { (*log)(text); });
  const bool ok = updater.InstallFirmware(line, rest[0]);
  out << "xmodem\t" << (ok ? "done" : "failed") << "\n";
  port->Close();
  return ok ? 0 : 1;
}

}  // namespace

int RunReceiverFirmware(const std::vector<std::string>& addresses, const std::string& command,
                        const std::vector<std::string>& rest, std::ostream& out, std::ostream& err) {
  if (addresses.size() != 1) return Usage(err);
  if (command == "firmware") return Firmware(addresses[0], rest, out, err);
  return Xmodem(addresses[0], rest, out, err);
}

}  // namespace YqTool
