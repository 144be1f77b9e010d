#pragma once
// Colour settings hold "r;g;b", three decimal numbers; the drawing keeps four floats 0..1. The
// readers take the setting's text by id, so the parsing is tested without the settings model.
// Both guidance modes read their colours through these, so a text gives the same colour in each.

#include <cstdint>
#include <functional>
#include <string>

namespace Guidance {

using SettingReader = std::function<std::wstring(const std::string& id)>;

struct ColourBytes {
  std::uint8_t red = 0, green = 0, blue = 0;
};

// At least two ";" are needed; a fourth number is ignored. Each number is read by the lenient
// WStringToInt (blanks dropped; no number, or one an int cannot hold, reads 0) and keeps its low
// 8 bits.
bool ParseColorText(const std::wstring& text, ColourBytes& colour);
// An empty reader reads the settings model.
bool ParseColor(const std::string& id, ColourBytes& colour, const SettingReader& read = {});
// r, g, b as byte / 255, a = 1; false leaves the outputs as they were.
bool ColorToFloats(const std::string& id, float& r, float& g, float& b, float& a, const SettingReader& read = {});
// 0xFFrrggbb, or 0x00FFFFFF (transparent white) when the text does not parse.
std::uint32_t ColorToRgb(const std::string& id, const SettingReader& read = {});

}  // namespace Guidance
