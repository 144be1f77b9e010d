#pragma once
// The 21 named colours of the map screens, the lookups between names and colours, and the moves
// between a colour's byte form (red, green, blue, opacity) and its packed form (opacity, red,
// green, blue from the high byte down). Names are exact and case-sensitive; the table has no
// black and no grey.

#include <cstdint>

namespace Util {

struct Rgba {
  unsigned char red;
  unsigned char green;
  unsigned char blue;
  unsigned char opacity;
};

inline bool operator==(const Rgba& a, const Rgba& b) {
  return a.red == b.red && a.green == b.green && a.blue == b.blue && a.opacity == b.opacity;
}

// Throws std::runtime_error("Unknown color name") for a name not in the table.
Rgba ColorFromName(const wchar_t* name);
// The name of the colour equal on all four bytes; "Unknown" when there is none. The text lives
// until the process ends.
const wchar_t* ColorToName(Rgba colour);

std::uint32_t ReadRgbaAsArgb(const unsigned char* bytes);
void WriteArgbAsRgba(std::uint32_t packed, unsigned char* bytes);

}  // namespace Util
