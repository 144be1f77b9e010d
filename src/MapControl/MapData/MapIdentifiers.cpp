#include "MapControl/MapData/MapIdentifiers.h"

#include <cstring>

#include "Utils/Text/GuidConversion.h"

namespace MapControl {

boost::uuids::uuid Wgs84CoordSystemId() {
  // 9c61cd09-7b40-0e4e-b02e-195fc33c803d; the map databases know it as the GUID of the same text.
  return boost::uuids::uuid{{0x9c, 0x61, 0xcd, 0x09, 0x7b, 0x40, 0x0e, 0x4e, 0xb0, 0x2e, 0x19, 0x5f, 0xc3, 0x3c,
                             0x80, 0x3d}};
}

GUID UuidToGuid(const boost::uuids::uuid& id) {
  GUID bytes{};
  static_assert(sizeof bytes == sizeof id.data, "a GUID and a uuid are 16 bytes each");
  std::memcpy(&bytes, id.data, sizeof bytes);
  return Util::SwapGuidByteOrder(bytes);
}

}  // namespace MapControl
