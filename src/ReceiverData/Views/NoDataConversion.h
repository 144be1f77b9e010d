#pragma once
// Copying a raw body value into a record field while keeping the no-data marker of its type, with
// an optional scale (0 means none). Integer outputs take the scale converted to their own type,
// so only whole scales change them.

#include <cstdint>
#include <limits>

namespace WQRM {

constexpr std::int8_t kNoDataI1 = 127;
constexpr std::uint8_t kNoDataU1 = 255;
constexpr std::uint16_t kNoDataU2 = 0xFFFF;
constexpr std::uint32_t kNoDataU4 = 0xFFFFFFFFu;
constexpr std::int32_t kNoDataI4 = 0x7FFFFFFF;

namespace Detail {
template <class Out, class In>
Out ScaledOrMarker(In raw, In marker, Out outMarker, double scale) {
  if (raw == marker) return outMarker;
  if (scale == 0.0) return static_cast<Out>(raw);
  return static_cast<Out>(raw * static_cast<Out>(scale));
}
}  // namespace Detail

inline void ConvertWithNoData(std::int8_t raw, std::int8_t& out, double scale = 0.0) {
  out = Detail::ScaledOrMarker<std::int8_t, std::int8_t>(raw, kNoDataI1, kNoDataI1, scale);
}
inline void ConvertWithNoData(std::uint8_t raw, std::uint16_t& out, double scale = 0.0) {
  out = raw == kNoDataU1
            ? kNoDataU2
            : Detail::ScaledOrMarker<std::uint16_t, std::uint16_t>(raw, kNoDataU2, kNoDataU2, scale);
}
inline void ConvertWithNoData(std::uint8_t raw, std::uint8_t& out, double scale = 0.0) {
  out = Detail::ScaledOrMarker<std::uint8_t, std::uint8_t>(raw, kNoDataU1, kNoDataU1, scale);
}
inline void ConvertWithNoData(std::uint16_t raw, std::uint16_t& out, double scale = 0.0) {
  out = Detail::ScaledOrMarker<std::uint16_t, std::uint16_t>(raw, kNoDataU2, kNoDataU2, scale);
}
inline void ConvertWithNoData(std::uint32_t raw, std::uint32_t& out, double scale = 0.0) {
  out = Detail::ScaledOrMarker<std::uint32_t, std::uint32_t>(raw, kNoDataU4, kNoDataU4, scale);
}
inline void ConvertWithNoData(std::int32_t raw, double& out, double scale = 0.0) {
  if (raw == kNoDataI4) {
    out = std::numeric_limits<double>::quiet_NaN();
    return;
  }
  out = scale == 0.0 ? static_cast<double>(raw) : raw * scale;
}

}  // namespace WQRM
