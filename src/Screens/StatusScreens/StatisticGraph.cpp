/*
 * Draws the statistics picture and then the chosen curves as GL points on top of it. On each
 * drawing it copies the history, reads the show settings, and takes the dots from CurvePoints,
 * curve by curve in DrawOrder. The picture goes through the drawing wrapper while the dots go
 * straight to GL, so the state the two share is switched before the dots and put back after them.
 */
#include "Screens/StatusScreens/StatisticGraph.h"

#include <GLES/gl.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "Controls/Base/DisplayGlStack.h"
#include "Core/Settings/SettingAccessors.h"
#include "DeviceManager/CPowerStatistics.h"
#include "Enumerations/StyleEnumerations.h"
#include "GuiKit/Drawing/CGfxWrap.h"
#include "GuiKit/Gles/CGfxWrapGL.h"
#include "Screens/StatusScreens/PowerStatQuantities.h"
#include "Utils/Logging/Log.h"
#include "Utils/OpenGL/OglHelpers.h"
#include "Utils/OpenGL/OglStateStack.h"

namespace PowerStat {

StatisticGraph::StatisticGraph(CGUICompositeObject* parent, eC_Value width, eC_Value height, ObjectHandle_t id)
    : CGUICompositeObject(parent, 0, 0, width, height, id), background_(IMG_CONTROLS_BATTERY_BATSTATISTICS_2X) {
  const std::pair<unsigned, unsigned> size = GetImageSize(IMG_CONTROLS_BATTERY_BATSTATISTICS_2X);
  // Without a measured picture the control keeps the width and height it was given.
  if (size.first == 0 || size.second == 0) return;
  SetWidth(static_cast<eC_Value>(size.first + 1));
  SetHeight(static_cast<eC_Value>(size.second + 1));
}

bool StatisticGraph::DoPostDraw() {
  Util::LogWithTime("StatisticGraph::DoPostDraw: start", 0);
  // Cleared before the early returns, so a drawing that stops at the background reports 0 dots.
  lastPoints_ = 0;
  auto* gl = dynamic_cast<CGfxWrapGL*>(CGfxWrap::GetInstance());
  if (!gl) return true;
  const CGUIRect area = GetAbsRect();
  gl->BlitImgExt(IMG_CONTROLS_BATTERY_BATSTATISTICS_2X, area.x1, area.y1,
                 static_cast<eC_Value>(gl->GetImgWidth(IMG_CONTROLS_BATTERY_BATSTATISTICS_2X)),
                 static_cast<eC_Value>(gl->GetImgHeight(IMG_CONTROLS_BATTERY_BATSTATISTICS_2X)));
  if (!statistics_) return true;
  const std::deque<PowerStatRecord> history = statistics_->GetHistory();
  // The same limit as in CurvePoints: 5000 records are still drawn, one more leaves only the
  // background.
  if (history.empty() || history.size() > kMaxRecords) return true;
  const ShowReader show = show_ ? show_ : ShowReader([](const char* id) { return Settings::GetValueBoolById(id); });
  bool kinds[4];
  // Read once per drawing, since the kinds apply to all quantities alike.
  for (int kind = 0; kind < 4; ++kind) kinds[kind] = show(kKindSettings[kind]);
  std::vector<GLfloat> vertices;
  for (int index : DrawOrder()) {
    const auto quantity = std::find_if(Quantities().begin(), Quantities().end(),
                                       [&](const Quantity& q) { return q.index == index; });
    // A curve needs two settings on, its quantity's and its kind's.
    if (quantity == Quantities().end() || !show(quantity->setting)) continue;
    const StyleColor colour = ColourOf(index);
    for (int kind = 0; kind < 4; ++kind) {
      if (!kinds[kind]) continue;
      vertices.clear();
      for (const auto& [x, y] : CurvePoints(history, index, kind)) {
        // CurvePoints counts from the control's corner and GL needs screen positions: with x1 at
        // 100, a dot at 755 goes to 855. Each dot takes two entries, hence the halved sizes below.
        vertices.push_back(area.x1 + x);
        vertices.push_back(area.y1 + y);
      }
      if (vertices.empty()) continue;
      // A zero-sized rectangle puts the wrapper's target and viewport in place.
      gl->SetForegroundColor(colour.GetRed(), colour.GetGreen(), colour.GetBlue(), colour.GetOpacity());
      gl->FilledRect(area.x1, area.y1, area.x1, area.y1);
      OglStateStack::Scope bracket(&DisplayGlStack());
      // The kit's text drawing leaves texturing on; untextured dots drawn with it would sample
      // the glyph texture.
      const bool textured = glIsEnabled(GL_TEXTURE_2D) == GL_TRUE;
      const bool coordinates = glIsEnabled(GL_TEXTURE_COORD_ARRAY) == GL_TRUE;
      if (textured) glDisable(GL_TEXTURE_2D);
      if (coordinates) glDisableClientState(GL_TEXTURE_COORD_ARRAY);
      // Packed as opacity, red, green, blue from the top byte down: opacity 255, red 255, green 0
      // and blue 192 give 0xFFFF00C0.
      Ogl::SetColor(static_cast<std::uint32_t>(colour.GetOpacity()) << 24 |
                    static_cast<std::uint32_t>(colour.GetRed()) << 16 |
                    static_cast<std::uint32_t>(colour.GetGreen()) << 8 | colour.GetBlue());
      // A width above 1 goes with blending, as the program's line drawing has it.
      Ogl::SetLineWidth(2);
      glEnable(GL_BLEND);
      Ogl::DrawPoints(vertices.data(), static_cast<int>(vertices.size() / 2));
      Ogl::SetLineWidth(1);
      // Switched back on only if they were on before; otherwise the kit's next textured drawing
      // would lose its texture, or find texturing on where it was off.
      if (coordinates) glEnableClientState(GL_TEXTURE_COORD_ARRAY);
      if (textured) glEnable(GL_TEXTURE_2D);
      lastPoints_ += static_cast<int>(vertices.size() / 2);
    }
  }
  Util::LogWithTime("StatisticGraph::DoPostDraw: after draw graph", 0);
  return true;
}

}  // namespace PowerStat
