/*
 * Stateless numerical helpers for the transformations: signs and angles, series along the
 * meridian, interpolation in sampled data, and text formatting. The interpolation routines take
 * their weights or powers from the caller and only combine them with the samples. Text formatting
 * goes through one helper that repeats the attempt with a larger buffer until the result fits.
 */
#include "core/NumericFunctions.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <vector>

namespace SpacialReferencing {
namespace {

std::string formatVarArgs(const char* format, va_list args) {
  if (format == nullptr) return std::string();
  // 1024 characters first, twice as many each time the text did not fit. Any other failure of
  // the formatting (an encoding error) keeps what was written before it.
  for (std::size_t characters = 1024;; characters *= 2) {
    // Zero-filled, so the buffer reads as a terminated string even if formatting fails part way.
    std::vector<char> buffer(characters + 1, '\0');
    va_list attempt;
    // vsnprintf consumes the argument list it is given, so every attempt needs its own copy.
    va_copy(attempt, args);
    const int written = std::vsnprintf(buffer.data(), buffer.size(), format, attempt);
    va_end(attempt);
    // The returned length leaves out the terminator: 1024 characters fit the first buffer of 1025,
    // while 1025 characters lead to a second attempt.
    if (written < 0 || static_cast<std::size_t>(written) < buffer.size()) return std::string(buffer.data());
  }
}

}  // namespace

double TransferSign(double a, double b) { return b < 0.0 ? -std::fabs(a) : std::fabs(a); }

double NormalizeAngle(double angle) {
  // fmod keeps the sign of the angle and leaves less than one turn, so a single correction is
  // enough: 3.5 pi leaves 1.5 pi and becomes -0.5 pi. An infinite or NaN angle ends as NaN.
  const double r = std::fmod(angle, kTwoPi);
  if (std::fabs(r) <= kPi) return r;
  return r > 0.0 ? r - kTwoPi : r + kTwoPi;
}

double ComplexMultiply(double p, double q, double& x, double& y) {
  // The new y still needs the old x, which the next line overwrites.
  const double oldX = x;
  x = oldX * p - y * q;
  y = y * p + oldX * q;
  return y;
}

double MeridianArc(double a, double e2, double phi) {
  const double e4 = e2 * e2;
  const double e6 = e4 * e2;
  // With e2 = 0 the series reduces to a * phi, the arc on a sphere.
  return a * ((1.0 - e2 / 4.0 - 3.0 * e4 / 64.0 - 5.0 * e6 / 256.0) * phi -
              (3.0 * e2 / 8.0 + 3.0 * e4 / 32.0 + 45.0 * e6 / 1024.0) * std::sin(2.0 * phi) +
              (15.0 * e4 / 256.0 + 45.0 * e6 / 1024.0) * std::sin(4.0 * phi) -
              (35.0 * e6 / 3072.0) * std::sin(6.0 * phi));
}

double FootpointLatitude(double e1, double mu) {
  const double e1_2 = e1 * e1;
  const double e1_3 = e1_2 * e1;
  const double e1_4 = e1_3 * e1;
  return mu + (3.0 * e1 / 2.0 - 27.0 * e1_3 / 32.0) * std::sin(2.0 * mu) +
         (21.0 * e1_2 / 16.0 - 55.0 * e1_4 / 32.0) * std::sin(4.0 * mu) +
         (151.0 * e1_3 / 96.0) * std::sin(6.0 * mu) + (1097.0 * e1_4 / 512.0) * std::sin(8.0 * mu);
}

double PolynomialInterpolate(const double* y, const double* M, double t, int n) {
  // Checked before any arithmetic, so the caller gets the sample itself back and not a product of
  // it.
  for (int j = 0; j <= n; ++j) {
    if (std::isnan(y[j])) return y[j];
  }
  double result = 0.0;
  double power = 1.0;
  for (int k = 0; k <= n; ++k) {
    // For n = 1, M = {1, 0, -1, 1} and y = {10, 14} the coefficients are 10 and 4, so t = 0.25
    // gives 11.
    double coefficient = 0.0;
    for (int j = 0; j <= n; ++j) coefficient += M[k * (n + 1) + j] * y[j];
    result += coefficient * power;
    power *= t;
  }
  return result;
}

double BicubicPatch(const double mono[16], const double f[16]) {
  // Corner values F(x, y) of the cell and their derivatives.
  const double F00 = f[5], F10 = f[6], F01 = f[9], F11 = f[10];
  // The slopes along x and y are one-sided three-point differences that reach across the cell. For
  // samples 1, 0, 1, 4 of x^2 in a row, Fx00 is (4 - 4) / 2 = 0 and Fx10 is (3 + 1) / 2 = 2, both
  // exact.
  const double Fx00 = (-3 * f[5] + 4 * f[6] - f[7]) / 2;
  const double Fx10 = (3 * f[6] - 4 * f[5] + f[4]) / 2;
  const double Fx01 = (-3 * f[9] + 4 * f[10] - f[11]) / 2;
  const double Fx11 = (3 * f[10] - 4 * f[9] + f[8]) / 2;
  const double Fy00 = (-3 * f[5] + 4 * f[9] - f[13]) / 2;
  const double Fy10 = (-3 * f[6] + 4 * f[10] - f[14]) / 2;
  const double Fy01 = (3 * f[9] - 4 * f[5] + f[1]) / 2;
  const double Fy11 = (3 * f[10] - 4 * f[6] + f[2]) / 2;
  // The mixed derivatives are central differences around each corner; the four outermost samples
  // of the window enter only here.
  const double Fxy00 = (f[0] - f[2] - f[8] + f[10]) / 4;
  const double Fxy10 = (f[1] - f[3] - f[9] + f[11]) / 4;
  const double Fxy01 = (f[4] - f[6] - f[12] + f[14]) / 4;
  const double Fxy11 = (f[5] - f[7] - f[13] + f[15]) / 4;

  // Coefficients a[i + 4j] of x^i y^j, by the standard bicubic interpolation relations.
  double a[16];
  // At the corner x = y = 0 only this term remains, so the surface passes through f[5].
  a[0] = F00;
  a[1] = Fx00;
  a[4] = Fy00;
  a[5] = Fxy00;
  a[2] = -3 * F00 + 3 * F10 - 2 * Fx00 - Fx10;
  a[3] = 2 * F00 - 2 * F10 + Fx00 + Fx10;
  a[8] = -3 * F00 + 3 * F01 - 2 * Fy00 - Fy01;
  a[12] = 2 * F00 - 2 * F01 + Fy00 + Fy01;
  a[6] = -3 * Fy00 + 3 * Fy10 - 2 * Fxy00 - Fxy10;
  a[7] = 2 * Fy00 - 2 * Fy10 + Fxy00 + Fxy10;
  a[9] = -3 * Fx00 + 3 * Fx01 - 2 * Fxy00 - Fxy01;
  a[13] = 2 * Fx00 - 2 * Fx01 + Fxy00 + Fxy01;
  a[10] = 9 * (F00 - F10 - F01 + F11) + 6 * (Fx00 - Fx01) + 3 * (Fx10 - Fx11) + 6 * (Fy00 - Fy10) +
          3 * (Fy01 - Fy11) + 4 * Fxy00 + 2 * Fxy10 + 2 * Fxy01 + Fxy11;
  a[11] = 6 * (-F00 + F10 + F01 - F11) + 3 * (-Fx00 - Fx10 + Fx01 + Fx11) + 4 * (-Fy00 + Fy10) +
          2 * (-Fy01 + Fy11) - 2 * (Fxy00 + Fxy10) - (Fxy01 + Fxy11);
  a[14] = 6 * (-F00 + F10 + F01 - F11) + 4 * (-Fx00 + Fx01) + 2 * (-Fx10 + Fx11) +
          3 * (-Fy00 + Fy10 - Fy01 + Fy11) - 2 * (Fxy00 + Fxy01) - (Fxy10 + Fxy11);
  a[15] = 4 * (F00 - F10 - F01 + F11) + 2 * (Fx00 + Fx10 - Fx01 - Fx11) + 2 * (Fy00 - Fy10 + Fy01 - Fy11) +
          Fxy00 + Fxy10 + Fxy01 + Fxy11;

  double sum = 0.0;
  // All sixteen terms are summed even where a power is zero, since zero times NaN is still NaN and
  // a missing sample therefore shows in the result.
  for (int k = 0; k < 16; ++k) sum += mono[k] * a[k];
  return sum;
}

std::string FormatString(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = formatVarArgs(format, args);
  va_end(args);
  return text;
}

}  // namespace SpacialReferencing
