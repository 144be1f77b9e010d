#pragma once
// The icon grids of the setup and communication menus: two buttons a row, each switching to its
// target with a forward slide.

#include <vector>

#include "Controls/Buttons/CKP4IconButtonControl.h"
#include "ScreenFramework/Builder/ScreenBuilder.h"

namespace SettingsScreens {

struct IconEntry {
  const wchar_t* caption;
  int target;
  int normalImage;
  int focusedImage;
};

// Half-width cells of ButtonHeight, captions in the context; returns the buttons in order.
std::vector<CKP4IconButtonControl*> AddIconMenu(ScreenBuilder& builder, const std::vector<IconEntry>& entries,
                                                const wchar_t* context);

}  // namespace SettingsScreens
