#pragma once
// Screen 247 "Application Options": internal switches of the settings model, the screen cache,
// the receiver data handling and image drawing. While the screen is open it applies four of its
// settings at once (saving temporary and custom settings, the fixed font, image drawing), and its
// unbound "Enable Settings Binding" box switches the screen manager's binder.

#include "Controls/Basics/KP4Subject.h"
#include "ScreenFramework/Manager/BaseScreenWithModel.h"
#include "ScreenModel/Options/SettingsModelOptionsModel.h"
#include "Settings/Interfaces/IObserverHandler.h"

class CKP4CheckBoxControl;

namespace OptionsScreens {

// The model serves the screen's activation only.
class SettingsModelOptionsScreen : public BaseScreenWithModel<SCREEN_MODEL::SettingsModelOptionsModel>,
                                   public Settings::IObjectObserver,
                                   public KP4Observer {
 public:
  static constexpr const char* kSaveTemporary = "Stng/Common/SettingsModel/SaveTemporarySetting";
  static constexpr const char* kSaveCustom = "Stng/Common/SettingsModel/SaveCustomSetting";
  static constexpr const char* kFixedFont = "Stng/Common/System/IsFixedFont";
  static constexpr const char* kImagesRendering = "Stng/Common/System/EnableImagesRendering";

  explicit SettingsModelOptionsScreen(const ScreenCreateArgs& args);
  ~SettingsModelOptionsScreen() override;

  // A watched setting changed: its effect is applied at once.
  void OnChanged(Settings::ISettingObject* object) override;
  // The binding box was toggled.
  void Update(CGUIObject* argument) override;

  CKP4CheckBoxControl* GetBindingCheckBox() const { return binding_; }

 private:
  CKP4CheckBoxControl* binding_ = nullptr;
  Settings::IObserverHandler* observers_ = nullptr;
};

}  // namespace OptionsScreens
