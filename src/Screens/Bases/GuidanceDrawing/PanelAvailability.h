#pragma once
// Which of the tractor panel's eight buttons are available in each panel mode: 0 idle, 1 boundary
// recording, 2 point A stored, 3 tracking, 4 panning the field view.

#include <array>
#include <optional>

namespace Guidance {

struct PanelToggles {
  bool recordingBoundary = false;
  bool pointAStored = false;
  bool tracking = false;
  bool loggingCoverage = false;
  bool Busy() const { return recordingBoundary || pointAStored || tracking || loggingCoverage; }
};

using ButtonAvailability = std::array<bool, 8>;

// Empty when the buttons stay as they are (mode 0 while a boundary, A/B capture or tracking runs,
// or an unknown mode). A field without a boundary offers neither A/B nor tracking; one without
// its two AB points no tracking.
std::optional<ButtonAvailability> PanelAvailability(int mode, const PanelToggles& toggles, bool hasBoundary,
                                                    bool hasABLine);

}  // namespace Guidance
