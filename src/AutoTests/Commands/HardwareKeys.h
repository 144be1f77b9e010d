#pragma once
// The device's hardware keys by name, and a short press of one as the keypad would deliver it.
// Two layouts: the long one of device kind 4, the short one of every other kind.

#include <string>
#include <unordered_map>

#include "Commands/BasicCommand.h"

namespace Telvarin {
class IRemoteCommandRequest;
}

namespace AutoTests {

using HardwareKeyTable = std::unordered_map<std::string, int>;

HardwareKeyTable GetHardwareKeyTable(bool longLayout);
// The layout of the device the program runs on.
HardwareKeyTable GetHardwareKeyTable();

// Key down and key up of the device key code, injected on the GUI thread.
class PressKeyCommand : public ::Commands::BasicCommand {
 public:
  explicit PressKeyCommand(int code) : code_(code) {}
  void Execute() override;
  int GetCode() const { return code_; }

 private:
  int code_;
};

void OnGetHardwareKeyList(Telvarin::IRemoteCommandRequest* request);
void OnPressHardwareKey(Telvarin::IRemoteCommandRequest* request);

}  // namespace AutoTests
