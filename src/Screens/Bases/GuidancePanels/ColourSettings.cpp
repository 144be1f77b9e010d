/*
 * Turns a colour setting's text into bytes, floats or one packed number. ParseColor fetches the
 * text by id and hands it to ParseColorText; the float and packed forms both build on ParseColor,
 * so they accept and reject the same texts.
 */
#include "Screens/Bases/GuidancePanels/ColourSettings.h"

#include "Coordinates/NumberTexts.h"
#include "Core/Settings/SettingAccessors.h"
#include "Core/Settings/SettingValueReaders.h"

namespace Guidance {

namespace {

std::wstring Read(const std::string& id, const SettingReader& read) {
  if (read) return read(id);
  std::wstring text;
  // The result is not looked at: text left empty is rejected by the parser.
  Settings::ReadValueText(id.c_str(), text);
  return text;
}

}  // namespace

bool ParseColorText(const std::wstring& text, ColourBytes& colour) {
  if (text.empty()) return false;
  const auto first = text.find(L';');
  // Must come before the next search, because npos + 1 wraps to 0 and would find the start of the
  // text again.
  if (first == std::wstring::npos) return false;
  const auto second = text.find(L';', first + 1);
  if (second == std::wstring::npos) return false;
  const auto third = text.find(L';', second + 1);
  // Values wrap instead of being clamped: 300 gives 44 and -1 gives 255.
  colour.red = static_cast<std::uint8_t>(WStringToInt(text.substr(0, first)) & 0xFF);
  colour.green = static_cast<std::uint8_t>(WStringToInt(text.substr(first + 1, second - first - 1)) & 0xFF);
  colour.blue = static_cast<std::uint8_t>(
      WStringToInt(text.substr(second + 1, third == std::wstring::npos ? std::wstring::npos : third - second - 1)) & 0xFF);
  return true;
}

bool ParseColor(const std::string& id, ColourBytes& colour, const SettingReader& read) {
  return ParseColorText(Read(id, read), colour);
}

bool ColorToFloats(const std::string& id, float& r, float& g, float& b, float& a, const SettingReader& read) {
  ColourBytes bytes;
  if (!ParseColor(id, bytes, read)) return false;
  // About 1 / 255, so byte 255 becomes 1.
  constexpr float kScale = 0.003921569f;
  r = bytes.red * kScale;
  g = bytes.green * kScale;
  b = bytes.blue * kScale;
  a = 1;
  return true;
}

std::uint32_t ColorToRgb(const std::string& id, const SettingReader& read) {
  ColourBytes bytes;
  // The alpha of 0 marks the failure, since a parsed colour has alpha 0xFF.
  if (!ParseColor(id, bytes, read)) return 0x00FFFFFFu;
  return 0xFF000000u | (std::uint32_t(bytes.red) << 16) | (std::uint32_t(bytes.green) << 8) | bytes.blue;
}

}  // namespace Guidance
