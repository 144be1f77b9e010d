#pragma once
// The size of the theme's check mark, which places the marks of radio and check-box rows, and
// the click rule the rows share.

#include <utility>

#include "GuiKit/Core/KitTypes.h"

// Width and height of the check mark picture (claimed while measured).
std::pair<eC_Value, eC_Value> CheckMarkSize();

class CGUIObject;

// True when a behaviour attached to the row itself swallows the click (the double-click mode's
// first touch): the row then changes nothing.
bool RefusedByBehaviour(CGUIObject& row, eC_Value absX, eC_Value absY);
