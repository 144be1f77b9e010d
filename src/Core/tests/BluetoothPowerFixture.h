#pragma once
// The settings of a test with the Bluetooth power steps' hooks: the device kind taken from a
// program path (the "Orvante" kind unless the test picks another), and at the end the control,
// the receiver's port host and the wait hook removed and the kind probed afresh.

#include "Core/Controllers/BluetoothPower.h"
#include "Core/Controllers/DeviceKind.h"
#include "Core/Ports/ReceiverPortHost.h"
#include "Core/tests/CoreTestKit.h"

namespace CoreTest {

class BluetoothPowerFixture : public CoreSettingsTest {
 protected:
  void SetUp() override {
    CoreSettingsTest::SetUp();
    UseKind(L"/x/Orvante");
  }
  void TearDown() override {
    Core::SetBluetoothControl(nullptr);
    Core::SetReceiverPortHost(nullptr);
    Core::SetBluetoothWait(nullptr);
    Core::ResetDeviceKindForTests();
    Core::SetDeviceKindProbes(Core::DeviceKindProbes{});
    CoreSettingsTest::TearDown();
  }
  static void UseKind(const wchar_t* program) {
    Core::ResetDeviceKindForTests();
    Core::DeviceKindProbes probes;
    probes.programPath = program;
    Core::SetDeviceKindProbes(probes);
  }
};

}  // namespace CoreTest
