#include "ReceiverData/Epochs/PoleCorrection.h"

#include <cmath>

#include "ReceiverData/Epochs/IPoleSettings.h"
#include "ReceiverData/Epochs/Wgs84.h"
#include "ReceiverData/Views/LittleEndian.h"

namespace WQRM {
namespace {

bool IsValid(const Triple& t) { return !std::isnan(t[0]) && !std::isnan(t[1]) && !std::isnan(t[2]); }

struct Attitude {
  double m1, m2, m3, m4;
};

Attitude ReadAttitude(const char* body) {
  return {ReadF4(body, 4), ReadF4(body, 8), ReadF4(body, 12), ReadF4(body, 16)};
}

}  // namespace

Matrix3 TiltMatrixFromAttitude(const char* mrBody) {
  const Attitude a = ReadAttitude(mrBody);
  const double b = std::sqrt(1.0 - a.m3 * a.m3);
  const double e = 1.0 / b;
  const double f = a.m4 * e;
  const double g = std::sqrt(1.0 - f * f);
  Matrix3 m{};
  m[0] = {a.m1, -a.m3 * f * a.m1 * e - g * a.m2 * e, -a.m3 * g * a.m1 * e + f * a.m2 * e};
  m[1] = {a.m2, -a.m3 * f * a.m2 * e + g * a.m1 * e, -a.m3 * g * a.m2 * e - f * a.m1 * e};
  m[2] = {a.m3, a.m4, g * b};
  return m;
}

bool HasValidTilt(const char* mrBody) {
  const Attitude a = ReadAttitude(mrBody);
  return a.m1 != 0.0 && a.m2 != 0.0 && a.m3 != 0.0 && a.m4 != 0.0;
}

bool ApplyPoleCorrection(const IPoleSettings* settings, const char* mrBody, Triple* geodetic, Triple* ecef) {
  if (!geodetic || !ecef) return false;
  if (!IsValid(*geodetic) && !IsValid(*ecef)) return false;
  Triple& g = *geodetic;
  Triple& x = *ecef;
  // A position beyond the conversions' range goes on with what they left in the outputs.
  if (!IsValid(g)) {
    Wgs84::EcefToGeodetic(x[0], x[1], x[2], g[0], g[1], g[2]);
  } else if (!IsValid(x)) {
    Wgs84::GeodeticToEcef(g[0], g[1], g[2], x[0], x[1], x[2]);
  }
  if (!settings) return false;
  const double height = settings->GetAntennaHeight();
  if (std::isnan(height) || height == 0.0) return false;

  double east = 0.0;
  double north = 0.0;
  double up = -height;
  if (settings->GetOrientation() && mrBody && HasValidTilt(mrBody)) {
    const Matrix3 m = TiltMatrixFromAttitude(mrBody);
    const double d1 = m[0][2] * height;
    const double d2 = m[1][2] * height;
    const double d3 = m[2][2] * height;
    east = d2;
    north = d1;
    up = -d3;
  }
  double dx = 0.0;
  double dy = 0.0;
  double dz = 0.0;
  Wgs84::LocalToEcef(g[0], g[1], east, north, up, dx, dy, dz);
  x[0] += dx;
  x[1] += dy;
  x[2] += dz;
  return Wgs84::EcefToGeodetic(x[0], x[1], x[2], g[0], g[1], g[2]);
}

}  // namespace WQRM
