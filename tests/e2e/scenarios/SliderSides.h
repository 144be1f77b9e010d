#pragma once
// The icon sliders' step buttons as a finger finds them. They carry no automation name, so a walk
// taps them where they stand: in the slider's row, which lies between the slider's caption label
// (a cell of the same column width) and the next row's object; the 40 by 40 down button at the
// row's left end, the up button at its right end, both centred in the row's height.

#include <cmath>
#include <string>
#include <vector>

#include "E2eSession/E2eSession.h"
#include "MapLayerBoxes.h"
#include "ScreenView.h"

namespace E2eView {

// Taps the down (`up` false) or up side of the slider under the label `caption`; `below` names an
// object of the row after the slider's. False, with the reason, when either is not on the screen.
inline bool TapSliderSide(E2e::E2eSession& session, const std::string& caption, const std::string& below, bool up,
                          std::string& why) {
  const std::vector<ViewedObject> objects = ViewAll(session);
  const ViewedObject* label = FindViewed(objects, caption);
  const ViewedObject* next = FindViewed(objects, below);
  if (!label || !next) {
    why = "no \"" + caption + "\" or \"" + below + "\" on " + session.CurrentScreenObject();
    return false;
  }
  constexpr float kHalfButton = 20;
  const long x = std::lround(up ? label->right - kHalfButton : label->left + kHalfButton);
  const long y = std::lround((label->bottom + next->top) / 2);
  const E2e::CommandResult tapped = session.Run("ExecuteControlMethod(\"CurrentScreen\", \"ClickAtPos\", \"" +
                                                std::to_string(x) + "\", \"" + std::to_string(y) + "\")");
  if (!tapped.Ok() || !session.Run("?").Ok()) {
    why = "the tap at " + std::to_string(x) + ", " + std::to_string(y) + ": " + tapped.text;
    return false;
  }
  return true;
}

}  // namespace E2eView
