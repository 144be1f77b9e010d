#pragma once
// The map view's draw button: the switch to the draw menu.

#include "Commands/SwitchToScreen.h"
#include "Enumerations/StyleEnumerations.h"

namespace Commands {

constexpr int kDrawMenuScreenId = 194;
constexpr ImageResource_t kMapDrawIcon = IMG_SMALLICONS_MAP_DRAW;

// A new switch to the draw menu (forward, empty arguments) with its icon and the caption "Draw".
SmartPtr::SharedPtr<SwitchToScreenCommand> MakeDrawScreenCommand();

}  // namespace Commands
