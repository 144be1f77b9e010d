#pragma once
// One row of Styles: how the shapes of a layer are drawn.

#include <cstdint>
#include <string>

#include "MapDatabase/Stores/MapsDbRecord.h"

namespace MapsDb {

// A colour whose four bytes are its channels.
struct StyleColor {
  std::uint32_t value = 0;
  std::uint8_t Channel(int index) const { return static_cast<std::uint8_t>(value >> (8 * index)); }
  void SetChannel(int index, std::uint8_t v) {
    value = (value & ~(std::uint32_t{0xFF} << (8 * index))) | (std::uint32_t{v} << (8 * index));
  }
};

class MapsDbStyleRecord : public MapsDbRecord {
 public:
  static constexpr std::uint32_t kDefaultColor = 0xFF0000FF;
  static constexpr int kDefaultFlags = 0xFFFF;

  MapsDbStyleRecord();
  void Clear() override;
  // The style of a new layer: colour 0xFF0000FF, font "FNT_16", line ";1".
  void SetDefaults();

  const std::wstring& Font() const { return font_; }
  void SetFont(const std::wstring& font) { font_ = font; }
  // The pattern, ";" and the width in decimal.
  void SetLine(const std::wstring& pattern, int width);
  void SetLineText(const std::wstring& text) { line_ = text; }
  const std::wstring& Line() const { return line_; }
  // The Line up to its first ";".
  std::wstring GetLinePattern() const;
  // The number after the first ";", 0 when there is none.
  int GetLineWidth() const;

  StyleColor color;
  int flags = kDefaultFlags;
  std::uint16_t marker = 0;

 private:
  std::wstring font_;
  std::wstring line_;
};

}  // namespace MapsDb
