#pragma once
// The size of the theme's check mark, which places the marks of radio and check-box rows.

#include <utility>

#include "GuiKit/Core/KitTypes.h"

// Width and height of the check mark picture (claimed while measured).
std::pair<eC_Value, eC_Value> CheckMarkSize();
