#pragma once
// Puts the kit's render target in place and points a guidance GL record at a kit object's
// rectangle on it (GL counts rows from the bottom).

class CGUIObject;
class GuidanceOglState;

namespace Guidance {

// False when the kit has no GL wrapper (nothing can be drawn).
bool PrepareKitGlArea(const CGUIObject& object, GuidanceOglState& state);

}  // namespace Guidance
