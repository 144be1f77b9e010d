#include "MapAccess/IdentifierForms.h"

#include <cstring>

#include "Utils/Text/GuidConversion.h"

namespace _MapAnticorruptionLayer_ {

boost::uuids::uuid ToUuid(const GUID& guid) {
  // The swap turns the GUID's bytes into text order; those bytes are the uuid.
  const GUID swapped = Util::SwapGuidByteOrder(guid);
  boost::uuids::uuid uuid{};
  std::memcpy(uuid.data, &swapped, sizeof uuid.data);
  return uuid;
}

GUID ToGuid(const boost::uuids::uuid& uuid) {
  GUID bytes{};
  std::memcpy(&bytes, uuid.data, sizeof bytes);
  return Util::SwapGuidByteOrder(bytes);
}

}  // namespace _MapAnticorruptionLayer_
