#pragma once
// The prepared strips of a planned field and the primitives the guidance step draws with them.

#include <vector>

#include "Guidance/Coverage.h"
#include "Guidance/GuidanceCanvas.h"
#include "Guidance/GuidanceField.h"

namespace Guidance {

// Half width of the drawn bands, metres.
constexpr double kStripHalfWidth = 0.3;

// One closed strip per boundary outline, sampled every 0.5 m.
std::vector<Strip> BuildBoundaryStrips(const GuidanceField& field);
// One strip per path entry: rows sampled every 100 m, turns every 0.2 m.
std::vector<Strip> BuildSwathStrips(const GuidanceField& field);

// thin: a line through the left vertices in place of the band.
void DrawStrip(IGuidanceCanvas& canvas, const Strip& strip, bool thin);
// A filled triangle of the given base width pointing along direction (a unit vector).
void DrawArrow(IGuidanceCanvas& canvas, const traj::Vector2& base, const traj::Vector2& direction, float r, float g,
               float b, float width, float length);
// The closed runs, the run being logged, and the band from its last pair to the implement now.
void DrawCoverage(IGuidanceCanvas& canvas, const Coverage& coverage, const traj::Vector2& position,
                  const traj::Vector2& heading, const Rgba& colour);

}  // namespace Guidance
