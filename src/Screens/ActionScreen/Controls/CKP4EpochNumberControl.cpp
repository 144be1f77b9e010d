/*
 * Shows the epoch count of the running survey beside an icon for the survey type. The constructor
 * picks one of two widths from a setting, and name and icon position follow from that width, so a
 * later change of the setting does not resize an existing tile. Update then polls the survey
 * manager for state, count and type, and gathers whether a label or the icon changed before asking
 * for a redraw.
 */
#include "Screens/ActionScreen/Controls/CKP4EpochNumberControl.h"

#include <string>

#include "Controls/Base/StyleValues.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Core/Settings/SettingAccessors.h"
#include "Enumerations/StyleEnumerations.h"
#include "Screens/ActionScreen/Controls/CKP4SurveyManagingControls.h"
#include "Survey/SurveyManager.h"
#include "Utils/Text/TextConversion.h"

namespace ActionScreen {

namespace {
constexpr eC_Value kShortWidth = 146;
constexpr eC_Value kWideWidth = 202;
constexpr StyleColor kSurveyingColour = StyleColor::FromStyle({236, 28, 36, 255});
constexpr StyleColor kIdleColour = StyleColor::FromStyle({128, 128, 128, 255});
}  // namespace

int SurveyTypeIcon(int type) {
  switch (type) {
    // Four survey types share the point icon. A type not listed, such as 3, gives 0, which Update
    // takes as the order to hide the icon.
    case 1:
    case 12:
    case 13:
    case 14:
      return IMG_CONTROLS_ACTIONSCREEN_ICONS_POINTSURVEY;
    case 2: return IMG_CONTROLS_ACTIONSCREEN_ICONS_PARCEL;
    case 4: return IMG_CONTROLS_ACTIONSCREEN_ICONS_TRAJECTORY;
    case 5: return IMG_CONTROLS_ACTIONSCREEN_ICONS_STOPANDGO;
    case 6: return IMG_CONTROLS_ACTIONSCREEN_ICONS_AUTOSTOPANDGO;
    case 7: return IMG_CONTROLS_ACTIONSCREEN_ICONS_STAKEOUT;
    case 8: return IMG_CONTROLS_ACTIONSCREEN_ICONS_STAKELINE;
    case 9: return IMG_CONTROLS_ACTIONSCREEN_ICONS_STAKESURVEY;
    case 10: return IMG_CONTROLS_ACTIONSCREEN_ICONS_BASESTATION;
    case 11: return IMG_CONTROLS_ACTIONSCREEN_ICONS_MONITORSTR;
    default: return 0;
  }
}

CKP4EpochNumberControl::CKP4EpochNumberControl(CGUICompositeObject* parent, eC_Value x, eC_Value y,
                                               const StylesGen::IControlTemplates& templates)
    : CKP4BaseActionScreenControl(
          parent, x, y,
          Settings::GetValueBoolById("Stng/ActionScreen/SurveyManagingControlsVisibility") ? kShortWidth : kWideWidth,
          40, templates) {
  const bool narrow = GetWidth() == kShortWidth;
  SetName(narrow ? L"Epoch Number - Short" : L"Epoch Number");
  // The icon sits 40 px from the right edge: x is 106 in the 146 px tile and 162 in the 202 px
  // one. The picture given here only lasts until the first Update.
  icon_ = AddTileIcon(*this, GetWidth() - 40, 0, IMG_CONTROLS_ACTIONSCREEN_ICONS_POINTSURVEY);
  number_ = AddTileLabel(*this, 0, 0, GetWidth(), 40, templates.GetEpochNumberLabel().Storage());
  Update();
}

void CKP4EpochNumberControl::Update() {
  bool changed = false;
  // The tile is greyed out while a survey runs, so its greyed look is the one a surveyor sees
  // then: red marks the survey as running.
  SetDisabledBackgroundColor(SURVEY::IsSurveyStarted() ? kSurveyingColour : kIdleColour);
  if (SURVEY::IsSurveyStarted()) {
    // The shared pointer keeps the action alive while its count is read; a started survey without
    // an action shows 0.
    const std::shared_ptr<SURVEY::ISurveyAction> action = SURVEY::GetSurveyActionShared();
    changed |= SetLabelText(*number_, std::to_wstring(action ? action->GetEpochCount() : 0));
  } else {
    changed |= SetLabelText(*number_, L" ");
  }
  const int icon = SurveyTypeIcon(SURVEY::GetCurrentSurveyActionType());
  if (icon == 0) {
    // Hiding counts as a change only if the icon was visible until now.
    changed |= !icon_->IsInvisible();
    icon_->SetInvisible(true);
  } else if (icon_->IsInvisible() || icon_->GetImage() != icon) {
    // A hidden icon keeps its old picture, so comparing pictures alone would not bring it back
    // when the same survey type returns.
    icon_->SetImage(ImageResource_t{icon});
    icon_->SetInvisible(false);
    changed = true;
  }
  InvalidateIfChanged(changed);
}

AutoTests::PropertyMap CKP4EpochNumberControl::GetAutoTestProperties() const {
  AutoTests::PropertyMap properties = CKP4BaseActionScreenControl::GetAutoTestProperties();
  properties["EpochNumber"] = Util::WideToUtf8(LabelText(*number_));
  return properties;
}

}  // namespace ActionScreen
