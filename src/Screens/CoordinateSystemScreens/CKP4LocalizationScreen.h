#pragma once
// Screen 178 "Localization": the local system's name and the nine parameters of the fit as
// value buttons over their settings; "Save" makes the local system the selected favourite, ties
// it to the local layer and opens the favourites (screen 92).

#include "Commands/SwitchToScreen.h"
#include "ScreenFramework/Manager/BaseScreenWithModel.h"
#include "ScreenModel/CoordSystems/LocalizationModel.h"

class CKP4LocalizationScreen : public BaseScreenWithModel<SCREEN_MODEL::LocalizationModel> {
 public:
  explicit CKP4LocalizationScreen(const ScreenCreateArgs& args);

  // "Save": the settings into the model, the local system saved, then the switch to the
  // favourites. Parameters that are no numbers are refused with a message, and the screen stays.
  class SaveLocalizationCommand : public Commands::SwitchToScreen {
   public:
    explicit SaveLocalizationCommand(CKP4LocalizationScreen* screen);
    void Do() override;
    CKP4LocalizationScreen* GetScreen() const { return screen_; }

   private:
    CKP4LocalizationScreen* screen_;
  };
};
