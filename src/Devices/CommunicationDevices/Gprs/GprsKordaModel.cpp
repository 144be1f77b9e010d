/*
 * Turns connection requests into parameter writes and reads on the receiver model. Writes go
 * through SetParameterValue and reads through Read, and both do nothing without a receiver model.
 * The modem paths depend on the selected port, so the port has to be chosen before the calls it is
 * meant for.
 */
#include "Devices/CommunicationDevices/Gprs/GprsKordaModel.h"

#include "Utils/Logging/ProgramLog.h"

namespace Gprs {

namespace {

// The value ends the receiver's "set" line: a line break or another control byte in it would
// end that command early and have the receiver run the rest as a command of its own.
bool StaysInItsCommandLine(const std::string& value) {
  for (char c : value) {
    // Where char is signed, a byte such as 0xC3 would be -61 and count as below 0x20; the cast
    // keeps text outside ASCII allowed.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) return false;
  }
  return true;
}

}  // namespace

GprsKordaModel::~GprsKordaModel() {
  // Has to come before the reset, because without the receiver model the write would be dropped.
  SetModemMode("off");
  receiver_.reset();
}

// True means that a receiver model was set and the write was handed to it.
bool GprsKordaModel::SetParameterValue(const std::string& path, const std::string& value) {
  if (!receiver_) return false;
  receiver_->SetParameter(path, value, kTimeoutMs);
  return true;
}

bool GprsKordaModel::SetModemMode(const std::string& value) { return SetParameterValue(ModemPath("mode"), value); }

bool GprsKordaModel::ApplyPppParameters() {
  struct Write {
    const char* path;
    const std::string& value;
    const char* what;
  };
  const Write writes[] = {
      {"/par/net/ppp/auth/pap", profile_.pap, "PAP"},
      {"/par/net/ppp/auth/chap", profile_.chap, "CHAP"},
      {"/par/net/ppp/gprs/pdp/apn", profile_.apn, "access point name"},
      {"/par/net/ppp/gprs/pdp/id", profile_.pdpId, "PDP context id"},
      {"/par/net/ppp/gprs/passwd", profile_.password, "password"},
      {"/par/net/ppp/gprs/user", profile_.user, "user name"},
      {"/par/net/ppp/gprs/dial", profile_.dial, "dial number"},
  };
  for (const auto& write : writes) {
    if (!StaysInItsCommandLine(write.value)) {
      Util::ProgramLogPrintf(2, "GPRS: the %s is not well formed; not written", write.what);
      // Skips this one value and goes on, so the receiver keeps its earlier setting for it while
      // the others are still written.
      continue;
    }
    SetParameterValue(write.path, write.value);
  }
  SetModemMode("off");
  return true;
}

bool GprsKordaModel::ConnectGprs() {
  ApplyPppParameters();
  // Sent last: the parameters are in place by then, and ApplyPppParameters has just set the mode
  // to "off".
  SetModemMode("gprs");
  return true;
}

std::string GprsKordaModel::Read(const std::string& path) {
  std::string value;
  if (receiver_) receiver_->GetParameter(path, value, kTimeoutMs);
  return value;
}

// With port "c" the modem state is read from "modem/c/state"; the PPP state has one path whatever
// the port.
std::string GprsKordaModel::GetModemState(int which) {
  if (which == 0) return Read(ModemPath("state"));
  if (which == 1) return Read("net/ppp/state");
  return {};
}

std::string GprsKordaModel::GetOperatorName() {
  const std::string value = Read("/par/" + ModemPath("inf/cell/oper"));
  // No answer and no receiver model look the same here: both show as "--".
  return value.empty() ? "--" : value;
}

std::string GprsKordaModel::GetCoverage() {
  const std::string value = Read("/par/" + ModemPath("inf/cell/cover"));
  return value.empty() ? "--" : value;
}

bool GprsKordaModel::StopIfHotStart() {
  // Without a receiver model the text is empty, so the result is false and no mode is written.
  if (Read("/par/" + ModemPath("hotstart")).find("on") == std::string::npos) return false;
  return SetModemMode("off");
}

bool GprsKordaModel::EnableHotStart() { return SetParameterValue("/par/" + ModemPath("hotstart"), "on"); }
bool GprsKordaModel::DisableHotStart() { return SetParameterValue("/par/" + ModemPath("hotstart"), "off"); }

}  // namespace Gprs
