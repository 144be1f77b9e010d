#pragma once
// The map view's draw button: the switch to the draw menu.

#include "Commands/SwitchToScreen.h"

namespace Commands {

constexpr int kDrawMenuScreenId = 194;
constexpr int kMapDrawIcon = 885;  // IMG_SMALLICONS_MAP_DRAW

// A new switch to the draw menu (forward, empty arguments) with its icon and the caption "Draw".
SmartPtr::SharedPtr<SwitchToScreenCommand> MakeDrawScreenCommand();

}  // namespace Commands
