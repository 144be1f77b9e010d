#pragma once
// Makes the frame buffer's opacity full over a rectangle without changing its colours: an opaque
// black rectangle added with blend factors one and one. Only with the OpenGL wrapper; other
// wrappers draw nothing.

#include "GuiKit/Core/CGUIRect.h"

void FillOpacity(const CGUIRect& absRect);
