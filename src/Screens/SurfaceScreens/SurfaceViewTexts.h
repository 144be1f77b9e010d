#pragma once
// The lines drawn over the 3D view, top to bottom: the position status, the measurement's
// caption and value, and the volume captions and values. Shown as they stand, untranslated.
#include <string>
#include <vector>

#include "Surface/SurfaceEngine.h"

struct SurfaceViewLine {
  std::string text;
  bool caption = false;  // captions in the smaller font
};

std::vector<SurfaceViewLine> ComposeSurfaceViewTexts(SurfaceEngine& engine, int positionStatus);

class CGfxWrap;
class CFntWrap;

// The lines in window pixels from (50, 70) down, in the read-outs' dark blue: a caption moves
// the next line 25 px down, a value 35 px. They start no further left than the view's left edge
// (`viewLeft`, window pixels): left of it the first letters would lie on the icon column, where
// the dark blue reads at 2.2:1 against the focused button and about 1.5:1 against the screen.
void DrawSurfaceViewTexts(CGfxWrap& gfx, CFntWrap& fonts, const std::vector<SurfaceViewLine>& lines,
                          float viewLeft);
