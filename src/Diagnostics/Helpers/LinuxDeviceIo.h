#pragma once
// The named devices on Linux. The flash id is the eMMC card's 16-byte CID
// ("<root>/sys/block/mmcblk0/device/cid", 32 hex digits). The MAC address is the adapter's
// ("<root>/sys/class/net/<adapter>/address"; the adapter "eth0", else the first one other than
// "lo"). A written address is kept in "<settings folder>/mac_address.txt" for the next boot:
// the hardware itself is not written.

#include <string>

#include "Diagnostics/Helpers/IDeviceIo.h"

namespace Diagnostics {
namespace Helpers {

class LinuxDeviceIo : public IDeviceIo {
 public:
  static constexpr int kFlash = 1;
  static constexpr int kBoard = 2;

  // Empty texts: the system root and the program's settings folder.
  LinuxDeviceIo(std::string root = std::string(), std::wstring pendingMacFile = std::wstring());

  int Open(const std::wstring& device) override;
  bool Control(int handle, std::uint32_t code, const std::vector<unsigned char>& input,
               std::vector<unsigned char>& output) override;
  void Close(int) override {}

 private:
  std::string AdapterAddressFile() const;
  std::wstring PendingMacFile() const;

  std::string root_;
  std::wstring pendingMacFile_;
};

}  // namespace Helpers
}  // namespace Diagnostics
