/*
 * Wraps a shared transformation so that callers see either three usable numbers or a plain
 * failure, and writes WGS-84 positions as text in the system. Forward and Inverse both go through
 * Call, which holds the failure rules; the formatting builds on Forward and falls back to the
 * untransformed position.
 */
#include "Coordinates/Systems/CoordinateSystem.h"

#include "Coordinates/CoordinateFormats.h"

#include <cmath>
#include <limits>

namespace CS {

const GUID Wgs84SystemId = {0x9C61CD09u, 0x7B40u, 0x0E4Eu, {0xB0, 0x2E, 0x19, 0x5F, 0xC3, 0x3C, 0x80, 0x3D}};
const GUID NullSystemId = {0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}};

// A plain substring search: the element is found wherever it stands in the script, but only in
// this exact spelling, spaces included.
bool HasNoTransformationModel(const std::wstring& script) {
  return script.find(kNoTransformationModel) != std::wstring::npos;
}

}  // namespace CS

int ParseCoordinateSystemType(const std::wstring& text) {
  if (text == L"GEODETIC") return CS::kGeodeticSystemType;
  if (text == L"GRID") return CS::kGridSystemType;
  if (text == L"LOCAL") return CS::kLocalSystemType;
  if (text == L"ECEF") return CS::kEcefSystemType;
  return CS::kUnknownSystemType;
}

void CoordinateSystem::Assign(const CS::TransformationHandle& transformation, int type, const std::wstring& name,
                              const GUID& id, int flag) {
  transformation_ = transformation;
  type_ = type;
  name_ = name;
  id_ = id;
  flag_ = flag;
}

bool CoordinateSystem::Forward(double x1, double x2, double x3, double& y1, double& y2, double& y3) const {
  return Call(true, x1, x2, x3, y1, y2, y3);
}

bool CoordinateSystem::Inverse(double x1, double x2, double x3, double& y1, double& y2, double& y3) const {
  return Call(false, x1, x2, x3, y1, y2, y3);
}

// The inputs are taken by value, so a caller may pass the same variables as inputs and outputs.
bool CoordinateSystem::Call(bool forward, double x1, double x2, double x3, double& y1, double& y2,
                            double& y3) const {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Set before the call, so that an output the transformation leaves unwritten stays NaN and
  // counts as a failure even if it reports success.
  y1 = y2 = y3 = nan;
  bool ok = false;
  if (transformation_) {
    try {
      ok = forward ? transformation_->forward(x1, x2, x3, y1, y2, y3)
                   : transformation_->inverse(x1, x2, x3, y1, y2, y3);
    } catch (...) {
      // A transformation that throws is a failed conversion; nothing reaches the caller.
      ok = false;
    }
    // Any NaN output, a NaN height included, is a failed conversion.
    ok = ok && !std::isnan(y1) && !std::isnan(y2) && !std::isnan(y3);
  }
  // Wipes results written before a failure, so that no half-converted position gets out.
  if (!ok) y1 = y2 = y3 = nan;
  return ok;
}

std::wstring& CoordinateSystem::FormatWgsCoord(std::wstring& text, double latitude, double longitude,
                                               double height, bool transform, bool withHeight, bool withName,
                                               bool longForm, unsigned maximum) const {
  bool markFailed = false;
  bool converted = false;
  double x = latitude, y = longitude, z = height;
  if (transform) {
    double a, b, c;
    converted = Forward(latitude, longitude, height, a, b, c);
    if (converted) {
      x = a;
      y = b;
      z = c;
    } else {
      // With the name shown, the line already says "WGS 84"; the mark is needed only when that
      // hint is missing.
      markFailed = !withName;
    }
  }
  // The system's name and type are used only with converted values. In the other case the raw
  // radians go out as geodetic, so the numbers and their label stay matched.
  if (converted)
    text = FormatCoordinateLine(x, y, z, name_, type_, withHeight, withName, longForm, maximum);
  else
    text = FormatCoordinateLine(latitude, longitude, height, L"WGS 84", CS::kGeodeticSystemType, withHeight,
                                withName, longForm, maximum);
  if (markFailed) text += L" !";
  return text;
}
