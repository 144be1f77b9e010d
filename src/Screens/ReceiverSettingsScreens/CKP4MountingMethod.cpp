/*
 * Shows three ways to mount the receiver, each beside a tilt option, and a red warning about an
 * unsuitable combination of those options. The controls write their settings through their ids;
 * the screen does not listen for changes but reads the three options again on a timer. The
 * constructor must therefore create the warning label before it registers the callback, and the
 * destructor must end the registration.
 */
#include "Screens/ReceiverSettingsScreens/CKP4MountingMethod.h"

#include "Controls/Choices/CKP4CheckBoxControl.h"
#include "Controls/Choices/CKP4RadioButtonControl.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Enumerations/StyleEnumerations.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "Screens/ReceiverSettingsScreens/ReceiverSettingsTexts.h"
#include "Settings/Model/SettingsAccess.h"
#include "Settings/Views/ValueTextFunctions.h"

using ReceiverSettings::Tr;

namespace {

const wchar_t* const kContext = L"Mounting Method";
// The three option ids have names because the table binds check boxes to them and DoAnimate reads
// the same settings for the warning.
const char* const kLiftAndTiltId = "Stng/Gnss/MountingMethod/AutoStartStopByTilt";
const char* const kByLevelsId = "Stng/Gnss/MountingMethod/CorrectByLevels";
const char* const kByCompassId = "Stng/Gnss/MountingMethod/CorrectByCompass";

struct MountingRow {
  const wchar_t* placement;
  const char* placementId;
  ImageResource_t placementIcon;
  const wchar_t* option;
  const char* optionId;
  ImageResource_t optionIcon;
};

// A row pairs its two controls for the layout only: the placement is one of three, while each
// option can be switched on with any placement.
const MountingRow kRows[] = {
    {L"Hold On Hand", "Stng/Gnss/MountingMethod/Placement/HoldOnHand", IMG_SMALLICONS_MOUNTINGMETHOD_BYHAND,
     L"Correct by Compass", kByCompassId, IMG_SMALLICONS_MOUNTINGMETHOD_CORRECTBYCOMPASS},
    {L"On Monopod", "Stng/Gnss/MountingMethod/Placement/OnMonopod", IMG_SMALLICONS_MOUNTINGMETHOD_MONOPOD,
     L"Correct by Levels", kByLevelsId, IMG_SMALLICONS_MOUNTINGMETHOD_CORRECTBYLEVELS},
    {L"On Tripod", "Stng/Gnss/MountingMethod/Placement/OnTripod", IMG_SMALLICONS_MOUNTINGMETHOD_TRIPOD,
     L"Lift & Tilt", kLiftAndTiltId, IMG_SMALLICONS_MOUNTINGMETHOD_AUTOTILT},
};

bool IsOn(const char* id) { return Settings::GetObjectBool(Settings::GetObjectById(id)); }

}  // namespace

CKP4MountingMethod::CKP4MountingMethod(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  GridLayout& grid = builder->GetGrid();
  builder->PushColumnWidth(layout.GetButtonWidthWhole());
  builder->PushRowHeight(layout.GetLabelHeight());
  // The note, as wide as its text, stands centred above the choices.
  grid.SetRowAlignment(2);
  // Kept in a named local because the label call takes the address of its storage, which has to
  // live through that call.
  const StylesGen::ILabel note = controlTemplates.GetSmallLabel();
  builder->AddLabelSized(Tr(kContext, L"Effective only when internal antenna is used"), &note.Storage(), true);
  grid.SetRowGap(layout.GetButtonHeightHalf() + layout.GetVerticalGapLarge());

  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  builder->PushRowHeight(layout.GetButtonHeight());
  // Opened once before the loop, so that the placements of all three rows belong to one group
  // although check boxes stand between them.
  builder->BeginRadioGroup();
  for (const MountingRow& row : kRows) {
    grid.NextRow();
    CKP4RadioButtonControl* radio = builder->AddRadioButton(Tr(kContext, row.placement), row.placementId);
    radio->SetIcons(row.placementIcon, row.placementIcon);
    CKP4IconCheckboxButtonControl* box = builder->AddBoundIconCheckbox(Tr(kContext, row.option), row.optionId);
    box->SetIcons(row.optionIcon, row.optionIcon);
  }
  grid.SetRowGapLarge();

  grid.NextRow();
  builder->PushColumnWidth(layout.GetButtonWidthWhole());
  builder->PushRowHeight(layout.GetLabelHeight());
  const StylesGen::ILabel warning = controlTemplates.GetLabelBold_Center_Red();
  warning_ = builder->AddLabelSized(Tr(kContext, L"Lift & Tilt is selected without Correction by Compass and Levels!"),
                                    &warning.Storage(), true);
  // Hidden at first; the first timer call decides whether it shows.
  warning_->SetInvisible(true);
  grid.Arrange();
  // Registered last, since DoAnimate uses the warning label without a null test.
  CGUITimer::Instance().AddAnimationCallback(this, kWarningCheckMs);
}

// The timer was given this object's address and must not call it after it is gone.
CKP4MountingMethod::~CKP4MountingMethod() { CGUITimer::Instance().RemoveAllAnimationCallbacks(this); }

bool CKP4MountingMethod::NeedsWarning(bool liftAndTilt, bool byLevels, bool byCompass) {
  // With Lift & Tilt and the levels on but the compass off the result is true; with Lift & Tilt
  // off it is false whatever the corrections are.
  return liftAndTilt && !(byLevels && byCompass);
}

void CKP4MountingMethod::DoAnimate(const eC_Value&) {
  // The rule says when to show and the call takes when to hide, hence the negation.
  warning_->SetInvisible(!NeedsWarning(IsOn(kLiftAndTiltId), IsOn(kByLevelsId), IsOn(kByCompassId)));
  InvalidateArea();
}
