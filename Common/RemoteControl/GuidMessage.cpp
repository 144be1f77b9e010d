#include "GuidMessage.h"

#include <cstdint>

namespace RemoteControl {

void FillGuid(const unsigned char (&id)[16], kelvo::protobuf::Guid& out) {
  const std::uint32_t a = std::uint32_t(id[0]) | std::uint32_t(id[1]) << 8 | std::uint32_t(id[2]) << 16 |
                          std::uint32_t(id[3]) << 24;
  out.set_a(static_cast<std::int32_t>(a));
  out.set_b(int(id[4]) | int(id[5]) << 8);
  out.set_c(int(id[6]) | int(id[7]) << 8);
  out.set_d(reinterpret_cast<const char*>(id + 8), 8);
}

}  // namespace RemoteControl
