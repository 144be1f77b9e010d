/*
 * Builds the parameter screens of several survey types from one shared constructor. Each type's
 * class only passes a SurveyScreenRows value, which says whether the favourites hint is shown and
 * whether the type has a row of its own, with its caption, setting and place. The shared
 * constructor adds the controls from top to bottom in the order of its calls, so moving a call
 * moves the row on the screen. Static registration makes each class available under its screen id.
 */
#include "Screens/SurveyScreens/SurveyTypeScreens.h"

#include "Controls/Buttons/ValueButtons.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Localization/Translate.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"

// For types without a row of their own: only the hint is switched on, and the caption stays unset,
// which the shared constructor takes as "no own row".
SurveyScreens::SurveyScreenRows SurveyScreens::HintOnlyRows() {
  SurveyScreenRows rows;
  rows.hint = true;
  return rows;
}

namespace {

using SurveyScreens::SurveyScreenRows;
using SurveyScreens::HintOnlyRows;

// The caption and context are kept as plain pointers, so pass string literals or other text that
// outlives the constructor. An empty settingId is allowed and makes AddOwnRow use the current
// survey's parcel name key.
SurveyScreenRows OwnRow(const wchar_t* context, const wchar_t* caption, std::string settingId, bool onTop) {
  SurveyScreenRows rows;
  rows.context = context;
  rows.rowCaption = caption;
  rows.rowSettingId = std::move(settingId);
  rows.rowOnTop = onTop;
  return rows;
}

// SurveyTypeScreensRegistered reads this array by index, so adding, removing or reordering entries
// means checking the indices there.
const bool registered[] = {
    RegisterScreen(CKP4PointSurveyScreen::kScreenId, L"Point Survey", &CreateScreen<CKP4PointSurveyScreen>, 5, 0),
    RegisterScreen(CKP4ParcelSurveyScreen::kScreenId, L"Parcel Survey", &CreateScreen<CKP4ParcelSurveyScreen>, 8, 0),
    RegisterScreen(CKP4MonitorStructureScreen::kScreenId, L"Monitor Structure", &CreateScreen<CKP4MonitorStructureScreen>, 8,
                   0),
    RegisterScreen(CKP4AutoStopAndGoSurveyScreen::kScreenId, L"Auto Stop&Go Survey",
                   &CreateScreen<CKP4AutoStopAndGoSurveyScreen>, 8, 0),
    RegisterScreen(CKP4StopAndGoSurveyScreen::kScreenId, L"Stop&Go Survey", &CreateScreen<CKP4StopAndGoSurveyScreen>, 8, 0),
    RegisterScreen(CKP4TrajectorySurveyScreen::kScreenId, L"Trajectory Survey", &CreateScreen<CKP4TrajectorySurveyScreen>, 8,
                   0)};

}  // namespace

CKP4SurveyTypeScreen::CKP4SurveyTypeScreen(const ScreenCreateArgs& args, const SurveyScreenRows& rows)
    : BaseShapeParamsScreen(args) {
  LoadCodeModel();
  SetNextToActionScreen();
  AdjustLayout();
  // An own row is added at most once: here, above the name controls, or further down, below the
  // attributes. Both tests need a caption, so a type without one gets neither.
  if (rows.rowCaption && rows.rowOnTop) {
    AddOwnRow(rows);
    builder->GetGrid().SetRowGapSmall();
    builder->GetGrid().NextRow();
  }
  AddNameLayerCommentControls();
  AddCodeControls();
  AddAttributeControls();
  if (rows.rowCaption && !rows.rowOnTop) {
    AddOwnRow(rows);
    builder->GetGrid().NextRow();
  }
  // Comes before the favourite buttons so that the hint stands above them.
  if (rows.hint) hint_ = AddFavouritesHint();
  AddFavouriteCodeButtons();
  // Arranged once, after the last control has been added, so that every row gets its position.
  builder->GetGrid().Arrange();
  StartLongPressTimer();
}

void CKP4SurveyTypeScreen::AddOwnRow(const SurveyScreenRows& rows) {
  builder->PushColumnWidth(layout.GetButtonWidthWhole());
  // The parcel key is looked up while the screen is built because it belongs to the current survey
  // and can't be a fixed string like the other ids.
  const std::string id = rows.rowSettingId.empty() ? CurrentSurveyKeys().parcelName : rows.rowSettingId;
  ownRow_ = builder->AddValueButtonWithTemplate(
      Localization::Translate(eC_String(rows.rowCaption), eC_String(rows.context)), id, 0, nullptr);
}

CKP4PointSurveyScreen::CKP4PointSurveyScreen(const ScreenCreateArgs& args) : CKP4SurveyTypeScreen(args, HintOnlyRows()) {}
CKP4AutoStopAndGoSurveyScreen::CKP4AutoStopAndGoSurveyScreen(const ScreenCreateArgs& args)
    : CKP4SurveyTypeScreen(args, HintOnlyRows()) {}
CKP4StopAndGoSurveyScreen::CKP4StopAndGoSurveyScreen(const ScreenCreateArgs& args)
    : CKP4SurveyTypeScreen(args, HintOnlyRows()) {}
// The empty id selects the parcel name key of the current survey, and true puts the row above the
// name controls.
CKP4ParcelSurveyScreen::CKP4ParcelSurveyScreen(const ScreenCreateArgs& args)
    : CKP4SurveyTypeScreen(args, OwnRow(L"Parcel Survey", L"Parcel Name", std::string(), true)) {}
// The row edits the averaging time setting and, with false, stands below the attribute controls;
// the trajectory screen places its distance row the same way.
CKP4MonitorStructureScreen::CKP4MonitorStructureScreen(const ScreenCreateArgs& args)
    : CKP4SurveyTypeScreen(args, OwnRow(L"Monitor Structure", L"Average Each Monitor Samples for",
                                        "Stng/Common/Survey/AverageTime", false)) {}
CKP4TrajectorySurveyScreen::CKP4TrajectorySurveyScreen(const ScreenCreateArgs& args)
    : CKP4SurveyTypeScreen(args, OwnRow(L"Trajectory Survey", L"Delta Distance", "Stng/Common/Survey/delta_distance",
                                        false)) {}

bool SurveyTypeScreensRegistered() { return registered[0] && registered[5]; }
