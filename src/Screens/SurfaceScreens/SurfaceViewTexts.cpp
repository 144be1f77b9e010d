/*
 * Composing and drawing are separate steps: the first turns the engine's state into a list of
 * lines without touching graphics, the second sets that list in two fonts. The caption flag is the
 * link, choosing both font and line spacing.
 */
#include "Screens/SurfaceScreens/SurfaceViewTexts.h"

#include <algorithm>
#include <cstdio>

#include "Enumerations/StyleEnumerations.h"
#include "GuiKit/Drawing/CFntWrap.h"
#include "GuiKit/Drawing/CGfxWrap.h"
#include "Surface/SurfaceMeasurement.h"

std::vector<SurfaceViewLine> ComposeSurfaceViewTexts(SurfaceEngine& engine, int positionStatus) {
  std::vector<SurfaceViewLine> lines;
  switch (positionStatus) {
    case 0: lines.push_back({"No position", true}); break;
    case 1: lines.push_back({"Standalone", true}); break;
    case 3: lines.push_back({"RTK Float", true}); break;
    // Code differential and RTK fixed add no status line, so the list may be empty.
    default: break;
  }
  const SurfaceMeasurement& m = engine.Measurement();
  if (m.status == SurfaceMeasurement::Valid && (m.mode == 1 || m.mode == 2)) {
    // A positive remainder puts two numbers on the value line, and in mode 1 it also changes the
    // caption.
    const bool remaining = m.remaining > 0.0;
    if (m.mode == 1)
      lines.push_back({remaining ? "Curved distances to ends" : "Vertical offset", true});
    else
      lines.push_back({"Distance", true});
    char value[100];
    if (remaining)
      std::snprintf(value, sizeof value, "%.3f : %3f", m.value, m.remaining);
    else
      std::snprintf(value, sizeof value, "%.3f", m.value);
    lines.push_back({value, false});
  }
  for (int kind = 0; kind < 2; ++kind) {
    std::string caption, value;
    // A kind without a volume adds neither caption nor value, so the pairs stay together.
    if (!engine.GetVolumeText(kind, caption, value)) continue;
    lines.push_back({caption, true});
    lines.push_back({value, false});
  }
  return lines;
}

void DrawSurfaceViewTexts(CGfxWrap& gfx, CFntWrap& fonts, const std::vector<SurfaceViewLine>& lines,
                          float viewLeft) {
  const eC_Value x = std::max<eC_Value>(50, viewLeft);
  gfx.SetForegroundColor(43, 56, 143, 255);
  // The font names are resolved once, at the first call.
  static const FontResource_t captionFont = FontResource_t_FromString(L"FNT_19_BOLD");
  static const FontResource_t valueFont = FontResource_t_FromString(L"FNT_25_BOLD");
  eC_Value y = 70;
  for (const SurfaceViewLine& line : lines) {
    fonts.SetFont(line.caption ? captionFont : valueFont);
    fonts.Text(x, y, eC_String(line.text.c_str()));
    // A caption at 70 puts its value at 95 and the next caption at 130.
    y += line.caption ? 25 : 35;
  }
}
