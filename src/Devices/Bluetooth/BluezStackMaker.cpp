/*
 * Opens the stack on request and turns each reason for doing without it into null, with a gap
 * between tries.
 */
#include "Devices/Bluetooth/BluezStackMaker.h"

#include <mutex>

std::shared_ptr<Bluetooth::IBluetoothStack> OpenBluezWhenPresent(const Bluetooth::BluezOptions& options) {
  auto stack = std::make_shared<Bluetooth::BluezStack>(options);
  if (!stack->IsConnected()) return nullptr;
  const auto state = stack->GetHardwareState();
  // An adapter in another state, such as one not running, still counts as present.
  if (!state || *state == Bluetooth::HardwareState::NotPresent) return nullptr;
  return stack;
}

std::function<std::shared_ptr<Bluetooth::IBluetoothStack>()> MakeBluezStackMaker(
    Bluetooth::BluezOptions options, std::chrono::steady_clock::duration retry) {
  struct Tries {
    std::mutex lock;
    bool tried = false;
    std::chrono::steady_clock::time_point last;
  };
  // Shared, so copies of the returned function keep one common gap.
  auto tries = std::make_shared<Tries>();
  return [tries, retry, options = std::move(options)]() -> std::shared_ptr<Bluetooth::IBluetoothStack> {
    std::lock_guard<std::mutex> guard(tries->lock);
    const auto now = std::chrono::steady_clock::now();
    // With a 30-second gap, a call 10 seconds after a try gives null at once.
    if (tries->tried && now - tries->last < retry) return nullptr;
    tries->tried = true;
    tries->last = now;
    return OpenBluezWhenPresent(options);
  };
}
