/*
 * Picks the OpenGL state stack for drawing and sets its size on each call, using 800 by 480 while
 * there is no CGfxWrap instance.
 */
#include "Controls/Base/DisplayGlStack.h"

#include "GuiKit/Drawing/CGfxWrap.h"
#include "Utils/OpenGL/OglStateStack.h"
#include "Utils/OpenGL/OglStateStackSlot.h"

OglStateStack& DisplayGlStack() {
  static OglStateStack spare;
  OglStateStack* stack = GetOglStateStack();
  if (stack == nullptr) stack = &spare;
  CGfxWrap* gfx = CGfxWrap::GetInstance();
  stack->SetScreenSize(gfx ? gfx->GetPhysicalScreenWidth() : 800, gfx ? gfx->GetPhysicalScreenHeight() : 480);
  return *stack;
}
