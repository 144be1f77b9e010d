#include "Surface/Map/ECEFTransformer.h"

#include <cstring>

#include "MapAccess/CoordSystems/CurrentMapCoordSystems.h"
#include "Utils/Text/GuidConversion.h"

bool ECEFTransformer::ToEcef(const _MapAnticorruptionLayer_::CoordObject& point, double& x, double& y, double& z) {
  const GUID id = Util::UuidToGuidByText(point.CoordSysID.Value);
  Key key;
  static_assert(sizeof(GUID) == sizeof(Key), "a GUID is 16 bytes");
  std::memcpy(key.data(), &id, key.size());
  if (key != currentId_) {
    auto at = cache_.lower_bound(key);
    if (at == cache_.end() || at->first != key) at = cache_.emplace_hint(at, key, CS::EcefConverter(_MapAnticorruptionLayer_::CreateCoordSysDescription(id)));
    currentId_ = key;
    current_ = &at->second;
  }
  if (current_ == nullptr) return false;
  return current_->ToXYZ(point.R1.Value, point.R2.Value, point.R3.Value, x, y, z);
}
