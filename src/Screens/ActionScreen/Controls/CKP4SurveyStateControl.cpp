#include "Screens/ActionScreen/Controls/CKP4SurveyStateControl.h"

#include "Controls/Wrappers/KitControls.h"
#include "Core/Settings/SettingAccessors.h"
#include "Enumerations/StyleEnumerations.h"
#include "Screens/ActionScreen/Controls/CKP4SurveyManagingControls.h"

namespace ActionScreen {

namespace {
// The settings' texts that mean "off", compared as stored.
constexpr const wchar_t* kNoPeriod = L"0";
constexpr const wchar_t* kNoPicture = L"-2.0";

bool Differs(const char* setting, const wchar_t* off) { return Settings::GetValueTextById(setting) != off; }
}  // namespace

CKP4SurveyStateControl::CKP4SurveyStateControl(CGUICompositeObject* parent, eC_Value x, eC_Value y,
                                               const StylesGen::IControlTemplates& templates)
    : CKP4BaseActionScreenControl(parent, x, y, 95, 84, templates) {
  SetName(L"SurveyState");
  interference_ = {AddTileIcon(*this, 7, 5, IMG_CONTROLS_ACTIONSCREEN_ICONS_INTERFERENCE),
                   IMG_CONTROLS_ACTIONSCREEN_ICONS_INTERFERENCE, IMG_CONTROLS_ACTIONSCREEN_ICONS_INTERFERENCE_DISABLE,
                   ""};
  camera_ = {AddTileIcon(*this, 9, 41, IMG_CONTROLS_ACTIONSCREEN_ICONS_CAMERA),
             IMG_CONTROLS_ACTIONSCREEN_ICONS_CAMERA, IMG_CONTROLS_ACTIONSCREEN_ICONS_CAMERA_DISABLE, ""};
  microphone_ = {AddTileIcon(*this, 51, 41, IMG_CONTROLS_ACTIONSCREEN_ICONS_MICROPHONE),
                 IMG_CONTROLS_ACTIONSCREEN_ICONS_MICROPHONE, IMG_CONTROLS_ACTIONSCREEN_ICONS_MICROPHONE_DISABLE, ""};
  Update();
}

bool CKP4SurveyStateControl::Show(Item& item, bool on) {
  item.state = on ? "On" : "Off";
  const int image = on ? item.on : item.off;
  if (item.icon->GetImage() == image) return false;
  item.icon->SetImage(ImageResource_t{image});
  return true;
}

void CKP4SurveyStateControl::Update() {
  Show(microphone_, Differs("Stng/Survey/PhotoAndVoice/RecordVoicePeriod", kNoPeriod));
  // The bottom camera counts only when the front one takes no picture.
  Show(camera_, Differs("Stng/Camera/FrontCamera/TakePicture", kNoPicture) ||
                               Differs("Stng/Camera/BottomCamera/TakePicture", kNoPicture));
  Show(interference_, Differs("Stng/Gnss/Spectrum/SpectrumPeriod", kNoPeriod));
  InvalidateIfChanged(true);
}

AutoTests::PropertyMap CKP4SurveyStateControl::GetAutoTestProperties() const {
  AutoTests::PropertyMap properties = CKP4BaseActionScreenControl::GetAutoTestProperties();
  properties["Microphone"] = microphone_.state;
  properties["Camera"] = camera_.state;
  properties["Interference"] = interference_.state;
  return properties;
}

}  // namespace ActionScreen
