/*
 * Holds two tiles that show a result of the survey. The stake-out tile builds two full sets of
 * labels over the same area, one with large and one with small figures; each Update during a
 * stake-out formats the three offsets, picks a set by the longest text, fills it and hides the
 * other. The parcel tile only copies the text the action screen's model holds. Both refresh once
 * at the end of construction, when their labels exist.
 */
#include "Screens/ActionScreen/Controls/CKP4ResultControls.h"

#include <cmath>

#include "Controls/Labels/CKP4LabelControl.h"
#include "Core/Units/MeasurementTexts.h"
#include "ScreenModel/Action/CActionScreenModel.h"
#include "Screens/ActionScreen/Commands/ActionScreenModelAccess.h"
#include "Screens/ActionScreen/Controls/ActionTexts.h"
#include "Survey/StakeActions.h"
#include "Survey/SurveyManager.h"
#include "Utils/Text/TextConversion.h"

namespace ActionScreen {

namespace {
// The rows are 27 apart, the height of a label, so they touch without overlapping; the last ends
// at 82 of the tile's 84.
constexpr eC_Value kRowY[3] = {1, 28, 55};
const wchar_t* const kCaptions[3] = {L"N:", L"E:", L"U:"};
// A value text of this length or more takes the small figures.
constexpr std::size_t kLargeLimit = 10;
}  // namespace

CKP4NEUControl2::CKP4NEUControl2(CGUICompositeObject* parent, eC_Value x, eC_Value y,
                                 const StylesGen::IControlTemplates& templates)
    : CKP4BaseActionScreenControl(parent, x, y, 202, 84, templates) {
  SetName(L"NEU");
  MakeSet(small_, 28, 174, templates.GetSmallLeftNEULabel_Gray().Storage(), templates.GetSmallLeftNEULabel().Storage(),
          templates.GetSmallRightNEULabel_Gray().Storage());
  MakeSet(large_, 38, 163, templates.GetLargeLeftNEULabel_Gray().Storage(), templates.GetLargeLeftNEULabel().Storage(),
          templates.GetLargeRightNEULabel_Gray().Storage());
  Update();
}

// Captions and units take the same rectangle, so only their templates keep them apart. The value's
// place is passed in because it differs between the sets: 28 to 202 for the small figures, 38 to
// 201 for the large.
void CKP4NEUControl2::MakeSet(Set& set, eC_Value valueX, eC_Value valueWidth, const StylesGen::StyleGroup& caption,
                              const StylesGen::StyleGroup& value, const StylesGen::StyleGroup& unit) {
  for (int i = 0; i < 3; ++i) set.captions[i] = AddTileLabel(*this, 6, kRowY[i], 189, 27, caption);
  for (int i = 0; i < 3; ++i) set.values[i] = AddTileLabel(*this, valueX, kRowY[i], valueWidth, 27, value);
  for (int i = 0; i < 3; ++i) set.units[i] = AddTileLabel(*this, 6, kRowY[i], 189, 27, unit);
}

void CKP4NEUControl2::ShowSet(Set& set, bool shown) {
  for (int i = 0; i < 3; ++i)
    for (CKP4LabelControl* label : {set.captions[i], set.values[i], set.units[i]}) label->SetInvisible(!shown);
}

// One label can stand for the whole set, since ShowSet switches all nine together.
bool CKP4NEUControl2::IsLargeSetShown() const { return !large_.values[0]->IsInvisible(); }

void CKP4NEUControl2::Update() {
  // The cast gives null both without a survey action and when the action is not a stake-out. In
  // either case the texts and the shown set stay as they were. The shared pointer keeps the action
  // alive while its offsets are read.
  const auto stake = std::dynamic_pointer_cast<SURVEY::CStakePoint>(SURVEY::GetSurveyActionShared());
  if (stake) {
    const CoordPoint delta = stake->GetStakeDelta();
    const double offsets[3] = {delta.GetNorth(), delta.GetEast(), delta.GetElevation()};
    // One long text moves all three rows to the small set, so the figures never mix sizes:
    // "1234.567" has 8 characters and stays large, "-12345.678" has 10 and does not.
    bool large = true;
    for (int i = 0; i < 3; ++i) {
      // Before the action has a position the offset is not a number, and the figure says so.
      FormatDistance(offsets[i], values_[i], units_[i]);
      large = large && values_[i].size() < kLargeLimit;
    }
    // Only the chosen set is filled. The other may hold older texts, which does no harm while it
    // is hidden, as it is filled again before it is next shown.
    Set& set = large ? large_ : small_;
    for (int i = 0; i < 3; ++i) {
      SetLabelText(*set.captions[i], Tr(kCaptions[i]));
      SetLabelText(*set.values[i], values_[i]);
      SetLabelText(*set.units[i], units_[i]);
    }
    ShowSet(large_, large);
    ShowSet(small_, !large);
  }
  // Every refresh redraws the tile (under the test switch), a stake-out or not.
  InvalidateIfChanged(true);
}

AutoTests::PropertyMap CKP4NEUControl2::GetAutoTestProperties() const {
  AutoTests::PropertyMap properties = CKP4BaseActionScreenControl::GetAutoTestProperties();
  const char* const valueNames[3] = {"NorthValue", "EastValue", "UpValue"};
  const char* const unitNames[3] = {"NorthUnit", "EastUnit", "UpUnit"};
  for (int i = 0; i < 3; ++i) {
    // Read from the stored texts and not from labels, so the answer does not depend on which set
    // is shown. They are empty until a stake-out has been displayed.
    properties[valueNames[i]] = Util::WideToUtf8(values_[i]);
    properties[unitNames[i]] = Util::WideToUtf8(units_[i]);
  }
  return properties;
}

CKP4ParcelResultControl::CKP4ParcelResultControl(CGUICompositeObject* parent, eC_Value x, eC_Value y,
                                                 const StylesGen::IControlTemplates& templates)
    : CKP4BaseActionScreenControl(parent, x, y, 202, 84, templates) {
  SetName(L"Parcel Result");
  label_ = AddTileLabel(*this, 0, 1, 202, 82, templates.GetParcelResultLabel().Storage());
  label_->GetLabel()->SetMultiLine(true);
  Update();
}

void CKP4ParcelResultControl::Update() {
  SCREEN_MODEL::CActionScreenModel* model = GetActionModel();
  // Without a model the label is emptied, so no earlier result stays on the tile.
  SetLabelText(*label_, model != nullptr ? model->GetResultName() : std::wstring());
  InvalidateIfChanged(true);
}

AutoTests::PropertyMap CKP4ParcelResultControl::GetAutoTestProperties() const {
  AutoTests::PropertyMap properties = CKP4BaseActionScreenControl::GetAutoTestProperties();
  properties["ParcelResult"] = Util::WideToUtf8(LabelText(*label_));
  return properties;
}

}  // namespace ActionScreen
