/*
 * Looks up map colours by name and names by colour, and converts between the byte and packed
 * forms. Both lookups use maps built from the one table, so a new entry there serves both
 * directions. Pack supplies the key of the colour map, so building and searching it must both go
 * through Pack.
 */
#include "Utils/Colours/NamedColors.h"

#include <cwchar>
#include <map>
#include <stdexcept>

namespace Util {
namespace {

struct NamedColour {
  const wchar_t* name;
  Rgba colour;
};

constexpr NamedColour kTable[] = {
    {L"Whine Red", {180, 0, 3, 255}},       {L"Red", {255, 0, 0, 255}},
    {L"Orange", {255, 110, 0, 255}},        {L"Salmon", {252, 186, 99, 255}},
    {L"Yellow", {255, 255, 0, 255}},        {L"Purple", {101, 45, 144, 255}},
    {L"Violet", {150, 0, 170, 255}},        {L"Orchid", {195, 0, 200, 255}},
    {L"Magenta", {255, 0, 255, 255}},       {L"Pink", {255, 170, 255, 255}},
    {L"Navy", {0, 30, 200, 255}},           {L"Blue", {0, 0, 255, 255}},
    {L"Sky Blue", {0, 150, 255, 255}},      {L"Cyan", {0, 255, 255, 255}},
    {L"Light Blue", {170, 255, 255, 255}},  {L"Dark Green", {0, 135, 69, 255}},
    {L"Salad Green", {0, 190, 50, 255}},    {L"Green", {0, 255, 0, 255}},
    {L"Yellow Green", {170, 255, 20, 255}}, {L"Light Green", {165, 255, 140, 255}},
    {L"White", {255, 255, 255, 255}},
};

// Orange {255, 110, 0, 255} gives 0xFFFF6E00. The casts come before the shifts because an unsigned
// char would otherwise widen to a signed int, which 255 << 24 does not fit.
std::uint32_t Pack(const Rgba& c) {
  return static_cast<std::uint32_t>(c.opacity) << 24 | static_cast<std::uint32_t>(c.red) << 16 |
         static_cast<std::uint32_t>(c.green) << 8 | c.blue;
}

// Compares the characters; the default order would compare addresses, and a caller's own copy of a
// name would not be found.
struct NameLess {
  bool operator()(const wchar_t* a, const wchar_t* b) const { return std::wcscmp(a, b) < 0; }
};

// Filled once, on first use (thread-safe), and only read afterwards. emplace keeps the first
// entry of a repeated key.
const std::map<const wchar_t*, Rgba, NameLess>& ByName() {
  // The map is never deleted, so lookups made while the process shuts down still find it.
  static const auto* map = [] {
    auto* m = new std::map<const wchar_t*, Rgba, NameLess>;
    for (const NamedColour& entry : kTable) m->emplace(entry.name, entry.colour);
    return m;
  }();
  return *map;
}

const std::map<std::uint32_t, const wchar_t*>& ByColour() {
  static const auto* map = [] {
    auto* m = new std::map<std::uint32_t, const wchar_t*>;
    for (const NamedColour& entry : kTable) m->emplace(Pack(entry.colour), entry.name);
    return m;
  }();
  return *map;
}

}  // namespace

Rgba ColorFromName(const wchar_t* name) {
  if (name == nullptr) throw std::runtime_error("Unknown color name");
  const auto found = ByName().find(name);
  if (found == ByName().end()) throw std::runtime_error("Unknown color name");
  return found->second;
}

const wchar_t* ColorToName(Rgba colour) {
  // Opacity is part of the key: {255, 0, 0, 128} is "Unknown", not "Red".
  const auto found = ByColour().find(Pack(colour));
  return found == ByColour().end() ? L"Unknown" : found->second;
}

std::uint32_t ReadRgbaAsArgb(const unsigned char* bytes) {
  return Pack({bytes[0], bytes[1], bytes[2], bytes[3]});
}

// Undoes ReadRgbaAsArgb: 0xFF0096FF is written as 0, 150, 255, 255. Each cast keeps only the low
// byte.
void WriteArgbAsRgba(std::uint32_t packed, unsigned char* bytes) {
  bytes[0] = static_cast<unsigned char>(packed >> 16);
  bytes[1] = static_cast<unsigned char>(packed >> 8);
  bytes[2] = static_cast<unsigned char>(packed);
  bytes[3] = static_cast<unsigned char>(packed >> 24);
}

}  // namespace Util
