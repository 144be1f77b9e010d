#pragma once
// The GSM/GPRS mapper group (the SIM holder in use) and the modem side of the GSM receive-data
// and transmit-data mappers.

#include <functional>
#include <string>
#include <vector>

#include "SettingMappers/ReceiverMappers.h"

namespace SettingMappers {

std::vector<ReceiverRegistration> GsmRegistrations();

// 2 for "simcard2", else 1.
int SimSlotFromName(const std::wstring& name);
// The GSM modem takes both corrections formats over GSM and starts the call worker in the role
// they ask for (receive: dial and take corrections in; transmit: answer and send them out;
// neither: stop); false (logged once) without a modem. `configureReceiverPort` runs in any case:
// for a call between the model's set-up and the worker's start, so the call's route finds the
// receiver's port as the formats ask for it.
bool ApplyGsmFormatsToModem(const std::string& mapper, const std::function<void()>& configureReceiverPort);

}  // namespace SettingMappers
