/*
 * Asks the hooks anew on every call, so a changed port name, mapping or controlling mode takes
 * effect at once, and passes over a hook left unset.
 */
#include "Bluetooth/DeviceNodeVirtualSerialLink.h"

#include <sys/stat.h>

#include "Utils/Logging/Log.h"
#include "Utils/Ports/PortMap.h"

namespace Bluetooth {

bool DeviceNodeVirtualSerialLink::IsVirtualPortRegistered() {
  const std::wstring name = hooks_.portName ? hooks_.portName() : std::wstring();
  std::string path;
  if (name.empty() || !Communication::ResolvePortPath(name, path)) return false;
  struct stat node {};
  // stat follows symbolic links, so a link whose target is gone counts as not registered.
  return ::stat(path.c_str(), &node) == 0;
}

void DeviceNodeVirtualSerialLink::CloseVirtualSerialPort() {
  if (hooks_.controllingMode && hooks_.controllingMode() == kRemoteReceiverMode) {
    Util::Log("CloseVirtualSerialPort: disconnecting the receiver of the virtual serial port", true, 0);
    if (hooks_.disconnectReceiver) hooks_.disconnectReceiver();
  }
  if (hooks_.closeInstrumentPort) hooks_.closeInstrumentPort();
}

}  // namespace Bluetooth
