#pragma once
// The vessel symbol and the compass of the hydro view as the view and its screen call them: each
// reads what it depends on from the hydro session (the boat shape setting, the heading state, the
// compass radius of the display settings). GUI thread only.

namespace HydroGuidance {

// The shape of "Stng/HydroGuidance/Rendering/IsBoatDiamond"; the screen builds it as it initialises.
void BuildBoatSymbol();
// The symbol, or the disc while the state's heading is unknown, in the current model view.
void DrawBoatSymbol();
// The rose turned by *angle (radians), built on its first draw with the display settings' radius.
void DrawCompass(const float* angle);

}  // namespace HydroGuidance
