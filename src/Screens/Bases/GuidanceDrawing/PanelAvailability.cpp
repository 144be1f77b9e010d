/*
 * Picks a row of eight flags by mode, then clears the buttons whose field data is missing. An
 * empty result tells the caller to leave the buttons alone, unlike a row of false, which disables
 * them.
 */
#include "Screens/Bases/GuidanceDrawing/PanelAvailability.h"

namespace Guidance {

std::optional<ButtonAvailability> PanelAvailability(int mode, const PanelToggles& toggles, bool hasBoundary,
                                                    bool hasABLine) {
  ButtonAvailability a{};
  switch (mode) {
    case 0: {
      if (toggles.recordingBoundary || toggles.pointAStored || toggles.tracking) return std::nullopt;
      // Running coverage logging takes away just the last three buttons in idle mode.
      const bool free = !toggles.loggingCoverage;
      a = {true, true, true, true, true, free, free, free};
      break;
    }
    case 1: a = {true, false, false, true, true, false, false, false}; break;
    case 2: a = {false, true, false, true, true, false, false, false}; break;
    case 3: a = {false, false, true, true, true, false, false, false}; break;
    case 4: a = {false, false, false, false, true, false, false, false}; break;
    default: return std::nullopt;
  }
  // Applied after the switch, so it overrides every mode's row: tracking mode without an AB line
  // loses button 2 as well.
  if (!hasBoundary) a[1] = a[2] = false;
  if (!hasABLine) a[2] = false;
  return a;
}

}  // namespace Guidance
