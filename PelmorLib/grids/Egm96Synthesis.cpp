/*
 * Computes the geoid undulation at a point by summing spherical harmonics. The geodetic position
 * is first turned into a geocentric radius and colatitude, from which the Legendre values are
 * built; sines and cosines of multiples of the longitude come from a recurrence. One pass over the
 * coefficients then forms two sums, the potential and the correction, which are scaled and added
 * at the end. The Legendre array and the coefficient blocks share one numbering from 1, so a
 * single running index serves both.
 */
#include "grids/Egm96Synthesis.h"

#include <array>
#include <cmath>
#include <vector>

#include "grids/ByteReader.h"

namespace SpacialReferencing::Grids {
namespace {

constexpr double kA = 6378137.0;
constexpr double kE2 = 0.00669437999013;
constexpr double kOneMinusE2 = 0.99330562000987;
constexpr double kGammaE = 9.7803253359;
constexpr double kGammaK = 0.00193185265246;
constexpr double kGM = 0.3986004418e15;
constexpr double kZeroDegreeTerm = -0.53;
constexpr int kN = kEgm96MaximumDegree;

// sqrt(i) and 1/sqrt(i) for i = 0 .. 2N + 1, built once (thread-safe static initialisation).
struct RootTables {
  // Element 0 stays 0 in both tables, which avoids a division by zero; the recurrences in legendre
  // never read it. The highest index they need is 2N + 1 = 721.
  std::array<double, 2 * kN + 2> root{}, inverseRoot{};
  RootTables() {
    for (int i = 1; i <= 2 * kN + 1; ++i) {
      root[i] = std::sqrt(static_cast<double>(i));
      inverseRoot[i] = 1.0 / root[i];
    }
  }
};

const RootTables& roots() {
  static const RootTables tables;
  return tables;
}

// Degrees follow one another, each with its orders 0 to n: (2, 0) gives 4, (2, 2) gives 6, and
// (360, 360) gives 65341, the size of a block.
int index(int n, int m) { return n * (n + 1) / 2 + m + 1; }

double coefficient(const unsigned char* block, int k) { return loadLittle<double>(block + 8 * (k - 1)); }

// Fully normalised associated Legendre values of cos(theta) for every 0 <= m <= n <= N, stored
// at index(n, m) (index 0 unused).
void legendre(double c, double s, std::vector<double>& p) {
  const RootTables& t = roots();
  const auto& q = t.root;
  const auto& qi = t.inverseRoot;
  double sectorial = 1.0;  // P(m, m)
  // Works through one order at a time: the diagonal value comes from the previous diagonal, the
  // next degree from the diagonal, and higher degrees from the two before them. p needs
  // kEgm96Coefficients + 1 elements.
  for (int m = 0; m <= kN; ++m) {
    if (m == 1) sectorial = s * q[3];
    if (m >= 2) sectorial = q[2 * m + 1] * qi[2 * m] * s * sectorial;
    p[index(m, m)] = sectorial;
    if (m + 1 > kN) break;
    p[index(m + 1, m)] = q[2 * m + 3] * c * sectorial;
    for (int n = m + 2; n <= kN; ++n) {
      p[index(n, m)] = q[2 * n + 1] * qi[n + m] * qi[n - m] *
                       (q[2 * n - 1] * c * p[index(n - 1, m)] -
                        q[n + m - 1] * q[n - m - 1] * qi[2 * n - 3] * p[index(n - 2, m)]);
    }
  }
}

}  // namespace

double egm96Undulation(const Egm96Coefficients& k, double latitude, double longitude) {
  const double sinPhi = std::sin(latitude), cosPhi = std::cos(latitude);
  const double t = sinPhi * sinPhi;
  const double radius = kA / std::sqrt(1.0 - kE2 * t);
  const double x = radius * cosPhi * std::cos(longitude);
  const double y = radius * cosPhi * std::sin(longitude);
  const double z = radius * kOneMinusE2 * sinPhi;
  const double r = std::sqrt(z * z + x * x + y * y);
  const double geocentricLatitude = std::atan(z / std::sqrt(x * x + y * y));
  const double gamma = kGammaE * (1.0 + kGammaK * t) / std::sqrt(1.0 - kE2 * t);
  const double theta = 1.5707963267948966 - geocentricLatitude;

  std::vector<double> p(kEgm96Coefficients + 1);
  legendre(std::cos(theta), std::sin(theta), p);

  std::vector<double> sine(kN + 1), cosine(kN + 1);
  sine[0] = 0, cosine[0] = 1;
  sine[1] = std::sin(longitude), cosine[1] = std::cos(longitude);
  for (int m = 2; m <= kN; ++m) {
    // Uses sin(mL) = 2 cos(L) sin((m-1)L) - sin((m-2)L), and likewise for the cosine, so only two
    // trigonometric calls are needed.
    sine[m] = 2.0 * cosine[1] * sine[m - 1] - sine[m - 2];
    cosine[m] = 2.0 * cosine[1] * cosine[m - 1] - cosine[m - 2];
  }

  const double rho = kA / r;
  double rhoN = rho, A = 0, B = 0;
  // The index of degree 1, order 1; the first increment in the loop gives 4, which is degree 2,
  // order 0. rhoN is rho to the power n once multiplied.
  int i = 3;
  for (int n = 2; n <= kN; ++n) {
    rhoN *= rho;
    ++i;
    double U = p[i] * coefficient(k.potentialCosine, i);
    double V = p[i] * coefficient(k.correctionCosine, i);
    for (int m = 1; m <= n; ++m) {
      ++i;
      U += p[i] * (coefficient(k.potentialCosine, i) * cosine[m] + coefficient(k.potentialSine, i) * sine[m]);
      V += p[i] *
           (coefficient(k.correctionCosine, i) * cosine[m] + coefficient(k.correctionSine, i) * sine[m]);
    }
    // Only the potential sum is damped by the power of rho; the correction is not.
    B += V;
    A += U * rhoN;
  }
  // The loop starts at degree 2, so degrees 0 and 1 are added here, for the correction alone. The
  // first term needs no factor because p[1] is 1.
  B += coefficient(k.correctionCosine, 1) + p[2] * coefficient(k.correctionCosine, 2) +
       p[3] * (coefficient(k.correctionCosine, 3) * cosine[1] + coefficient(k.correctionSine, 3) * sine[1]);
  return B * 0.01 + A * kGM / (gamma * r) + kZeroDegreeTerm;
}

}  // namespace SpacialReferencing::Grids
