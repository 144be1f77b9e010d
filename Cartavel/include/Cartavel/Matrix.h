#pragma once
// 4x4 matrices (column-major: element (row r, column c) at r + 4c, translation in 12, 13, 14) and
// the small vectors used with them. The view is a translation and a uniform scale only.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace nv {

template <class T>
struct vec2 {
  T x{};
  T y{};
  vec2() = default;
  vec2(T a, T b) : x(a), y(b) {}
  static vec2 Filled(T v) { return {v, v}; }
  template <class U>
  explicit vec2(const vec2<U>& other) : x(static_cast<T>(other.x)), y(static_cast<T>(other.y)) {}
  vec2 operator+(const vec2& o) const { return {x + o.x, y + o.y}; }
  vec2 operator-(const vec2& o) const { return {x - o.x, y - o.y}; }
  vec2 operator-() const { return {-x, -y}; }
  vec2 operator*(T s) const { return {x * s, y * s}; }
  // Division by zero leaves the vector as it was.
  vec2 operator/(T s) const {
    if (s == T(0)) return *this;
    const T inverse = T(1) / s;
    return {x * inverse, y * inverse};
  }
};

template <class T>
struct vec3 {
  T x{};
  T y{};
  T z{};
  vec3() = default;
  vec3(T a, T b, T c) : x(a), y(b), z(c) {}
  vec3(const vec2<T>& v, T c) : x(v.x), y(v.y), z(c) {}
  static vec3 Filled(T v) { return {v, v, v}; }
  vec3 operator+(const vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
  vec3 operator-() const { return {-x, -y, -z}; }
  vec3 operator*(T s) const { return {x * s, y * s, z * s}; }
  // Division by zero leaves the vector as it was.
  vec3 operator/(T s) const {
    if (s == T(0)) return *this;
    const T inverse = T(1) / s;
    return {x * inverse, y * inverse, z * inverse};
  }
};

template <class T>
struct vec4 {
  T x{};
  T y{};
  T z{};
  T w{};
  vec4() = default;
  vec4(T a, T b, T c, T d) : x(a), y(b), z(c), w(d) {}
  vec4(const vec2<T>& v, T c, T d) : x(v.x), y(v.y), z(c), w(d) {}
  static vec4 Filled(T v) { return {v, v, v, v}; }
  vec4 operator+(const vec4& o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
  vec4 operator-() const { return {-x, -y, -z, -w}; }
  vec4 operator*(T s) const { return {x * s, y * s, z * s, w * s}; }
  // Division by zero leaves the vector as it was.
  vec4 operator/(T s) const {
    if (s == T(0)) return *this;
    const T inverse = T(1) / s;
    return {x * inverse, y * inverse, z * inverse, w * inverse};
  }
};

template <class T>
struct matrix4 {
  T m[16]{};

  static matrix4 Identity() {
    matrix4 r;
    r.m[0] = r.m[5] = r.m[10] = r.m[15] = T(1);
    return r;
  }
  static matrix4 Filled(T v) {
    matrix4 r;
    for (T& e : r.m) e = v;
    return r;
  }
  static matrix4 Translation(T x, T y, T z) {
    matrix4 r = Identity();
    r.SetTranslation(x, y, z);
    return r;
  }
  T& operator()(int row, int column) { return m[row + 4 * column]; }
  T operator()(int row, int column) const { return m[row + 4 * column]; }
  void SetTranslation(T x, T y, T z) {
    m[12] = x;
    m[13] = y;
    m[14] = z;
  }
  void SetScale(T s) { m[0] = m[5] = m[10] = s; }

  matrix4 operator*(const matrix4& b) const {
    matrix4 r;
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j) {
        T sum = T(0);
        for (int k = 0; k < 4; ++k) sum += (*this)(i, k) * b(k, j);
        r(i, j) = sum;
      }
    return r;
  }
  vec4<T> operator*(const vec4<T>& v) const {
    const T in[4] = {v.x, v.y, v.z, v.w};
    T out[4] = {};
    for (int i = 0; i < 4; ++i)
      for (int k = 0; k < 4; ++k) out[i] += (*this)(i, k) * in[k];
    return {out[0], out[1], out[2], out[3]};
  }
  // The point (x, y, 0, 1) transformed; the first two components.
  vec2<T> TransformPoint(T x, T y) const {
    const vec4<T> r = (*this) * vec4<T>{x, y, T(0), T(1)};
    return {r.x, r.y};
  }
  template <class U>
  matrix4<U> Cast() const {
    matrix4<U> r;
    for (std::size_t i = 0; i < 16; ++i) r.m[i] = static_cast<U>(m[i]);
    return r;
  }

  // Gauss-Jordan with scaled partial pivoting. A matrix with an all-zero row, or whose last
  // pivot is zero, answers the identity; no error is reported.
  matrix4 Inverse() const {
    T a[4][8];
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 8; ++c) a[r][c] = c < 4 ? (*this)(r, c) : (c - 4 == r ? T(1) : T(0));
    T scale[4];
    for (int r = 0; r < 4; ++r) {
      T largest = T(0);
      for (int c = 0; c < 4; ++c) largest = std::max(largest, std::abs(a[r][c]));
      if (largest == T(0)) return Identity();
      scale[r] = largest;
    }
    for (int column = 0; column < 4; ++column) {
      int pivot = column;
      T best = T(-1);
      for (int r = column; r < 4; ++r) {
        const T ratio = std::abs(a[r][column]) / scale[r];
        if (ratio > best) {
          best = ratio;
          pivot = r;
        }
      }
      if (pivot != column) {
        for (int c = 0; c < 8; ++c) std::swap(a[pivot][c], a[column][c]);
        std::swap(scale[pivot], scale[column]);
      }
      if (a[column][column] == T(0)) {
        // A zero pivot before the last column leaves the matrix singular: nothing sensible to
        // eliminate with, and the identity is the documented answer for the last one.
        return Identity();
      }
      for (int r = column + 1; r < 4; ++r) {
        const T factor = a[r][column] / a[column][column];
        for (int c = column; c < 8; ++c) a[r][c] -= factor * a[column][c];
      }
    }
    for (int column = 3; column > 0; --column)
      for (int r = column - 1; r >= 0; --r) {
        const T factor = a[r][column] / a[column][column];
        for (int c = column; c < 8; ++c) a[r][c] -= factor * a[column][c];
      }
    matrix4 result;
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 4; ++c) result(r, c) = a[r][c + 4] / a[r][r];
    return result;
  }
};

}  // namespace nv
