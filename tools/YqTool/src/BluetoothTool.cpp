/*
 * Parses the leading options, checks the command's word count, and then runs one command against
 * BlueZ. The order of the steps matters: usage errors, record and the address check come before a
 * stack is made, so they need no bus. The other commands share one BluezStack between the tool and
 * the WQBluetooth device: the device does the work, and the tool reads the stack's last error when
 * a step fails.
 */
#include "BluetoothTool.h"

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

#include "Bluetooth/BluezStack.h"
#include "Devices/Bluetooth/WQBluetooth.h"
#include "Utils/Ports/PortMap.h"
#include "Utils/Registry/RegistryAccess.h"
#include "Utils/Text/TextConversion.h"

namespace YqTool {

const char* const kBluetoothUsage =
    "  devices bluetooth [--bus session|system] [--bus-address ADDRESS] [--adapter NAME] [--inquiry-ms N]\n"
    "      (discover | pair ADDR PIN | record | status)";

int RunBluetoothCommand(const Arguments& args, std::ostream& out, std::ostream& err) {
  Bluetooth::BluezOptions options;
  // args[0] is skipped as the name of this command.
  std::size_t i = 1;
  bool badOption = false;
  // Takes pairs until a word without "--". An option that stands last without a value ends the
  // loop, stays in rest and is refused there as an unknown command.
  for (; i + 1 < args.size() && args[i].rfind("--", 0) == 0; i += 2) {
    const std::string& value = args[i + 1];
    // A wrong value and an unknown option both end in badOption, and the loop goes on, so the
    // usage text is printed once. The length limit on --inquiry-ms keeps the number at 999999 at
    // most, which fits an int.
    if (args[i] == "--bus" && (value == "session" || value == "system"))
      options.bus = value == "session" ? Bluetooth::BluezOptions::Bus::Session : Bluetooth::BluezOptions::Bus::System;
    else if (args[i] == "--bus-address") options.busAddress = value;
    else if (args[i] == "--adapter") options.adapter = value;
    else if (args[i] == "--inquiry-ms" && value.find_first_not_of("0123456789") == std::string::npos && value.size() < 7)
      options.inquiryMs = std::stoi(value);
    else badOption = true;
  }
  const Arguments rest(args.begin() + static_cast<std::ptrdiff_t>(i), args.end());
  const bool known = !rest.empty() && ((rest[0] == "discover" && rest.size() == 1) ||
                                       (rest[0] == "pair" && rest.size() == 3) ||
                                       (rest[0] == "record" && rest.size() == 1) ||
                                       (rest[0] == "status" && rest.size() == 1));
  if (badOption || !known) {
    err << "usage:\n" << kBluetoothUsage << "\n";
    return 2;
  }
  if (rest[0] == "record") {
    for (std::uint8_t byte : BTModel::BuildServiceRecord()) {
      // Two digits and the terminator need three characters; a byte of 5 prints as "05", which
      // keeps the record at two digits a byte.
      char hex[4];
      std::snprintf(hex, sizeof hex, "%02X", byte);
      out << hex;
    }
    out << "\n";
    return 0;
  }
  // Filled only for pair. The dereference further down relies on this: each other command has
  // returned before it.
  std::optional<Bluetooth::BtAddress> address;
  if (rest[0] == "pair" && !(address = Bluetooth::ParseColonAddress(rest[1]))) {
    err << "bluetooth: " << rest[1] << " is not an address like 00:11:22:33:44:55\n";
    return 2;
  }

  // Shared ownership, because the device gets the stack as well and the tool still asks it for the
  // error text.
  auto stack = std::make_shared<Bluetooth::BluezStack>(options);
  if (!stack->IsConnected()) {
    err << "bluetooth: " << stack->GetLastError() << "\n";
    return 1;
  }
  // The device's name is the one the program's registry keeps, as the program reads it.
  BluetoothHost host;
  host.registry = std::make_shared<Registry::Store>(Util::ProgramRegistryStore());
  WQBluetooth device(nullptr, stack, std::move(host));
  if (rest[0] == "status") {
    out << "state " << Util::WideToUtf8(device.GetHardwareStatusText()) << "\n"
        << "address " << Util::WideToUtf8(device.GetLocalAddressText()) << "\n"
        << "name " << Util::WideToUtf8(device.GetLocalDeviceName()) << "\n"
        << "manufacturer " << Util::WideToUtf8(device.GetManufacturerText()) << "\n";
    return 0;
  }
  if (rest[0] == "discover") {
    if (!device.FindRemoteDevices()) {
      err << "bluetooth: discovery failed: " << stack->GetLastError() << "\n";
      return 1;
    }
    // The printed index is the entry's place in the model after this search.
    for (int index = 0; index < device.GetDeviceCount(); ++index) {
      const auto entry = device.GetModel().GetDevice(index);
      out << index << " " << Util::WideToUtf8(entry->name) << " " << Bluetooth::FormatColonAddress(entry->address)
          << " " << entry->deviceClass << "\n";
    }
    return 0;
  }
  // pair: the PIN goes to the agent only; it is never printed.
  if (!device.ConnectToDevice(*address, Util::Utf8ToWide(rest[2]), true)) {
    err << "bluetooth: pairing or binding failed: " << stack->GetLastError() << "\n";
    return 1;
  }
  std::string path;
  Communication::ResolvePortPath(Util::Utf8ToWide(BTModel::kVirtualPortName), path);
  // Flushed because the next step waits: a script reading through a pipe must see the bound path
  // while the link is up.
  out << "bound " << BTModel::kVirtualPortName << " " << path << "\n" << std::flush;
  std::string line;
  // The device and the stack are locals, so they live as long as this wait. The end of the input
  // ends it just as a line does; with an empty standard input the tool returns at once.
  std::getline(std::cin, line);
  return 0;
}

}  // namespace YqTool
