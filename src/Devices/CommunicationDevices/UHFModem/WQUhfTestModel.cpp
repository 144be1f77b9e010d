/*
 * Toggles a continuous UHF test signal through whatever modem the source function returns at that
 * moment. Asking for the active test ends it, while asking for another one runs the same stop
 * sequence first and then starts afresh. Stopping turns the signal off and sets both data formats
 * to none, in the settings as well as on the modem. The active test number is guarded by one lock,
 * which a toggle holds throughout, pauses included.
 */
#include "Devices/CommunicationDevices/UHFModem/WQUhfTestModel.h"

#include "Core/Ports/ReceiverPorts.h"
#include "Devices/CommunicationDevices/UHFModem/UhfSettingsBridge.h"
#include "Devices/CommunicationDevices/UHFModem/WQUhfModem.h"
#include "Core/Settings/SettingAccessors.h"
#include "Utils/Logging/Log.h"
#include "Utils/Text/TextConversion.h"

namespace UhfTestFrequencies {
const std::string U1 = "406000000";
const std::string U2 = "440000000";
const std::string U3 = "470000000";
}  // namespace UhfTestFrequencies

namespace {
constexpr int kSettleMs = 500;
}

WQUhfTestModel::WQUhfTestModel(ModemSource modem, Util::ISleeper& sleeper) : modem_(std::move(modem)), sleeper_(sleeper) {}

bool WQUhfTestModel::IsTestActive() { return GetActiveTest() != 0; }

int WQUhfTestModel::GetActiveTest() {
  std::lock_guard<std::mutex> guard(lock_);
  return active_;
}

std::string WQUhfTestModel::GetTestName() {
  switch (GetActiveTest()) {
    case 1: return "U1";
    case 2: return "U2";
    case 3: return "U3";
    default: return "None";
  }
}

void WQUhfTestModel::Stop(WQUhfModem& modem) {
  // The modem may have no model yet; the formats are cleared all the same.
  if (modem.GetModel()) modem.GetModel()->SetTestSignal(false);
  Settings::SetValueTextById("Stng/Gnss/ReceiveData/UHFModemFormat", L"None", Settings::kStoreAndMap);
  modem.SetReceiveFormat(WQUhfModem::kNoFormat);
  modem.ApplyReceiveFormat();
  UpdateReceiverInputPort();
  Settings::SetValueTextById("Stng/Gnss/TransmitData/UHFModemFormat", L"None", Settings::kStoreAndMap);
  modem.SetTransmitFormat(WQUhfModem::kNoFormat);
  modem.ApplyTransmitFormat();
  UpdateReceiverOutputPort();
}

void WQUhfTestModel::Toggle(int test, const std::string& hz) {
  const std::shared_ptr<WQUhfModem> modem = modem_ ? modem_() : nullptr;
  // Every step goes through the modem: without one the test cannot be switched.
  if (!modem) return;
  std::lock_guard<std::mutex> guard(lock_);
  // With test 1 active, Toggle(1) ends at 0, whereas Toggle(2) stops test 1 and goes on to start
  // test 2.
  if (active_ == test) {
    Stop(*modem);
    active_ = 0;
    return;
  }
  active_ = test;
  Stop(*modem);
  sleeper_.SleepMs(kSettleMs);
  // This only hands the frequency to the modem's worker and returns, so the second pause runs
  // while the worker talks to the radio.
  modem->SetFrequencyAsync(hz);
  Settings::SetValueTextById("Stng/Communication/UHFModem/Frequency", Util::Utf8ToWide(hz), Settings::kDeferChange);
  UhfSettingsBridge::ApplyUhfOutputPower(*modem);
  sleeper_.SleepMs(kSettleMs);
  modem->StartTestTransmission();
}
