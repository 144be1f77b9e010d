#pragma once
// Whether the next build of the point picker ("Select Point Coords", 245) starts afresh from the
// input point its switch hands over. The picker is built anew on every visit, also on each
// return from a source screen; only a point row's switch asks for a fresh start. The flag lives
// here, below both, so the rows' base does not depend on the picker screen.

namespace ScreenBases {

// A point row's pre-switch step; also true before the first build.
void RequestFreshPointPick();
bool IsFreshPointPick();
// The picker's build has taken the row's point: later builds keep the chosen source's position.
void EndFreshPointPick();

}  // namespace ScreenBases
