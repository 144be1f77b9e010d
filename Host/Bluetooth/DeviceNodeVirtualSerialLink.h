#pragma once
// The virtual serial link before a Bluetooth stack is driven: the virtual port counts as
// registered when the device node its port name resolves to (through the port map) exists, and
// closing the link disconnects the receiver first when it is reached over that link (controlling
// mode 2), then closes the instrument port. What the link touches comes in as hooks, so this layer
// needs nothing of the program.

#include <functional>
#include <string>

#include "Bluetooth/IVirtualSerialLink.h"

namespace Bluetooth {

struct VirtualSerialLinkHooks {
  // The port name of the link ("COM4"); empty: no port configured.
  std::function<std::wstring()> portName;
  // The device manager's controlling mode; the receiver is remote in mode 2.
  std::function<int()> controllingMode;
  std::function<void()> disconnectReceiver;
  std::function<void()> closeInstrumentPort;
};

class DeviceNodeVirtualSerialLink : public IVirtualSerialLink {
 public:
  static constexpr int kRemoteReceiverMode = 2;

  explicit DeviceNodeVirtualSerialLink(VirtualSerialLinkHooks hooks) : hooks_(std::move(hooks)) {}

  bool IsVirtualPortRegistered() override;
  void CloseVirtualSerialPort() override;

 private:
  VirtualSerialLinkHooks hooks_;
};

}  // namespace Bluetooth
