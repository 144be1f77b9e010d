/*
 * Lets the wrapper set up its GL state with an empty draw, then issues one blended quad directly.
 */
#include "Controls/Window/OpacityFill.h"

#include <GLES/gl.h>

#include "GuiKit/Drawing/CGfxWrap.h"
#include "GuiKit/Gles/CGfxWrapGL.h"

void FillOpacity(const CGUIRect& r) {
  auto* gl = dynamic_cast<CGfxWrapGL*>(CGfxWrap::GetInstance());
  if (!gl || r.IsEmpty()) return;
  // A zero-sized rectangle puts the wrapper's target, viewport and matrices in place.
  gl->SetForegroundColor(0, 0, 0, 255);
  gl->FilledRect(r.x1, r.y1, r.x1, r.y1);
  const GLfloat vertices[] = {r.x1, r.y1, r.x2, r.y1, r.x1, r.y2, r.x2, r.y2};
  glDisable(GL_TEXTURE_2D);
  glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnable(GL_BLEND);
  // Adding black leaves the colours as they are, while an alpha of 0.3 plus 1 is clamped to 1.
  glBlendFunc(GL_ONE, GL_ONE);
  glColor4f(0, 0, 0, 1);
  glVertexPointer(2, GL_FLOAT, 0, vertices);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  glDisable(GL_BLEND);
}
