#pragma once

namespace SpacialReferencing {

// Every fixed-point iteration of the library stops after this many steps at the latest. The
// iterations converge in well under twenty steps for any ellipsoid with e < 1; the cap only
// keeps a NaN or a diverging point from hanging the caller.
constexpr int kMaxIterations = 100;

}  // namespace SpacialReferencing
