#pragma once
// The small value records that the renderer's parts pass among themselves and across the library
// border: the universal coordinate, rectangles, ranges, vertices and the NaN constants that mark
// a missing value. Every emptiness test is a NaN test (std::isnan), never a bit comparison.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace Cartavel {

// Signalling NaNs with the lowest payload; the build never uses -ffast-math, so isnan sees them.
inline double MakeNaN() {
  const std::uint64_t bits = 0x7FF0000000000001ull;
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}
inline float MakeNaNf() {
  const std::uint32_t bits = 0x7F800001u;
  float value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}
inline const double kNaN = MakeNaN();
inline const float kNaNf = MakeNaNf();

namespace CoordKind {
constexpr std::int32_t None = 0;
constexpr std::int32_t Wgs84 = 1;
constexpr std::int32_t Local = 2;
}  // namespace CoordKind

// Crosses the border by value. Kind 1: x latitude, y longitude (degrees); kind 2: local x (up the
// screen), local y (to the right); z is the height. Any other kind counts as none.
struct MarshalUnivCoord {
  std::int32_t kind;
  double x;
  double y;
  double z;
};

// Colours inside the renderer: red, green, blue, opacity.
struct RgbaColour {
  std::uint8_t red;
  std::uint8_t green;
  std::uint8_t blue;
  std::uint8_t opacity;
};

struct CoordTriple {
  double x;
  double y;
  double z;
};

inline CoordTriple InvalidTriple() { return {kNaN, kNaN, kNaN}; }

template <class T>
struct TPoint2 {
  T x;
  T y;
};
using PointD = TPoint2<double>;
using PointF = TPoint2<float>;

// Corners are not ordered: a rectangle built from two points keeps them, and the same record
// carries a segment from (left, top) to (right, bottom). All zero by default, also where it is
// declared without an initialiser; the empty rectangle is Empty() (all NaN).
template <class T>
struct TMarshalRect {
  T left{};
  T top{};
  T right{};
  T bottom{};

  static TMarshalRect FromPoints(TPoint2<T> p, TPoint2<T> q) { return {p.x, p.y, q.x, q.y}; }
  static TMarshalRect Empty() {
    const T nan = sizeof(T) == sizeof(float) ? static_cast<T>(kNaNf) : static_cast<T>(kNaN);
    return {nan, nan, nan, nan};
  }
  bool IsValid() const {
    return !std::isnan(left) && !std::isnan(top) && !std::isnan(right) && !std::isnan(bottom);
  }
  TPoint2<T> First() const { return {left, top}; }
  TPoint2<T> Second() const { return {right, bottom}; }
  TPoint2<T> Size() const { return {right - left, bottom - top}; }
  T CenterX() const { return (left + right) * static_cast<T>(0.5); }
  T CenterY() const { return (top + bottom) * static_cast<T>(0.5); }
  TPoint2<T> Center() const { return {CenterX(), CenterY()}; }
};

// A closed range whose construction refuses min > max; equal and NaN bounds are accepted. The
// refusal is a standard exception with its own text: this library's std::exception takes none.
template <class T>
struct ValueRange {
  ValueRange(T minimum, T maximum) : min(minimum), max(maximum) {
    if (min > max) throw std::runtime_error("Min can't be greater than max");
  }
  bool operator==(const ValueRange& other) const { return min == other.min && max == other.max; }
  bool operator!=(const ValueRange& other) const { return !(*this == other); }
  T min;
  T max;
};

}  // namespace Cartavel

namespace OpenGL {
// The unit of every primitive the renderer draws.
struct Vertex2 {
  float x;
  float y;
};
}  // namespace OpenGL
