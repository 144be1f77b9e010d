#include "PictureRenderer.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

#include "Figure.h"
#include "TsvTable.h"
#include "Utils/Text/TextConversion.h"

namespace AssetGen {

namespace {

bool Has(const std::string& name, const char* word) { return name.find(word) != std::string::npos; }

std::u32string ToU32(const std::string& utf8) {
  const std::wstring wide = Util::Utf8ToWide(utf8);
  return std::u32string(wide.begin(), wide.end());
}

void DrawCentred(Canvas& canvas, const Coverage& mask, uint32_t argb, int top = -1) {
  const int x = (static_cast<int>(canvas.Width()) - mask.width) / 2;
  const int y = top >= 0 ? top : (static_cast<int>(canvas.Height()) - mask.height) / 2;
  canvas.DrawCoverage(mask, x, y, argb);
}

void DrawBackground(Canvas& canvas, uint32_t argb) {
  if ((argb >> 24) == 0) return;
  const float w = static_cast<float>(canvas.Width());
  const float h = static_cast<float>(canvas.Height());
  canvas.FillRoundRect(0, 0, w, h, std::min(w, h) / 6.0f, kAllCorners, argb);
}

void DrawIcon(Canvas& canvas, const PictureSpec& spec, const PictureFonts& fonts) {
  char32_t code = 0;
  if (!fonts.iconNames.Find(spec.glyph, code) || !fonts.icons.HasCharacter(code))
    throw TableError(spec.glyphSource + ": the icon font has no glyph '" + spec.glyph + "'");
  DrawBackground(canvas, spec.background);
  const unsigned size = std::max(1u, std::min(canvas.Width(), canvas.Height()) * 4 / 5);
  DrawCentred(canvas, fonts.icons.RenderCharacter(code, size), spec.foreground);
}

// The mask grown by `radius` pixels all round (a disc), one `radius` wider on every side.
Coverage Grown(const Coverage& mask, int radius) {
  Coverage grown;
  grown.width = mask.width + 2 * radius;
  grown.height = mask.height + 2 * radius;
  grown.values.assign(static_cast<std::size_t>(grown.width) * grown.height, 0);
  for (int y = 0; y < mask.height; ++y) {
    for (int x = 0; x < mask.width; ++x) {
      const uint8_t value = mask.values[static_cast<std::size_t>(y) * mask.width + x];
      if (value == 0) continue;
      for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
          if (dx * dx + dy * dy > radius * radius + radius) continue;
          uint8_t& target = grown.values[static_cast<std::size_t>(y + radius + dy) * grown.width + x + radius + dx];
          target = std::max(target, value);
        }
      }
    }
  }
  return grown;
}

// A glyph drawn over a map reads on every ground only with a ring of a contrasting colour:
// a white cross alone vanishes on the light map, a dark one on the dark panel.
constexpr int kRing = 2;

// The glyph centred, first its ring in `ring` (none when that is transparent), then the glyph.
void DrawRinged(Canvas& canvas, const Coverage& mask, uint32_t argb, uint32_t ring) {
  if ((ring >> 24) != 0) {
    const Coverage grown = Grown(mask, kRing);
    DrawCentred(canvas, grown, ring);
  }
  DrawCentred(canvas, mask, argb);
}

char32_t IconCode(const PictureSpec& spec, const PictureFonts& fonts) {
  char32_t code = 0;
  if (!fonts.iconNames.Find(spec.glyph, code) || !fonts.icons.HasCharacter(code))
    throw TableError(spec.glyphSource + ": the icon font has no glyph '" + spec.glyph + "'");
  return code;
}

// A panel overlay: the glyph at a marker's size in the middle, the rest left transparent so the
// panel's own content shows through wherever the picture is stretched.
void DrawMark(Canvas& canvas, const PictureSpec& spec, const PictureFonts& fonts) {
  const char32_t code = IconCode(spec, fonts);
  const unsigned size = std::max(16u, std::min(canvas.Width(), canvas.Height()) / 12);
  DrawRinged(canvas, fonts.icons.RenderCharacter(code, size), spec.foreground, spec.background);
}

// An icon glyph with its ring, small enough that the ring stays inside the picture.
void DrawOutlined(Canvas& canvas, const PictureSpec& spec, const PictureFonts& fonts) {
  const char32_t code = IconCode(spec, fonts);
  const unsigned side = std::min(canvas.Width(), canvas.Height());
  const unsigned size = std::max(1u, std::min(side * 4 / 5, side > 2 * kRing + 2 ? side - 2 * kRing - 2 : 1u));
  DrawRinged(canvas, fonts.icons.RenderCharacter(code, size), spec.foreground, spec.background);
}

// The scale label gives the width of the whole map area, so the bar spans the panel from edge
// to edge, with end ticks and a tick at its middle, standing clear of the bottom edge where the
// scale's value is written.
void DrawScaleBar(Canvas& canvas, const PictureSpec& spec) {
  const float w = static_cast<float>(canvas.Width());
  const float h = static_cast<float>(canvas.Height());
  const float base = std::max(8.0f, h - 26.0f);
  const float middle = std::round(w / 2 - 1);
  canvas.FillRoundRect(0, base - 2, w, base, 0, 0, spec.foreground);
  canvas.FillRoundRect(0, base - 8, 2, base, 0, 0, spec.foreground);
  canvas.FillRoundRect(middle, base - 6, middle + 2, base, 0, 0, spec.foreground);
  canvas.FillRoundRect(w - 2, base - 8, w, base, 0, 0, spec.foreground);
}

// The largest size up to `start` at which the line fits `width`.
unsigned FittingSize(const FontFace& face, const std::u32string& text, unsigned start, int width) {
  unsigned size = std::max(start, 4u);
  while (size > 4 && face.LineWidth(text, size) > width) --size;
  return size;
}

void DrawLabel(Canvas& canvas, const PictureSpec& spec, const PictureFonts& fonts) {
  DrawBackground(canvas, spec.background);
  const std::u32string text = ToU32(spec.glyph);
  const unsigned size = FittingSize(fonts.bold, text, canvas.Height() / 2, static_cast<int>(canvas.Width() * 9 / 10));
  DrawCentred(canvas, fonts.bold.RenderLine(text, size), spec.foreground);
}

std::vector<std::u32string> WrapWords(const FontFace& face, const std::string& text, unsigned size, int width) {
  std::vector<std::u32string> lines;
  std::istringstream words(text);
  std::string word;
  std::u32string line;
  while (words >> word) {
    std::u32string next = line.empty() ? ToU32(word) : line + U" " + ToU32(word);
    if (!line.empty() && face.LineWidth(next, size) > width) {
      lines.push_back(line);
      next = ToU32(word);
    }
    line = next;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

void DrawPage(Canvas& canvas, const PictureSpec& spec, const PictureFonts& fonts) {
  canvas.Fill(spec.background);
  const float w = static_cast<float>(canvas.Width());
  const float h = static_cast<float>(canvas.Height());
  canvas.StrokeRoundRect(4, 4, w - 4, h - 4, 12, 2, spec.foreground);
  const unsigned size = std::max(8u, std::min(canvas.Height() / 10, canvas.Width() / 16));
  const int lineHeight = static_cast<int>(size * 3 / 2);
  const auto lines = WrapWords(fonts.text, spec.glyph, size, static_cast<int>(canvas.Width() * 4 / 5));
  int top = (static_cast<int>(canvas.Height()) - lineHeight * static_cast<int>(lines.size())) / 2;
  for (const auto& line : lines) {
    const Coverage mask = fonts.text.RenderLine(line, size);
    DrawCentred(canvas, mask, spec.foreground, top + (lineHeight - mask.height) / 2);
    top += lineHeight;
  }
}

void DrawPiece(Canvas& canvas, const PictureSpec& spec, const std::string& name) {
  const PieceShape shape = PieceShapeOf(name);
  const float w = static_cast<float>(canvas.Width());
  const float h = static_cast<float>(canvas.Height());
  canvas.FillRoundRect(0, 0, w, h, std::min(w, h) * shape.radiusShare, shape.corners, spec.foreground);
}

void DrawSpinner(Canvas& canvas, const PictureSpec& spec, const std::string& name) {
  constexpr int kDots = 16;
  const std::string tail = name.substr(name.find_last_of('_') + 1);
  const bool allLit = tail == "ff";
  const int head = allLit ? 0 : std::atoi(tail.c_str());
  const float size = static_cast<float>(std::min(canvas.Width(), canvas.Height()));
  const float centre = size / 2.0f;
  const float ring = size * 0.38f;
  const float dot = size * 0.075f;
  for (int i = 0; i < kDots; ++i) {
    // Dots behind the head fade out; frame 0 shows the ring without a head.
    const int behind = head == 0 ? kDots : (head - 1 - i + kDots) % kDots;
    const float share = allLit ? 1.0f : std::max(0.2f, 1.0f - static_cast<float>(behind) / 6.0f);
    const uint32_t alpha = static_cast<uint32_t>(std::lround((spec.foreground >> 24) * share));
    const double angle = 2.0 * M_PI * i / kDots - M_PI / 2.0;
    canvas.FillCircle(centre + ring * static_cast<float>(std::cos(angle)),
                      centre + ring * static_cast<float>(std::sin(angle)), dot,
                      (spec.foreground & 0x00ffffffu) | (alpha << 24));
  }
}

}  // namespace

PieceShape PieceShapeOf(const std::string& name) {
  // The kit's frame corners are named LLcorner, LRcorner, ULcorner and URcorner.
  const bool kitCorner = name.size() == 8 && name.compare(2, 6, "corner") == 0;
  const bool left = Has(name, "Left") || (kitCorner && name[1] == 'L');
  const bool right = Has(name, "Right") || (kitCorner && name[1] == 'R');
  const bool top = Has(name, "Top") || (kitCorner && name[0] == 'U');
  const bool bottom = Has(name, "Bottom") || (kitCorner && name[0] == 'L');
  // Whole buttons and button backgrounds are rounded all round.
  if (Has(name, "Rectangular") || Has(name, "Square") || (name.rfind("Background", 0) == 0 && name.size() > 10))
    return {kAllCorners, 0.25f};
  // Square pieces: rectangle variants, the square corners of the nine-part sets, edges, centres.
  if (Has(name, "Rect") || Has(name, "Corner_") || Has(name, "Edge") || Has(name, "Centre") || Has(name, "Center") ||
      name == "Background")
    return {0, 0.0f};
  if ((left || right) && (top || bottom))
    return {left ? (top ? kTopLeft : kBottomLeft) : (top ? kTopRight : kBottomRight), 1.0f};
  // Caps of three-part backgrounds round both corners of their side.
  if (left) return {kTopLeft | kBottomLeft, 0.5f};
  if (right) return {kTopRight | kBottomRight, 0.5f};
  return {0, 0.0f};
}

Canvas DrawPicture(const PictureSpec& spec, const std::string& name, const PictureFonts& fonts) {
  Canvas canvas(spec.width, spec.height);
  switch (spec.kind) {
    case PictureKind::Icon:
      DrawIcon(canvas, spec, fonts);
      break;
    case PictureKind::Label:
      DrawLabel(canvas, spec, fonts);
      break;
    case PictureKind::Text:
      DrawPage(canvas, spec, fonts);
      break;
    case PictureKind::Fill:
      canvas.Fill(spec.foreground);
      break;
    case PictureKind::TwoTone: {
      const float w = static_cast<float>(spec.width);
      const float h = static_cast<float>(spec.height);
      const float r = std::min(w, h) / 2.0f;
      canvas.FillRoundRect(0, 0, w, h, r, kAllCorners, spec.background);
      canvas.FillRoundRect(2, 2, w - 2, h - 2, std::max(r - 2, 0.0f), kAllCorners, spec.foreground);
      break;
    }
    case PictureKind::Piece:
      DrawPiece(canvas, spec, name);
      break;
    case PictureKind::Frame: {
      const float w = static_cast<float>(spec.width);
      const float h = static_cast<float>(spec.height);
      canvas.StrokeRoundRect(0, 0, w, h, std::min(w, h) / 8.0f, 2.0f, spec.foreground);
      break;
    }
    case PictureKind::Spinner:
      DrawSpinner(canvas, spec, name);
      break;
    case PictureKind::Mark:
      DrawMark(canvas, spec, fonts);
      break;
    case PictureKind::ScaleBar:
      DrawScaleBar(canvas, spec);
      break;
    case PictureKind::Figure:
      DrawBackground(canvas, spec.background);
      DrawFigure(canvas, spec, fonts.bold);
      break;
    case PictureKind::Outlined:
      DrawOutlined(canvas, spec, fonts);
      break;
  }
  return canvas;
}

}  // namespace AssetGen
