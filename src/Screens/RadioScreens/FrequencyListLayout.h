#pragma once
// The layout the two frequency lists share: the selected-row view with the list's buttons
// beside it (`addButtons`, one sixth wide each), and below them the panel of `rows` rows that
// drives the view, with the bottom line's navigator.

#include <functional>

class CKP4BaseScreen;
class CKP4PanelControl;
class ScreenBuilder;

namespace RadioScreens {

CKP4PanelControl* AddFrequencyListLayout(CKP4BaseScreen& screen, const std::function<void(ScreenBuilder&)>& addButtons,
                                         int rows = 10);

}  // namespace RadioScreens
