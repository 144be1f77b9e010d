#pragma once
// Screen 178 "Localization": the local system's name and the nine parameters of the fit as
// value buttons over their settings; "Save" makes the local system the selected favourite, ties
// it to the local layer and opens the favourites (screen 92).

#include "ScreenFramework/Manager/CKP4BaseScreen.h"

class CKP4ValueButtonControl;

class CKP4LocalizationScreen : public CKP4BaseScreen {
 public:
  explicit CKP4LocalizationScreen(const ScreenCreateArgs& args);

  // The save; false (with a message shown) when nothing could be saved.
  bool Save();
};
