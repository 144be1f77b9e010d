#include "DeviceManager/WQPowerBoard.h"

#include <stdexcept>
#include <string>

#include "Utils/Logging/Log.h"

namespace {

// The analogue channel of the external input, in hundredths of a volt.
constexpr std::size_t kExternalInputChannel = 10;
constexpr double kSufficientSupply = 800.0;
constexpr std::size_t kExternalPowerFlag = 4;
constexpr int kFirstVoltageKind = 1;
constexpr int kLastVoltageKind = 4;

}  // namespace

bool WQPowerBoard::HasPowerFrom(int source) {
  if (source != 0) throw std::logic_error("power source " + std::to_string(source) + ": unimplemented functionality");
  double voltage = 0.0;
  bool read = false;
  {
    std::lock_guard<std::recursive_mutex> guard(lock_);
    if (real_ && real_->IsConnected()) {
      std::array<int, 16> raw{};
      if (real_->GetAnalogReadings(raw)) {
        voltage = raw[kExternalInputChannel];
        read = true;
      }
    } else {
      voltage = dummy_.GetExternalSupply();
      read = true;
    }
  }
  if (read) Util::Log("ext_power_voltage:" + std::to_string(voltage), true, 0);
  return voltage > kSufficientSupply;
}

double WQPowerBoard::GetVoltage(int kind) {
  if (kind < kFirstVoltageKind || kind > kLastVoltageKind) return 0.0;
  int centivolts = 0;
  if (!GetModel()->GetVoltage(kind, centivolts)) return 0.0;
  return centivolts * 0.01;
}

bool WQPowerBoard::IsPowerSufficient(const std::array<std::uint8_t, 18>& status) {
  return status[kExternalPowerFlag] != 0 || HasPowerFrom(0);
}

bool WQPowerBoard::IsLineOn(BoardKind kind, int line, const std::array<std::uint8_t, 18>& status) {
  if (kind == BoardKind::PowerBoard) {
    if (line < 0 || line > 2) return true;
    return status[static_cast<std::size_t>(line) + 5] != 0;
  }
  if (line == 5) return status[8] != 0;
  if (line == 6) return status[9] != 0;
  return false;
}
