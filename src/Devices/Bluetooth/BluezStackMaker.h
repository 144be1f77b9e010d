#pragma once
// The BlueZ stack as the device manager's factory wants it: only when the bus answers, BlueZ is
// on it and it has the adapter; otherwise nothing, so the program runs without Bluetooth. A try
// that found nothing is repeated at most once per retry gap (an adapter plugged in later is
// found without asking the bus every second).

#include <chrono>
#include <functional>
#include <memory>

#include "Bluetooth/BluezStack.h"

// The stack, or null without a bus, a BlueZ daemon or the adapter.
std::shared_ptr<Bluetooth::IBluetoothStack> OpenBluezWhenPresent(const Bluetooth::BluezOptions& options);

std::function<std::shared_ptr<Bluetooth::IBluetoothStack>()> MakeBluezStackMaker(
    Bluetooth::BluezOptions options, std::chrono::steady_clock::duration retry = std::chrono::seconds(30));
