#pragma once
// One row of Styles: how the shapes of a layer are drawn.

#include <cstdint>
#include <string>

#include "MapDatabase/Stores/MapsDbRecord.h"
#include "Utils/Colours/NamedColors.h"

namespace MapsDb {

// A colour packed as the whole program packs one: opacity in the top byte, then red, green and
// blue. The map screens, the layer editor and the renderer read the column that way, so the store
// names the channels in the same order and a stored value is one colour whoever reads it.
struct StyleColor {
  std::uint32_t value = 0;
  Util::Rgba ToRgba() const {
    unsigned char bytes[4];
    Util::WriteArgbAsRgba(value, bytes);
    return Util::Rgba{bytes[0], bytes[1], bytes[2], bytes[3]};
  }
  static StyleColor FromRgba(const Util::Rgba& colour) {
    const unsigned char bytes[4] = {colour.red, colour.green, colour.blue, colour.opacity};
    return StyleColor{Util::ReadRgbaAsArgb(bytes)};
  }
};

class MapsDbStyleRecord : public MapsDbRecord {
 public:
  static constexpr std::uint32_t kDefaultColor = 0xFF0000FF;
  static constexpr int kDefaultFlags = 0xFFFF;

  MapsDbStyleRecord();
  void Clear() override;
  // The style of a new layer: colour 0xFF0000FF (opaque blue), font "FNT_16", line ";1".
  void SetDefaults();

  // Font and Line hold at most kMaxTextUnits units; a longer text is cut.
  static constexpr std::size_t kMaxTextUnits = 31;
  const std::wstring& Font() const { return font_; }
  void SetFont(const std::wstring& font) { font_ = font.substr(0, kMaxTextUnits); }
  // The pattern, ";" and the width in decimal; a pattern of 30 units or more leaves no room for
  // the width and is stored alone.
  void SetLine(const std::wstring& pattern, int width);
  void SetLineText(const std::wstring& text) { line_ = text.substr(0, kMaxTextUnits); }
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
