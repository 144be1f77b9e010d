#pragma once
// The small vectors of hydro guidance: floats for local geometry (centimetres near the origin),
// doubles for grid and earth-centred positions. x is north, y is east.

#include <cmath>

namespace Yt {

template <typename T>
struct YVector3 {
  T x = 0, y = 0, z = 0;

  YVector3() = default;
  YVector3(T ax, T ay, T az) : x(ax), y(ay), z(az) {}

  YVector3 operator+(const YVector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
  YVector3 operator-(const YVector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
  YVector3 operator*(T k) const { return {x * k, y * k, z * k}; }
  YVector3& operator+=(const YVector3& o) { x += o.x; y += o.y; z += o.z; return *this; }
  YVector3& operator-=(const YVector3& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  bool operator==(const YVector3& o) const { return x == o.x && y == o.y && z == o.z; }
  bool operator!=(const YVector3& o) const { return !(*this == o); }

  // Horizontal (x, y) operations: all task geometry lies in the plane.
  T Dot2(const YVector3& o) const { return x * o.x + y * o.y; }
  T Length2() const { return std::sqrt(x * x + y * y); }
  T Length() const { return std::sqrt(x * x + y * y + z * z); }
  bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }
};

using YVector3f = YVector3<float>;
using YVector3d = YVector3<double>;

}  // namespace Yt
