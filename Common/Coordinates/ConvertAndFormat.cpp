/*
 * Relabels points between coordinate systems and projects geographic positions onto a plane in
 * metres and back. Create fixes the target keys and the kind derived from them. ToLocalPlane and
 * ToGeodetic first bring the point to that target and project only when the kind is geographic.
 * ToLocalPlane stores the projection centre that ToGeodetic uses, so a round trip has to start
 * with it.
 */
#include "Coordinates/ConvertAndFormat.h"

#include "Coordinates/ObliqueStereographic.h"
#include "Coordinates/SystemKeyForms.h"
#include "Coordinates/SystemKeys.h"

namespace CS {
namespace {

constexpr double kRadiansPerDegree = 0.017453292519943295;
constexpr double kDegreesPerRadian = 57.29577951308232;

bool IsGeographicKey(const std::wstring& key) { return key.compare(0, 4, L"CSG_") == 0; }

}  // namespace

SystemKind ClassifySystemKind(const std::wstring& horizontalKey) {
  const std::wstring id = SystemIdOfKey(horizontalKey);
  const auto underscore = id.find(L'_');
  // An id without an underscore has no prefix to judge and counts as local.
  if (underscore == std::wstring::npos) return kLocal;
  const std::wstring prefix = id.substr(0, underscore);
  if (prefix == L"CSE") return kEarthCentred;
  if (prefix == L"CSG") return kGeographic;
  if (prefix == L"CSP") return kProjected;
  if (prefix == L"CSV") return kVertical;
  return kLocal;
}

void RelabelPoint(CoordPoint& point, const KeyPair& target) {
  if (IsEmptyKeyPair(point)) return;
  if (point.Keys == target) return;
  if (JoinCompoundKey(point.Keys).find(L'{') != std::wstring::npos) return;
  double c1 = point.GetX(), c2 = point.GetY();
  // Radians are the common form between the two steps: 180 degrees leaves as 3.14159 for a
  // projected target, and comes back to 180 for a geographic one. The old keys decide the first
  // step, so they are replaced last.
  if (IsGeographicKey(point.Keys.first)) {
    c1 *= kRadiansPerDegree;
    c2 *= kRadiansPerDegree;
  }
  if (IsGeographicKey(target.first)) {
    c1 *= kDegreesPerRadian;
    c2 *= kDegreesPerRadian;
  }
  point.SetX(c1).SetY(c2);
  point.Keys = target;
}

CConvertAndFormat* CConvertAndFormat::Create(const std::wstring& systemText) {
  // The protected constructor rules out make_unique. Until release, the object is freed if
  // splitting the keys throws.
  std::unique_ptr<CConvertAndFormat> converter(new CConvertAndFormat());
  KeyPair keys{Wgs84SystemKey, EmptyKey};
  if (!systemText.empty()) keys = SplitCompoundKey(systemText);
  converter->target_ = keys;
  converter->kind_ = ClassifySystemKind(keys.first);
  return converter.release();
}

bool CConvertAndFormat::AssignTargetSystem(CoordPoint& point) {
  RelabelPoint(point, target_);
  return true;
}

bool CConvertAndFormat::ToLocalPlane(CoordPoint& point) {
  // Tested before the origin is stored, so a blank or NaN point cannot become the projection
  // centre.
  if (!point.IsValid()) return false;
  if (!AssignTargetSystem(point)) return false;
  if (kind_ != kGeographic) return true;
  const double phi = point.GetLatitude() * kRadiansPerDegree;
  const double lambda = point.GetLongitude() * kRadiansPerDegree;
  if (!originSet_) {
    originLatitude_ = phi;
    originLongitude_ = lambda;
    originSet_ = true;
  }
  double north = 0, east = 0;
  ObliqueStereographicForward(originLatitude_, originLongitude_, 1, 0, 0, phi, lambda, north, east);
  point.SetNorth(north).SetEast(east);
  // The coordinates are metres now; under geographic keys a later relabelling would scale them as
  // degrees.
  point.Keys = KeyPair(EmptyKey, EmptyKey);
  return true;
}

bool CConvertAndFormat::ToGeodetic(CoordPoint& point) {
  if (!AssignTargetSystem(point)) return false;
  if (kind_ != kGeographic) return true;
  double phi = 0, lambda = 0;
  // ResetOrigin clears only the flag, so the previous centre still applies here until ToLocalPlane
  // stores a new one. Scale and false origin must match the forward call. IsValid is not asked,
  // since the centre itself can be 0, 0, 0 in the plane.
  ObliqueStereographicInverse(originLatitude_, originLongitude_, 1, 0, 0, point.GetNorth(), point.GetEast(),
                              phi, lambda);
  point.SetLatitude(phi * kDegreesPerRadian).SetLongitude(lambda * kDegreesPerRadian);
  MakeHorizontalOnlyKey(point.Keys, Wgs84SystemKey);
  return true;
}

bool CConvertAndFormat::AssignWgs84(CoordPoint& point) {
  RelabelPoint(point, KeyPair(Wgs84SystemKey, EmptyKey));
  return true;
}

}  // namespace CS
