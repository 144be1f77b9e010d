// The GSM module's port address as the device manager builds it from its three settings.
#include "DeviceManager/Wiring/GsmDeviceSet.h"

#include "CoreTestKit.h"
#include "Settings/Model/SettingsAccess.h"

#include <gtest/gtest.h>

namespace {

class GsmModemAddressTest : public CoreTest::CoreSettingsTest {};

TEST_F(GsmModemAddressTest, MadeOfThePrefixTheIndexAndTheRate) {
  EXPECT_EQ(L"Serial:SER8:115200", GsmDevice::GsmDeviceSet::ModemAddressFromSettings()) << "the catalogue's defaults";
  Settings::SetValueTextById("Stng/Connection/GSMModem/PortPrefix", L"COM", Settings::kDeferChange);
  Settings::SetValueTextById("Stng/Connection/GSMModem/PortIndex", L"3", Settings::kDeferChange);
  Settings::SetValueTextById("Stng/Connection/GSMModem/Baudrate", L"57600", Settings::kDeferChange);
  EXPECT_EQ(L"Serial:COM3:57600", GsmDevice::GsmDeviceSet::ModemAddressFromSettings());
  // Emptied settings give an address that opens nothing, not a port of their own choosing.
  Settings::SetValueTextById("Stng/Connection/GSMModem/PortPrefix", L"", Settings::kDeferChange);
  Settings::SetValueTextById("Stng/Connection/GSMModem/PortIndex", L"", Settings::kDeferChange);
  ASSERT_EQ(L"", Settings::GetValueTextById("Stng/Connection/GSMModem/PortIndex"));
  EXPECT_EQ(L"Serial::57600", GsmDevice::GsmDeviceSet::ModemAddressFromSettings());
}

}  // namespace
