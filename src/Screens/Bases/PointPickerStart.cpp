/*
 * Keeps one flag for the whole process; reading it does not clear it, only EndFreshPointPick does.
 */
#include "Screens/Bases/PointPickerStart.h"

namespace ScreenBases {
namespace {

bool& FreshStart() {
  static bool fresh = true;
  return fresh;
}

}  // namespace

void RequestFreshPointPick() { FreshStart() = true; }
bool IsFreshPointPick() { return FreshStart(); }
void EndFreshPointPick() { FreshStart() = false; }

}  // namespace ScreenBases
