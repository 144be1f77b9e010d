#pragma once
// Small value vectors shared by the camera geometry and the guidance engines: floats for local
// geometry (centimetres near an origin), doubles for grid, earth-centred and camera positions.
// A 3 x 3 matrix is nine doubles, row-major, multiplying column vectors.

#include <algorithm>
#include <array>
#include <cmath>
#include <type_traits>

namespace Yt {

using Matrix3 = std::array<double, 9>;

template <typename T>
struct YVector3 {
  T x = 0, y = 0, z = 0;

  YVector3() = default;
  YVector3(T ax, T ay, T az) : x(ax), y(ay), z(az) {}
  // Narrowing from the double form is explicit so that it is never taken by accident.
  template <typename U, typename = std::enable_if_t<!std::is_same<U, T>::value>>
  explicit YVector3(const YVector3<U>& o) : x(static_cast<T>(o.x)), y(static_cast<T>(o.y)), z(static_cast<T>(o.z)) {}

  YVector3 operator+(const YVector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
  YVector3 operator-(const YVector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
  YVector3 operator*(T k) const { return {x * k, y * k, z * k}; }
  YVector3& operator+=(const YVector3& o) { x += o.x; y += o.y; z += o.z; return *this; }
  YVector3& operator-=(const YVector3& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  bool operator==(const YVector3& o) const { return x == o.x && y == o.y && z == o.z; }
  bool operator!=(const YVector3& o) const { return !(*this == o); }

  // Horizontal (x, y) operations: guidance task geometry lies in the plane.
  T Dot2(const YVector3& o) const { return x * o.x + y * o.y; }
  T Length2() const { return std::sqrt(x * x + y * y); }
  T Length2D() const { return Length2(); }
  // The square root is taken in double also for floats.
  T Length() const {
    const double dx = x, dy = y, dz = z;
    return static_cast<T>(std::sqrt(dx * dx + dy * dy + dz * dz));
  }
  bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }

  // No guard against length 0: callers pass directions.
  YVector3 Normalized() const {
    const T l = Length();
    return {x / l, y / l, z / l};
  }
  YVector3 Normalized2D() const {
    const T l = Length2D();
    return {x / l, y / l, 0};
  }
};

using YVector3f = YVector3<float>;
using YVector3d = YVector3<double>;

struct YVector2f {
  float x = 0, y = 0;

  YVector2f() = default;
  YVector2f(float ax, float ay) : x(ax), y(ay) {}
  explicit YVector2f(const YVector3d& v) : x(static_cast<float>(v.x)), y(static_cast<float>(v.y)) {}

  YVector2f operator+(const YVector2f& o) const { return {x + o.x, y + o.y}; }
  YVector2f operator-(const YVector2f& o) const { return {x - o.x, y - o.y}; }
  YVector2f operator*(float k) const { return {x * k, y * k}; }
  bool operator==(const YVector2f& o) const { return x == o.x && y == o.y; }
  bool operator!=(const YVector2f& o) const { return !(*this == o); }

  float Length() const {
    const double dx = x, dy = y;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
  }
  YVector2f Normalized() const {
    const float l = Length();
    return {x / l, y / l};
  }
};

template <typename T>
T Dot(const YVector3<T>& a, const YVector3<T>& b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}

template <typename T>
YVector3<T> Cross(const YVector3<T>& a, const YVector3<T>& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

template <typename T>
YVector3<T> Minus2D(const YVector3<T>& a, const YVector3<T>& b) {
  return {a.x - b.x, a.y - b.y, 0};
}

template <typename T>
YVector3<T> Scaled2D(const YVector3<T>& v, T s) {
  return {s * v.x, s * v.y, 0};
}

template <typename T>
YVector3<T> Perpendicular(const YVector3<T>& v, bool left) {
  return left ? YVector3<T>(-v.y, v.x, v.z) : YVector3<T>(v.y, -v.x, v.z);
}

inline float Dot(const YVector2f& a, const YVector2f& b) { return a.x * b.x + a.y * b.y; }

inline YVector2f Perpendicular(const YVector2f& v, bool left) {
  return left ? YVector2f(-v.y, v.x) : YVector2f(v.y, -v.x);
}

// Rounding can push the cosine just past 1 for parallel vectors; clamp before acos.
inline double ClampedAcos(double q) { return std::acos(std::clamp(q, -1.0, 1.0)); }

template <typename T>
T Angle(const YVector3<T>& a, const YVector3<T>& b) {
  return static_cast<T>(ClampedAcos(static_cast<double>(Dot(a, b)) / (static_cast<double>(a.Length()) * b.Length())));
}

inline float Angle(const YVector2f& a, const YVector2f& b) {
  return static_cast<float>(ClampedAcos(static_cast<double>(Dot(a, b)) / (static_cast<double>(a.Length()) * b.Length())));
}

inline YVector2f Rotated(const YVector2f& v, float angle) {
  const float c = std::cos(angle), s = std::sin(angle);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

inline YVector3d Transform(const YVector3d& v, const Matrix3& m) {
  return {m[0] * v.x + m[1] * v.y + m[2] * v.z, m[3] * v.x + m[4] * v.y + m[5] * v.z,
          m[6] * v.x + m[7] * v.y + m[8] * v.z};
}

namespace detail {
// Rodrigues' rotation written for an axis of any length L (squared length). With k = s * |axis|
// the result is a true rotation; with k = s it is one only for a unit axis. The sine and cosine
// come from double; the rest runs in the vector's own precision, as the float users expect.
template <typename T>
YVector3<T> RotateWith(const YVector3<T>& v, double angle, const YVector3<T>& axis, bool unitAxis) {
  const T u = axis.x, w1 = axis.y, w2 = axis.z;
  const T x = v.x, y = v.y, z = v.z;
  const T l = u * u + w1 * w1 + w2 * w2;
  const T c = static_cast<T>(std::cos(angle)), s = static_cast<T>(std::sin(angle));
  const T k = unitAxis ? s : s * std::sqrt(l);
  const T one = 1;
  const T rx = ((u * u + (w1 * w1 + w2 * w2) * c) * x + (u * w1 * (one - c) - w2 * k) * y +
                (u * w2 * (one - c) + w1 * k) * z) / l;
  const T ry = ((u * w1 * (one - c) + w2 * k) * x + (w1 * w1 + (u * u + w2 * w2) * c) * y +
                (w1 * w2 * (one - c) - u * k) * z) / l;
  const T rz = ((u * w2 * (one - c) - w1 * k) * x + (w1 * w2 * (one - c) + u * k) * y +
                (w2 * w2 + (u * u + w1 * w1) * c) * z) / l;
  return {rx, ry, rz};
}
}  // namespace detail

template <typename T>
YVector3<T> RotatedAround(const YVector3<T>& v, double angle, const YVector3<T>& axis) {
  return detail::RotateWith(v, angle, axis, false);
}

template <typename T>
YVector3<T> RotatedAroundUnit(const YVector3<T>& v, double angle, const YVector3<T>& axis) {
  return detail::RotateWith(v, angle, axis, true);
}

}  // namespace Yt
