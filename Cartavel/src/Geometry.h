#pragma once
// Pure geometric helpers: segment clipping to a pixel box, point distances, the great-circle
// distance and the WGS-84 / normalised Web Mercator conversions.

#include "Cartavel/ValueTypes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Cartavel {

constexpr double kDegreesToRadians = 0.017453292519943295;
constexpr double kFullCircle = 360.0;
constexpr double kEarthDiameterMetres = 12742000.0;

struct GeoPosition {
  double latitude;
  double longitude;
  double height;
};

namespace Detail {
enum Outcode : int { Bottom = 1, Top = 2, Right = 4, Left = 8 };
template <class T>
int OutcodeOf(T x, T y, T width, T height) {
  int code = 0;
  if (y >= height) code |= Bottom;
  else if (y < 0) code |= Top;
  if (x >= width) code |= Right;
  else if (x < 0) code |= Left;
  return code;
}
}  // namespace Detail

// Cohen-Sutherland on an inclusive pixel box: an end point outside is moved onto the last pixel
// row or column inside. The segment is (left, top)-(right, bottom); nothing visible is Empty().
template <class T>
TMarshalRect<T> ClipSegment(const TMarshalRect<T>& segment, const TMarshalRect<T>& clip) {
  const T width = clip.right - clip.left + T(1);
  const T height = clip.bottom - clip.top + T(1);
  T x0 = segment.left - clip.left, y0 = segment.top - clip.top;
  T x1 = segment.right - clip.left, y1 = segment.bottom - clip.top;
  int c0 = Detail::OutcodeOf(x0, y0, width, height);
  int c1 = Detail::OutcodeOf(x1, y1, width, height);
  // Each pass settles one border of one end point, so a handful of passes always ends it; the cap
  // keeps a NaN coordinate from looping.
  for (int pass = 0; pass < 16; ++pass) {
    if ((c0 | c1) == 0) return {x0 + clip.left, y0 + clip.top, x1 + clip.left, y1 + clip.top};
    if ((c0 & c1) != 0) return TMarshalRect<T>::Empty();
    const bool first = c0 != 0;
    const int code = first ? c0 : c1;
    T x, y;
    if (code & Detail::Bottom) {
      x = x0 + (height - y0) * (x1 - x0) / (y1 - y0);
      y = height - T(1);
    } else if (code & Detail::Top) {
      x = x0 - (x1 - x0) * y0 / (y1 - y0);
      y = T(0);
    } else if (code & Detail::Right) {
      y = y0 + (width - x0) * (y1 - y0) / (x1 - x0);
      x = width - T(1);
    } else {
      y = y0 - (y1 - y0) * x0 / (x1 - x0);
      x = T(0);
    }
    if (first) {
      x0 = x;
      y0 = y;
      c0 = Detail::OutcodeOf(x0, y0, width, height);
    } else {
      x1 = x;
      y1 = y;
      c1 = Detail::OutcodeOf(x1, y1, width, height);
    }
  }
  return TMarshalRect<T>::Empty();
}

template <class T>
T DistanceToSegment(TPoint2<T> p, TPoint2<T> a, TPoint2<T> b) {
  const T dx = b.x - a.x, dy = b.y - a.y;
  const T pax = p.x - a.x, pay = p.y - a.y;
  const T pbx = p.x - b.x, pby = p.y - b.y;
  if ((pbx * dx + pby * dy) * (pax * dx + pay * dy) > -std::numeric_limits<T>::epsilon()) {
    return std::sqrt(std::min(pax * pax + pay * pay, pbx * pbx + pby * pby));
  }
  const T cross = pax * dy - pay * dx;
  return std::sqrt(cross * cross / (dx * dx + dy * dy));
}

template <class T>
T DistanceToRect(const TMarshalRect<T>& r, TPoint2<T> p) {
  if (r.left <= p.x && p.x <= r.right && r.top <= p.y && p.y <= r.bottom) return T(0);
  const TPoint2<T> lt{r.left, r.top}, lb{r.left, r.bottom}, rb{r.right, r.bottom}, rt{r.right, r.top};
  return std::min({DistanceToSegment(p, lt, lb), DistanceToSegment(p, lb, rb), DistanceToSegment(p, rb, rt),
                   DistanceToSegment(p, rt, lt)});
}

// Haversine on the sphere of diameter 12 742 000 m.
inline float GreatCircleDistance(const GeoPosition& a, const GeoPosition& b) {
  const double pa = a.latitude * kDegreesToRadians, pb = b.latitude * kDegreesToRadians;
  const double s1 = std::sin((pb - pa) / 2.0);
  const double s2 = std::sin((b.longitude - a.longitude) * kDegreesToRadians / 2.0);
  return static_cast<float>(kEarthDiameterMetres *
                            std::asin(std::sqrt(s1 * s1 + std::cos(pa) * std::cos(pb) * s2 * s2)));
}

// Normalised Web Mercator: x 0..1 eastwards from 180 W, y 0..1 southwards; a pole gives +-inf.
inline PointD Wgs84ToMercator(const GeoPosition& position) {
  const double s = std::sin(position.latitude * kDegreesToRadians);
  return {(position.longitude + 180.0) * 0.002777777777777778,
          0.5 - std::log((1.0 + s) / (1.0 - s)) * 0.07957747154594767};
}

inline GeoPosition MercatorToWgs84(const PointD& point) {
  const double pi = 3.141592653589793;
  return {(2.0 * std::atan(std::exp(pi * (1.0 - 2.0 * point.y))) - pi / 2.0) * 57.29577951308232,
          point.x * 360.0 - 180.0, 0.0};
}

// The internal map position of a coordinate, through the outer system of its kind.
PointD ToInternalPosition(const MarshalUnivCoord& coord);

}  // namespace Cartavel
