/*
 * Converts a kit object's rectangle, measured from the top, into a GL rectangle measured from the
 * bottom, and resets the GL switches that would affect plain drawing.
 */
#include "Screens/Bases/GuidancePanels/KitGlArea.h"

#include <GLES/gl.h>

#include <cmath>

#include "GuiKit/Gles/CGfxWrapGL.h"
#include "GuiKit/Object/CGUIObject.h"
#include "Screens/Bases/GuidanceDrawing/GuidanceOglState.h"

namespace Guidance {

bool PrepareKitGlArea(const CGUIObject& object, GuidanceOglState& state) {
  auto* gl = dynamic_cast<CGfxWrapGL*>(CGfxWrap::GetInstance());
  if (!gl || gl->IsOffscreen()) return false;
  const float x = object.GetAbsXPos(), y = object.GetAbsYPos();
  // A zero-sized rectangle makes the wrapper bind its target and set its viewport.
  gl->FilledRect(x, y, x, y);
  GLint viewport[4] = {};
  glGetIntegerv(GL_VIEWPORT, viewport);
  const int w = static_cast<int>(std::lround(object.GetWidth())), h = static_cast<int>(std::lround(object.GetHeight()));
  // In a viewport at row 0 and 480 high, an object 100 high at y 50 starts at row 480 - 50 - 100 =
  // 330.
  state.SetRect(viewport[0] + static_cast<int>(std::lround(x)),
                viewport[1] + viewport[3] - static_cast<int>(std::lround(y)) - h, w, h);
  // Left on, these would let a texture or a colour array alter the vertices drawn next.
  glDisable(GL_TEXTURE_2D);
  glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  glDisableClientState(GL_COLOR_ARRAY);
  return true;
}

}  // namespace Guidance
