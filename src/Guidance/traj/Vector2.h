#pragma once
// The plane vector of tractor guidance: metres in the local east/north plane (x = east).

#include <cmath>
#include <istream>
#include <ostream>

namespace traj {

// Below this a length counts as zero throughout the trajectory code.
constexpr double kGeometricZero = 1e-10;

struct Vector2 {
  double x = 0;
  double y = 0;

  Vector2() = default;
  Vector2(double xValue, double yValue) : x(xValue), y(yValue) {}

  Vector2 operator+(const Vector2& o) const { return {x + o.x, y + o.y}; }
  Vector2 operator-(const Vector2& o) const { return {x - o.x, y - o.y}; }
  Vector2 operator-() const { return {-x, -y}; }
  Vector2 operator*(double k) const { return {k * x, k * y}; }
  Vector2& operator+=(const Vector2& o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  Vector2& operator-=(const Vector2& o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  double Length() const { return std::sqrt(x * x + y * y); }
  Vector2 LeftPerpendicular() const { return {-y, x}; }
};

inline Vector2 operator*(double k, const Vector2& v) { return v * k; }
inline double Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
inline double Distance(const Vector2& a, const Vector2& b) { return (a - b).Length(); }
// Signed angle turning a onto b, in (-pi, pi].
inline double SignedAngle(const Vector2& a, const Vector2& b) {
  return std::atan2(a.x * b.y - b.x * a.y, a.x * b.x + a.y * b.y);
}
// A point held as two floats (drawing lists) against a point of doubles.
inline Vector2 operator-(const Vector2& a, const float (&b)[2]) { return {a.x - b[0], a.y - b[1]}; }
inline Vector2 operator-(const float (&a)[2], const Vector2& b) { return {a[0] - b.x, a[1] - b.y}; }

inline std::ostream& operator<<(std::ostream& out, const Vector2& v) { return out << v.x << ' ' << v.y; }
inline std::istream& operator>>(std::istream& in, Vector2& v) { return in >> v.x >> v.y; }

}  // namespace traj
