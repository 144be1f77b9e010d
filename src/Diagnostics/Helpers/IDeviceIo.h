#pragma once
// Named devices reached by one control request each: the flash driver ("\DSK0:") reports the
// flash's unique id, the board driver ("GPD1:") reads and writes the Ethernet MAC address. The
// process-wide layer is replaceable, so tests count opens, record written bytes and fail.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Diagnostics {
namespace Helpers {

class IDeviceIo {
 public:
  static constexpr std::uint32_t kReadNandId = 0x91000008;
  static constexpr std::uint32_t kReadMacAddress = 0x90000020;
  static constexpr std::uint32_t kWriteMacAddress = 0x9000001C;

  virtual ~IDeviceIo() = default;
  // A handle, or -1 when the device is missing.
  virtual int Open(const std::wstring& device) = 0;
  // One request: `input` goes to the device, `output` (sized by the caller, cleared) comes back.
  virtual bool Control(int handle, std::uint32_t code, const std::vector<unsigned char>& input,
                       std::vector<unsigned char>& output) = 0;
  virtual void Close(int handle) = 0;
};

// The layer in use (the Linux one unless replaced); null restores the Linux one.
std::shared_ptr<IDeviceIo> GetDeviceIo();
void SetDeviceIo(std::shared_ptr<IDeviceIo> io);

}  // namespace Helpers
}  // namespace Diagnostics
