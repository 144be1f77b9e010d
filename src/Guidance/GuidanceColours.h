#pragma once
// The colours of the tractor field drawing. The values here stand until the colour settings are
// loaded into them.

#include "Guidance/GuidanceCanvas.h"

namespace Guidance {

struct GuidanceColours {
  Rgba currentPath{1.0f, 0.85f, 0.0f, 1.0f};
  Rgba swaths{0.2f, 0.4f, 1.0f, 1.0f};
  Rgba turn{1.0f, 0.5f, 0.0f, 1.0f};
  Rgba boundary{0.8f, 0.0f, 0.0f, 1.0f};
  Rgba tractorTraj{0.0f, 0.6f, 0.0f, 1.0f};
  Rgba abLine{1.0f, 0.0f, 1.0f, 1.0f};
  // Of these two only red, green and blue are used.
  Rgba foresight{0.0f, 0.0f, 0.0f, 1.0f};
  Rgba targetPoint{1.0f, 0.0f, 0.0f, 1.0f};
  Rgba coveredArea{0.55f, 0.35f, 0.15f, 0.5f};
};

}  // namespace Guidance
