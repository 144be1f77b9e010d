#include "Surface/Map/ECEFTransformer.h"

#include <cstring>

#include "MapAccess/CoordSystems/CurrentMapCoordSystems.h"
#include "Utils/Text/GuidConversion.h"

bool ECEFTransformer::ToEcef(const _MapAnticorruptionLayer_::CoordObject& point, double& x, double& y, double& z) {
  // Keyed by the record's own bytes: the GUID's text round trip is paid only for a system not
  // met before, not for every point (it was most of the conversion of a 10 000-point layer).
  const boost::uuids::uuid& system = point.CoordSysID.Value;
  Key key;
  static_assert(sizeof(system.data) == sizeof(Key), "a uuid is 16 bytes");
  std::memcpy(key.data(), system.data, key.size());
  if (key != currentId_) {
    auto at = cache_.lower_bound(key);
    if (at == cache_.end() || at->first != key)
      at = cache_.emplace_hint(
          at, key, CS::EcefConverter(_MapAnticorruptionLayer_::CreateCoordSysDescription(Util::UuidToGuidByText(system))));
    currentId_ = key;
    current_ = &at->second;
  }
  if (current_ == nullptr) return false;
  return current_->ToXYZ(point.R1.Value, point.R2.Value, point.R3.Value, x, y, z);
}
