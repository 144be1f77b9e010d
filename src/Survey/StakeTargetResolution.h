#pragma once
// Turns the map point the user picked into a stake-out action's WGS-84 target: the point's shape
// and layer are read from the current map, its design coordinate (the last entered one; a point
// with measured coordinates only gets its first one marked as entered) is converted from its
// system to WGS-84 and handed to the action, and the point's name becomes the target name the
// action screen shows. Every failure ends quietly, leaving the previous target.
//
// The pending ids and the target name belong to the action screen's model, whose selection
// handlers set them; it passes them in this record. GUI thread only.

#include <functional>
#include <string>

#include "Coordinates/Systems/CoordinateSystem.h"
#include "Utils/Text/Guid.h"

namespace SURVEY {

struct StakeTargetChoice {
  GUID pendingFirst{};   // the stake point, or the line's start
  GUID pendingSecond{};  // the line's end
  std::wstring targetName;
};

// The coordinate system of a layer index (0-9), or null; the application passes its systems
// manager's slots.
using LayerSystemLookup = std::function<const CoordinateSystem*(int layerIndex)>;

// Types 7 and 9.
void ResolveStakePointTarget(StakeTargetChoice& choice, const LayerSystemLookup& systems);
// Type 8.
void ResolveStakeLineStart(StakeTargetChoice& choice, const LayerSystemLookup& systems);
void ResolveStakeLineEnd(StakeTargetChoice& choice, const LayerSystemLookup& systems);
void ResolveStakeLine(StakeTargetChoice& choice, const LayerSystemLookup& systems);
// At start-up and after a change of the survey-type setting: when no survey runs, the action of
// the setting's type (unless guidance) and its targets resolved again.
void ApplySurveyTypeSetting(StakeTargetChoice& choice, const LayerSystemLookup& systems);

}  // namespace SURVEY
