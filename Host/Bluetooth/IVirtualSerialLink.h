#pragma once
// The controller's Bluetooth virtual serial link as its users see it: whether the virtual COM
// port is registered, and the teardown that frees it once nobody claims the link. The full
// Bluetooth layer implements it later; until then DeviceNodeVirtualSerialLink stands in.

namespace Bluetooth {

class IVirtualSerialLink {
 public:
  virtual ~IVirtualSerialLink() = default;
  virtual bool IsVirtualPortRegistered() = 0;
  // Disconnects what uses the virtual port and closes it.
  virtual void CloseVirtualSerialPort() = 0;
};

}  // namespace Bluetooth
