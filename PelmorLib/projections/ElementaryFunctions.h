#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

// sin, cos, exp and atan2 for the projections' inner loops, written inline so that a call does not
// spill every live register (the library's functions are out of line, and the calling convention
// saves no floating-point register). Each reduces the argument to the nearest of a short table of
// exact nodes and finishes with a Taylor series of a few terms: within 2 units in the last place
// of the library's results (3 for exp; 2e-17 absolute where sin or cos nears 0), at about half
// their cost. Arguments outside their range go to the library.
namespace SpacialReferencing::Projection {

namespace detail {

// sin(k/8) and cos(k/8), k = 0..26, each the correctly rounded double.
constexpr double kSinEighths[27] = {
    0x0.0p+0,               0x1.feaaeee86ee36p-4,  0x1.faaeed4f31577p-3,  0x1.7710255764214p-2,
    0x1.eaee8744b05f0p-2,   0x1.2b91dea88421ep-1,  0x1.5cffc16bf8f0dp-1,  0x1.88fb7640b8da2p-1,
    0x1.aed548f090ceep-1,   0x1.cdf604a1cadcep-1,  0x1.e5e14fe11418cp-1,  0x1.f6379d619369dp-1,
    0x1.feb7a9b2c6d8bp-1,   0x1.ff3f7ff74c9a7p-1,  0x1.f7cd018b18246p-1,  0x1.e87dee7b2f393p-1,
    0x1.d18f6ead1b446p-1,   0x1.b35d1d90d2dd6p-1,  0x1.8e5f9c2d0e3a9p-1,  0x1.632aaf3bed93bp-1,
    0x1.326af0dcfcab1p-1,   0x1.f9c63e25718c7p-2,  0x1.86d2239c183fbp-2,  0x1.0dc4c95708521p-2,
    0x1.210386db6d55bp-3,   0x1.0fd770a03e5aap-6,  -0x1.bb2ad2464a48cp-4};
constexpr double kCosEighths[27] = {
    0x1.0000000000000p+0,   0x1.fc015527d5bd3p-1,  0x1.f01549f7deea1p-1,  0x1.dc6b7eb995912p-1,
    0x1.c1528065b7d50p-1,   0x1.9f368ed912f85p-1,  0x1.769fec655211fp-1,  0x1.4830bd7d4ceb3p-1,
    0x1.14a280fb5068cp-1,   0x1.b9865639d0596p-2,  0x1.42e3dd88bd952p-2,  0x1.8e6f075a987d6p-3,
    0x1.21bd54fc5f9a7p-4,   -0x1.bbd1afe4369efp-5, -0x1.6d0c449d3e98ap-3, -0x1.32b8e9548fce1p-2,
    -0x1.aa22657537205p-2,  -0x1.0d72c7f114e12p-1, -0x1.419ff91b9ba6dp-1, -0x1.70c856fdd6b67p-1,
    -0x1.9a2f7ef858b7dp-1,  -0x1.bd300b98112c3p-1, -0x1.d93e294faed14p-1, -0x1.ede9c50b7e58fp-1,
    -0x1.fae04be85e5d2p-1,  -0x1.ffedf51141634p-1, -0x1.fcfe909d7f7f8p-1};

// The Taylor series of atan about each node c = k/16, k = 0..16: atan c (correctly rounded), then
// the coefficient of d^n, n = 1..11, which is Im((-1)^(n-1) (c - i)^(-n)) / n.
constexpr double kAtanSeries[17][12] = {
    {0x0.0p+0, 0x1.0000000000000p+0, 0x0.0p+0, -0x1.5555555555555p-2, 0x0.0p+0, 0x1.999999999999ap-3, -0x0.0p+0, -0x1.2492492492492p-3, 0x0.0p+0, 0x1.c71c71c71c71cp-4, -0x0.0p+0, -0x1.745d1745d1746p-4},
    {0x1.ff55bb72cfdeap-5, 0x1.fe01fe01fe020p-1, -0x1.fc05f809f40dfp-5, -0x1.4d69303ba878bp-2, 0x1.f61bc46d4b167p-5, 0x1.82084cab634cfp-3, -0x1.eda84feb05be9p-5, -0x1.057e3669247d6p-3, 0x1.e2c2b10d370ebp-5, 0x1.7a77ef4ff3f8ep-4, -0x1.d5879be0af0e3p-5, -0x1.19e08bda40819p-4},
    {0x1.fd5ba9aac2f6ep-4, 0x1.f81f81f81f820p-1, -0x1.f05e09d0dc11cp-4, -0x1.368c3aa76e1d8p-2, 0x1.d9b16b391c2e4p-4, 0x1.4048994488c87p-3, -0x1.ba55da98401c9p-4, -0x1.652e4e5127e66p-4, 0x1.93943442e53aep-4, 0x1.7275386286f75p-5, -0x1.66ee6cd9fe96fp-4, -0x1.1398adddc4296p-6},
    {0x1.7b97b4bce5b02p-3, 0x1.ee9c7f8458e02p-1, -0x1.665c226d69eecp-3, -0x1.1344bb737e8f3p-2, 0x1.42aca8b929b0bp-3, 0x1.c32d8f683981bp-4, -0x1.13e9ad22d5ecbp-3, -0x1.17f3ed35c8c34p-5, 0x1.bc2ee2a73307dp-4, -0x1.2ee042bddc831p-7, -0x1.4aef3c93c1533p-4, 0x1.15d2688d29054p-5},
    {0x1.f5b75f92c80ddp-3, 0x1.e1e1e1e1e1e1ep-1, -0x1.c5894d10d4986p-3, -0x1.ce6de0253d27dp-3, 0x1.78a3a08d88b02p-3, 0x1.dd5f26a622b43p-5, -0x1.1b1faecd7c4e0p-3, 0x1.0fc3e1fc8b54bp-6, 0x1.73ba725728acfp-4, -0x1.9a753eeba0520p-5, -0x1.81f0251c71d2ap-5, 0x1.e12e8a40eddc6p-5},
    {0x1.362773707ebccp-2, 0x1.d272ca3fc5b1ap-1, -0x1.0997e8aec9d8dp-2, -0x1.6cf6666d5c0fdp-3, 0x1.8dd1e8f2617b3p-3, 0x1.2483b3396687fp-7, -0x1.f495d2b05b169p-4, 0x1.b9096074fdeadp-5, 0x1.d05719c4605c8p-5, -0x1.11c35280318fcp-4, -0x1.ceb9120a724c3p-8, 0x1.b60f6fd14274cp-5},
    {0x1.6f61941e4def1p-2, 0x1.c0e070381c0e0p-1, -0x1.2726dd135c174p-2, -0x1.09f37b38cc8cep-3, 0x1.85eacd7da413cp-3, -0x1.04d6980fcc816p-5, -0x1.8054c1df326f9p-4, 0x1.2a47e082bda61p-4, 0x1.446397091d5a3p-6, -0x1.f5961e072e48cp-5, 0x1.6e2448b00bbfep-6, 0x1.f4b8bee96ffacp-6},
    {0x1.a64eec3cc23fdp-2, 0x1.adbe87f94905ep-1, -0x1.3b9d8eab54af8p-2, -0x1.57c09645a7f9fp-4, 0x1.67953180938f2p-3, -0x1.f2d8bff0ea010p-5, -0x1.f388166c7250dp-5, 0x1.32c44c95ff693p-4, -0x1.3f3f025d7ff44p-7, -0x1.5c6d1b848e1d0p-5, 0x1.1be53ebc410dbp-5, 0x1.8dd96f500e879p-8},
    {0x1.dac670561bb4fp-2, 0x1.999999999999ap-1, -0x1.47ae147ae147bp-2, -0x1.5d867c3ece2a8p-5, 0x1.3a92a30553262p-3, -0x1.3ec460ed80a18p-4, -0x1.ec21b514d88d9p-6, 0x1.0a849f929a832p-4, -0x1.c2f8b88dfb80bp-6, -0x1.56a498245bf0ap-6, 0x1.0ba9908c71945p-5, -0x1.4a1a76eff2a2fp-7},
    {0x1.0657e94db30d0p-1, 0x1.84f00c2780614p-1, -0x1.4c62cb562c624p-2, -0x1.e6495b3a4bcd5p-8, 0x1.063c2f78c0dc3p-3, -0x1.58b78459eb441p-4, -0x1.41c831386e6c2p-8, 0x1.938d6944ff705p-5, -0x1.16d9966ad4035p-5, -0x1.a9b1a01fc7377p-9, 0x1.7bd993ed938c7p-6, -0x1.06093f9b3e11fp-6},
    {0x1.1e00babdefeb4p-1, 0x1.702e05c0b8170p-1, -0x1.4af2b78215a76p-2, 0x1.5d0b7e9e4a9d4p-6, 0x1.a1247ca629942p-4, -0x1.519e1100385b4p-4, 0x1.a759232616edbp-7, 0x1.09494cda1223ap-5, -0x1.09bb9a5a5c252p-5, 0x1.ff915f489d8c0p-8, 0x1.948ec86fd3041p-7, -0x1.e1149706d612dp-7},
    {0x1.345f01cce37bbp-1, 0x1.5babcc647fa91p-1, -0x1.449db094286d0p-2, 0x1.655caac4cf105p-5, 0x1.3bbbd2933dd9cp-4, -0x1.34a2f9636afcap-4, 0x1.84d71a2400f70p-6, 0x1.1f9acfcc53caap-6, -0x1.b0ff09ec31ef0p-6, 0x1.9eee3b1615b04p-7, 0x1.e70ef159fe3eep-9, -0x1.4de1f6d3fe18bp-7},
    {0x1.4978fa3269ee1p-1, 0x1.47ae147ae147bp-1, -0x1.3a92a30553261p-2, 0x1.ec21b514d88d7p-5, 0x1.c2f8b88dfb80ap-5, -0x1.0ba9908c71943p-4, 0x1.d7b0c3d79f13cp-6, 0x1.95393357dfc63p-8, -0x1.378223aa97826p-6, 0x1.aec90a8b90dacp-7, -0x1.a9b62ef307e08p-10, -0x1.664465569f4aep-8},
    {0x1.5d58987169b18p-1, 0x1.34679ace01346p-1, -0x1.2ddfb03913da2p-2, 0x1.2491307b46904p-4, 0x1.29c7e4b96b772p-5, -0x1.bca781f071f43p-5, 0x1.e63cec4b7b7c3p-6, -0x1.9529a125f35b2p-10, -0x1.8bf43ed369b2ap-7, 0x1.703bac97185ccp-7, -0x1.0b2d44f8f2b6ep-8, -0x1.f4d84d0fe47e1p-10},
    {0x1.700a7c5784634p-1, 0x1.21fb78121fb78p-1, -0x1.1f6a8499e4889p-2, 0x1.41b15e5decb17p-4, 0x1.59bc940a374b4p-6, -0x1.63b54400d3c9ap-5, 0x1.c90e857717231p-6, -0x1.91f786bfa704dp-8, -0x1.abfbc643da6dep-8, 0x1.15112a418ed31p-7, -0x1.2c6398bf559c0p-8, 0x1.bc33da0e1a7b3p-13},
    {0x1.819d0b7158a4dp-1, 0x1.107fbbe011080p-1, -0x1.0feeb40894fcdp-2, 0x1.50e5afb9125f7p-4, 0x1.2a7c2843ba55bp-7, -0x1.12bd24b4ae876p-5, 0x1.93fe0f3b1b1efp-6, -0x1.1156dd4c2083bp-7, -0x1.4f63b0c35aa9ep-9, 0x1.770d0e5d0462fp-8, -0x1.097172647f464p-8, 0x1.35f7b3aae0639p-10},
    {0x1.921fb54442d18p-1, 0x1.0000000000000p-1, -0x1.0000000000000p-2, 0x1.5555555555555p-4, -0x0.0p+0, -0x1.999999999999ap-6, 0x1.5555555555555p-6, -0x1.2492492492492p-7, -0x0.0p+0, 0x1.c71c71c71c71cp-9, -0x1.999999999999ap-9, 0x1.745d1745d1746p-10}};

// exp(k/8) and exp(-k/8), k = 0..8, each the correctly rounded double.
constexpr double kExpEighths[9] = {0x1.0000000000000p+0, 0x1.2216045b6f5cdp+0, 0x1.48b5e3c3e8186p+0,
                                   0x1.747a513dbef6ap+0, 0x1.a61298e1e069cp+0, 0x1.de455df80e3c0p+0,
                                   0x1.0ef9db467dcf8p+1, 0x1.330e587b62b28p+1, 0x1.5bf0a8b145769p+1};
constexpr double kExpMinusEighths[9] = {0x1.0000000000000p+0, 0x1.c3d6a24ed8222p-1, 0x1.8ebef9eac820bp-1,
                                        0x1.5fe4615e98e8fp-1, 0x1.368b2fc6f960ap-1, 0x1.120dc934993e8p-1,
                                        0x1.e3b40ebefcd7ep-2, 0x1.aadde095dad4bp-2, 0x1.78b56362cef38p-2};

constexpr double kPi = 3.141592653589793238;
constexpr double kHalfPi = 1.570796326794896619;

// The nearest whole number to v, 0 <= v < 2^51, as a double and as an index, with no conversion
// instruction on the way (those sit on the functions' critical path): adding 1.5 * 2^52 leaves
// the whole number, rounded to nearest with ties to even, in the low bits of the sum.
struct Node {
  double value;
  int index;
};
inline Node nearestNode(double v) {
  constexpr double kShift = 0x1.8p52;
  const double shifted = v + kShift;
  std::uint64_t bits;
  std::memcpy(&bits, &shifted, sizeof bits);
  return {shifted - kShift, static_cast<int>(bits & 0xFFFFu)};
}

}  // namespace detail

// sin x and cos x for |x| <= 3.25 from the nearest node k/8: x = k/8 + d exactly, |d| <= 1/16,
// and the series of sin d to d^9 and cos d to d^8 (remainders below 1e-19 relative).
inline void sinCos(double x, double& sinX, double& cosX) {
  const double ax = std::fabs(x);
  if (!(ax <= 3.25)) {
    sinX = std::sin(x);
    cosX = std::cos(x);
    return;
  }
  const detail::Node k = detail::nearestNode(ax * 8.0);
  const double d = ax - k.value * 0.125, d2 = d * d, d4 = d2 * d2;
  const double sinD = d * ((1.0 - d2 * (1.0 / 6)) + d4 * ((1.0 / 120 - d2 * (1.0 / 5040)) + d4 * (1.0 / 362880)));
  // cos d - 1, so that the node's value is added last, to a small correction.
  const double cosDm1 = d2 * (-0.5 + d2 * (1.0 / 24 - d2 * (1.0 / 720))) + d4 * d4 * (1.0 / 40320);
  const double s = detail::kSinEighths[k.index], c = detail::kCosEighths[k.index];
  // The sign of x by a product, not a branch: across a zone the sign of a longitude difference
  // is a coin toss that a branch would guess wrong half the time.
  sinX = std::copysign(1.0, x) * (s + (s * cosDm1 + c * sinD));
  cosX = c + (c * cosDm1 - s * sinD);
}

// e^x and e^-x together, with no division, for |x| <= 1.0625 from the nearest node k/8 and the
// even and odd parts of the series of e^d, |d| <= 1/16 (to d^9, remainder below 1e-19 relative).
inline void expPair(double x, double& expX, double& expMinusX) {
  const double ax = std::fabs(x);
  if (!(ax <= 1.0625)) {
    expX = std::exp(x);
    expMinusX = 1.0 / expX;
    return;
  }
  // Ties go to the even node, so 1.0625 takes node 8, the last of the tables.
  const detail::Node k = detail::nearestNode(ax * 8.0);
  const double d = ax - k.value * 0.125, d2 = d * d, d4 = d2 * d2;
  const double even = (1.0 + d2 * 0.5) + d4 * ((1.0 / 24 + d2 * (1.0 / 720)) + d4 * (1.0 / 40320));
  const double odd = d * ((1.0 + d2 * (1.0 / 6)) + d4 * ((1.0 / 120 + d2 * (1.0 / 5040)) + d4 * (1.0 / 362880)));
  // The two picked by index, not by branch (the sign of an easting offset is a coin toss).
  const double both[2] = {detail::kExpEighths[k.index] * (even + odd),
                          detail::kExpMinusEighths[k.index] * (even - odd)};
  const int negative = x < 0.0;
  expX = both[negative];
  expMinusX = both[1 - negative];
}

// sin and cos of a small x, |x| <= 0.002 (the shift of a series): their Taylor series to x^5 and
// x^6 (remainders below 1e-19 relative). False, with nothing written, for a larger x.
inline bool smallSinCos(double x, double& sinX, double& cosX) {
  if (!(std::fabs(x) <= 0.002)) return false;
  const double w = x * x;
  sinX = x * (1.0 - w * (1.0 / 6 - w * (1.0 / 120)));
  cosX = 1.0 - w * (0.5 - w * (1.0 / 24 - w * (1.0 / 720)));
  return true;
}

// e^x and e^-x of a small x, |x| <= 0.002, from the even and odd parts of the series (to x^6).
// False, with nothing written, for a larger x.
inline bool smallExpPair(double x, double& expX, double& expMinusX) {
  if (!(std::fabs(x) <= 0.002)) return false;
  const double w = x * x;
  const double even = 1.0 + w * (0.5 + w * (1.0 / 24 + w * (1.0 / 720)));
  const double odd = x * (1.0 + w * (1.0 / 6 + w * (1.0 / 120)));
  expX = even + odd;
  expMinusX = even - odd;
  return true;
}

namespace detail {
typedef double Lanes __attribute__((vector_size(16)));
}  // namespace detail

// sinCos(x) and expPair(y) at once: the two Taylor series have the same shape and differ only in
// the signs of their terms, so each pair of them is one set of two-lane operations. Outside either
// range, each goes its own way.
inline void sinCosAndExpPair(double x, double y, double& sinX, double& cosX, double& expY, double& expMinusY) {
  using detail::Lanes;
  const double ax = std::fabs(x), ay = std::fabs(y);
  if (!(ax <= 3.25 && ay <= 1.0625)) {
    sinCos(x, sinX, cosX);
    expPair(y, expY, expMinusY);
    return;
  }
  const detail::Node k = detail::nearestNode(ax * 8.0), j = detail::nearestNode(ay * 8.0);
  const Lanes d{ax - k.value * 0.125, ay - j.value * 0.125}, d2 = d * d, d4 = d2 * d2;
  // sin d and the odd part of e^d; cos d - 1 and the even part of e^d less 1.
  const Lanes odd = d * ((1.0 + d2 * Lanes{-1.0 / 6, 1.0 / 6}) +
                         d4 * ((1.0 / 120 + d2 * Lanes{-1.0 / 5040, 1.0 / 5040}) + d4 * (1.0 / 362880)));
  const Lanes evenM1 = d2 * (Lanes{-0.5, 0.5} + d2 * (1.0 / 24 + d2 * Lanes{-1.0 / 720, 1.0 / 720})) +
                       d4 * d4 * (1.0 / 40320);
  const double s = detail::kSinEighths[k.index], c = detail::kCosEighths[k.index];
  sinX = std::copysign(1.0, x) * (s + (s * evenM1[0] + c * odd[0]));
  cosX = c + (c * evenM1[0] - s * odd[0]);
  const double both[2] = {detail::kExpEighths[j.index] * (1.0 + (evenM1[1] + odd[1])),
                          detail::kExpMinusEighths[j.index] * (1.0 + (evenM1[1] - odd[1]))};
  const int negative = y < 0.0;
  expY = both[negative];
  expMinusY = both[1 - negative];
}

// smallSinCos(x) and smallExpPair(y) at once, in two lanes as above. False, with nothing
// written, unless both are small.
inline bool smallSinCosAndExpPair(double x, double y, double& sinX, double& cosX, double& expY, double& expMinusY) {
  using detail::Lanes;
  if (!(std::fabs(x) <= 0.002 && std::fabs(y) <= 0.002)) return false;
  const Lanes v{x, y}, w = v * v;
  const Lanes odd = v * (1.0 + w * (Lanes{-1.0 / 6, 1.0 / 6} + w * (1.0 / 120)));
  const Lanes even = 1.0 + w * (Lanes{-0.5, 0.5} + w * (1.0 / 24 + w * Lanes{-1.0 / 720, 1.0 / 720}));
  sinX = odd[0];
  cosX = even[0];
  expY = even[1] + odd[1];
  expMinusY = even[1] - odd[1];
  return true;
}

// atan2(y, x): t = min/max of |x|, |y| in [0, 1], the nearest node c = k/16 and the Taylor series
// of atan about it in d = t - c, |d| <= 1/32, to d^11 (remainder below 1e-19): one division.
// Then the octant, by table rather than by branch (where the points go, a branch is guessed wrong
// half the time). Zeros, infinities, NaN and extreme magnitudes go to the library.
inline double arcTangent2(double y, double x) {
  const double ax = std::fabs(x), ay = std::fabs(y);
  const int steep = ay > ax, west = x < 0.0;
  const double big = std::max(ax, ay), small = std::min(ax, ay);  // maxsd, minsd: no branch
  // max and min drop a NaN, the sum keeps it (and an infinity).
  if (!(big >= 1e-300 && ax + ay <= 1e300)) return std::atan2(y, x);
  const double t = small / big;
  const detail::Node k = detail::nearestNode(t * 16.0);
  const double d = t - k.value * 0.0625, d2 = d * d, d4 = d2 * d2;
  const double* a = detail::kAtanSeries[k.index];
  const double p = ((a[1] + d * a[2]) + d2 * (a[3] + d * a[4])) +
                   d4 * (((a[5] + d * a[6]) + d2 * (a[7] + d * a[8])) + d4 * ((a[9] + d * a[10]) + d2 * a[11]));
  static constexpr double kBase[2] = {0.0, detail::kHalfPi}, kSign[2] = {1.0, -1.0}, kBack[2] = {0.0, detail::kPi};
  const double angle = kBase[steep] + kSign[steep] * (a[0] + d * p);
  return std::copysign(kBack[west] + kSign[west] * angle, y);
}

}  // namespace SpacialReferencing::Projection
