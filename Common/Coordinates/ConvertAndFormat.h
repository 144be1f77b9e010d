#pragma once
// The coordinate converter of the survey actions and screen models. Its local plane is the
// stereographic projection with scale 1 and no false origin, centred on the first point that
// ToLocalPlane projects after creation or ResetOrigin; north and east are then metres from that
// point. No datum transformation takes place anywhere: relabelling changes keys and angle units
// only. One converter is not locked; callers on several threads serialise their calls.

#include "Coordinates/ICWSConverter.h"
#include "Coordinates/SystemKeyForms.h"

#include <memory>

namespace CS {

// Gives the point the target keys: a point without keys, already in the target, or whose
// compound key holds "{" stays as it is; otherwise the first two coordinates are read as radians
// unless the point's system is geographic ("CSG_", degrees) and written as degrees when the
// target's is, radians otherwise.
void RelabelPoint(CoordPoint& point, const KeyPair& target);

class CConvertAndFormat : public ICWSConverter {
 public:
  // An empty text targets WGS-84 geographic; otherwise the text is a compound key. A new object:
  // the caller owns it and deletes it through the interface.
  static CConvertAndFormat* Create(const std::wstring& systemText);

  bool AssignTargetSystem(CoordPoint& point) override;
  // Geographic degrees to plane metres, keys "$"/"$". False for an invalid point. A target that
  // is not geographic only relabels.
  bool ToLocalPlane(CoordPoint& point) override;
  // Plane metres back to WGS-84 degrees around the stored origin.
  bool ToGeodetic(CoordPoint& point) override;
  bool AssignWgs84(CoordPoint& point) override;
  void ResetOrigin() override { originSet_ = false; }
  bool IsOriginSet() override { return originSet_; }

  const KeyPair& TargetKeys() const { return target_; }
  SystemKind TargetKind() const { return kind_; }

 protected:
  CConvertAndFormat() = default;

 private:
  KeyPair target_{EmptyKey, EmptyKey};
  SystemKind kind_ = kLocal;
  bool originSet_ = false;
  double originLatitude_ = 0;
  double originLongitude_ = 0;
};

}  // namespace CS
