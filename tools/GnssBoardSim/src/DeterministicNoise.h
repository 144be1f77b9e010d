#pragma once
// Reproducible noise: every value is a pure function of the seed and the coordinates asked for
// (epoch number, satellite, component), so a run never depends on how often or in which order
// values were drawn.

#include <cmath>
#include <cstdint>

namespace GnssSim {

inline std::uint64_t Mix64(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

inline std::uint64_t Hash(std::uint64_t seed, std::uint64_t a, std::uint64_t b = 0, std::uint64_t c = 0) {
  return Mix64(Mix64(Mix64(Mix64(seed) ^ a) ^ b) ^ c);
}

// Uniform in (0, 1).
inline double Uniform(std::uint64_t seed, std::uint64_t a, std::uint64_t b = 0, std::uint64_t c = 0) {
  return (static_cast<double>(Hash(seed, a, b, c) >> 11) + 0.5) / 9007199254740992.0;
}

// Standard normal (Box-Muller over two independent uniforms).
inline double Gaussian(std::uint64_t seed, std::uint64_t a, std::uint64_t b = 0, std::uint64_t c = 0) {
  const double u1 = Uniform(seed, a, b, c * 2 + 1);
  const double u2 = Uniform(seed, a, b, c * 2 + 2);
  return std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * M_PI * u2);
}

}  // namespace GnssSim
