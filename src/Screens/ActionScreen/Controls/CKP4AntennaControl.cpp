/*
 * Shows the elevation mask, the measured antenna height and an icon for the way the receiver is
 * held, all read afresh from the settings, the survey and the screen model at each update. The
 * constructor makes the child controls first and then runs Update once, which fills them. The
 * automation properties are read back from the labels and from the hold name that an update
 * stored.
 */
#include "Screens/ActionScreen/Controls/CKP4AntennaControl.h"

#include <cmath>
#include <cstdio>

#include "Controls/Labels/CKP4LabelControl.h"
#include "Core/Settings/SettingAccessors.h"
#include "Enumerations/StyleEnumerations.h"
#include "ScreenModel/Action/CActionScreenModel.h"
#include "Screens/ActionScreen/Controls/CKP4SurveyManagingControls.h"
#include "Survey/SurveySetting.h"
#include "Utils/Text/TextConversion.h"

namespace ActionScreen {

namespace {

constexpr int kExternalAntenna = 2;

// One way of holding the receiver: the placement text in the settings that selects it, its icons
// without and with start and stop by tilt, and the name reported to the automation.
struct Hold {
  const wchar_t* placement;
  ImageResource_t icon, autoIcon;
  const char* name;
};
const Hold kHolds[] = {
    {L"HoldOnHand", IMG_CONTROLS_ACTIONSCREEN_ICONS_HOLDONHAND, IMG_CONTROLS_ACTIONSCREEN_ICONS_HOLDONHAND_A, "HoldOnHand"},
    {L"OnMonopod", IMG_CONTROLS_ACTIONSCREEN_ICONS_ONMONOPOD, IMG_CONTROLS_ACTIONSCREEN_ICONS_ONMONOPOD_A, "OnMonopod"},
    {L"OnTripod", IMG_CONTROLS_ACTIONSCREEN_ICONS_ONTRIPOD, IMG_CONTROLS_ACTIONSCREEN_ICONS_ONTRIPOD_A, "OnTripod"},
};

// The survey's own rule: the offset that the survey adds to the measured height.
bool OffsetApplies() { return SURVEY::IsVerticalInternalAntenna() && SURVEY::GetAntennaHeightOffset() > 0; }

}  // namespace

// Works in whole millimetres so that sign and range are judged on the rounded value: 1.2346 gives
// 1235 and "1.235", -0.0004 gives 0 and "0.000" without a minus, 99.9996 gives 100000 and "--".
std::wstring FormatAntennaHeight(double metres) {
  if (std::isnan(metres)) return L"N/A";
  const double millimetres = std::floor(std::fabs(metres) * 1000.0 + 0.5);
  const std::wstring sign = metres < 0 && millimetres > 0 ? L"-" : L"";
  // Infinity also ends here, before the cast to an integer, which is undefined for a value that
  // large.
  if (!(millimetres < 100000.0)) return sign + L"--";
  const long long whole = static_cast<long long>(millimetres);
  wchar_t text[32];
  std::swprintf(text, 32, L"%lld.%03lld", whole / 1000, whole % 1000);
  return sign + text;
}

CKP4AntennaControl::CKP4AntennaControl(CGUICompositeObject* parent, eC_Value x, eC_Value y,
                                       const StylesGen::IControlTemplates& templates)
    : CKP4BaseActionScreenControl(parent, x, y, 95, 84, templates) {
  SetName(L"Antenna");
  icon_ = AddTileIcon(*this, 7, 4, IMG_CONTROLS_ACTIONSCREEN_ICONS_HOLDONHAND);
  mask_ = AddTileLabel(*this, 42, 19, 53, 19, templates.GetAntennaLabel().Storage());
  height_ = AddTileLabel(*this, 0, 53, 95, 19, templates.GetAntennaLabel().Storage());
  Update();
}

void CKP4AntennaControl::Update() {
  SetLabelText(*mask_, Settings::GetValueTextById("Stng/Gnss/elevation_mask") + L"\u00B0");
  std::wstring height = FormatAntennaHeight(SURVEY::GetMeasuredAntennaHeight());
  // The plus marks a height to which the survey adds its offset; without a number there is nothing
  // to add to.
  if (height != L"N/A" && OffsetApplies()) height += L"+";
  SetLabelText(*height_, height);
  // The external antenna's icon ends the update, with no redraw of the tile's own.
  if (SCREEN_MODEL::GetAntennaInput() == kExternalAntenna) {
    if (icon_->GetImage() != IMG_CONTROLS_ACTIONSCREEN_ICONS_EXANTENNA) icon_->SetImage(IMG_CONTROLS_ACTIONSCREEN_ICONS_EXANTENNA);
    holdType_ = "ExternalAntenna";
    return;
  }
  ImageResource_t icon = IMG_CONTROLS_ACTIONSCREEN_ICONS_HOLDONHAND;
  const bool automatic = Settings::GetValueBoolById("Stng/Gnss/MountingMethod/AutoStartStopByTilt");
  const std::wstring placement = Settings::GetValueTextById("Stng/Gnss/MountingMethod/Placement");
  // A placement outside the table keeps the hand icon chosen above. With start by tilt on,
  // "OnTripod" takes its second icon and reports "OnTripod_Auto".
  for (const Hold& hold : kHolds) {
    if (placement != hold.placement) continue;
    icon = automatic ? hold.autoIcon : hold.icon;
    holdType_ = std::string(hold.name) + (automatic ? "_Auto" : "");
  }
  if (icon_->GetImage() != icon) icon_->SetImage(icon);
  // Every update but the external antenna's redraws the tile (under the test switch).
  InvalidateIfChanged(true);
}

AutoTests::PropertyMap CKP4AntennaControl::GetAutoTestProperties() const {
  AutoTests::PropertyMap properties = CKP4BaseActionScreenControl::GetAutoTestProperties();
  properties["EvaluationMask"] = Util::WideToUtf8(LabelText(*mask_));
  properties["Height"] = Util::WideToUtf8(LabelText(*height_));
  properties["HoldType"] = holdType_;
  return properties;
}

}  // namespace ActionScreen
