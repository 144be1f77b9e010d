#include "Screens/ActionScreen/Controls/CKP4TrackInfoControls.h"

#include <cmath>

#include "Controls/Labels/CKP4LabelControl.h"
#include "Core/Units/MeasurementTexts.h"
#include "Screens/ActionScreen/Controls/ActionTexts.h"
#include "Survey/StakeActions.h"
#include "Survey/SurveyManager.h"
#include "Survey/TrackActions.h"
#include "Utils/Text/TextConversion.h"

namespace ActionScreen {

CKP4TrajectoryControl::CKP4TrajectoryControl(CGUICompositeObject* parent, eC_Value x, eC_Value y,
                                             const StylesGen::IControlTemplates& templates)
    : CKP4BaseActionScreenControl(parent, x, y, 202, 84, templates) {
  SetName(L"Trajectory");
  label_ = AddTileLabel(*this, 0, 1, 202, 82, templates.GetTrajectoryLabel().Storage());
  label_->GetLabel()->SetMultiLine(true);
  Update();
}

void CKP4TrajectoryControl::Update() {
  auto* trajectory = dynamic_cast<SURVEY::CSurveyTrajectory*>(SURVEY::GetSurveyAction());
  if (trajectory == nullptr) return;
  std::wstring text;
  const double distance = trajectory->GetLength();
  if (std::isnan(distance)) {
    text = L"--";
    distance_ = "--";
    distanceUnit_.clear();
  } else {
    std::wstring number, unit;
    FormatDistanceWithPrecision(distance, number, unit, 1);
    text = number + L" " + unit;
    distance_ = Util::WideToUtf8(number);
    distanceUnit_ = Util::WideToUtf8(unit);
  }
  text += L"\n";
  const double speed = trajectory->GetSpeed();
  if (std::isnan(speed)) {
    text += L"--";
    velocity_ = "--";
    velocityUnit_.clear();
  } else {
    std::wstring number, unit;
    FormatSpeed(speed, number, unit);
    text += number + L" " + unit;
    velocity_ = Util::WideToUtf8(number);
    velocityUnit_ = Util::WideToUtf8(unit);
  }
  SetLabelText(*label_, text);
  InvalidateIfChanged(true);
}

AutoTests::PropertyMap CKP4TrajectoryControl::GetAutoTestProperties() const {
  AutoTests::PropertyMap properties = CKP4BaseActionScreenControl::GetAutoTestProperties();
  properties["Distance"] = distance_;
  properties["DistanceUnits"] = distanceUnit_;
  properties["Velocity"] = velocity_;
  properties["VelocityUnits"] = velocityUnit_;
  return properties;
}

bool StakeLineNeedsSmallLayout(const std::wstring& dtl, const std::wstring& dal) {
  return dtl.size() > 8 || dal.size() > 8;
}

CKP4StakeLineInfoOutControl::CKP4StakeLineInfoOutControl(CGUICompositeObject* parent, eC_Value x, eC_Value y,
                                                         const StylesGen::IControlTemplates& templates)
    : CKP4BaseActionScreenControl(parent, x, y, 202, 84, templates) {
  SetName(L"STAKELINE");
  const auto make = [&](Layout& layout, eC_Value valueX, eC_Value valueWidth, const StylesGen::StyleGroup& caption,
                        const StylesGen::StyleGroup& value, const StylesGen::StyleGroup& unit) {
    layout.labels[0] = AddTileLabel(*this, 6, 13, 189, 27, caption);
    layout.labels[1] = AddTileLabel(*this, 6, 44, 189, 27, caption);
    layout.labels[2] = AddTileLabel(*this, valueX, 13, valueWidth, 27, value);
    layout.labels[3] = AddTileLabel(*this, valueX, 44, valueWidth, 27, value);
    layout.labels[4] = AddTileLabel(*this, 6, 13, 189, 27, unit);
    layout.labels[5] = AddTileLabel(*this, 6, 44, 189, 27, unit);
  };
  // The values start after their captions and reach past the tile's right side; their templates
  // place the texts.
  make(small_, 55, 174, templates.GetSmallLeftNEULabel_Gray().Storage(), templates.GetSmallLeftNEULabel().Storage(),
       templates.GetSmallRightNEULabel_Gray().Storage());
  make(large_, 65, 163, templates.GetLargeLeftNEULabel_Gray().Storage(), templates.GetLargeLeftNEULabel().Storage(),
       templates.GetLargeRightNEULabel_Gray().Storage());
  Update();
}

void CKP4StakeLineInfoOutControl::SetHidden(Layout& layout, bool hidden) {
  for (CKP4LabelControl* label : layout.labels) label->SetInvisible(hidden);
}

void CKP4StakeLineInfoOutControl::HideShortLayout(bool hidden) { SetHidden(large_, hidden); }
void CKP4StakeLineInfoOutControl::HideLongLayout(bool hidden) { SetHidden(small_, hidden); }
bool CKP4StakeLineInfoOutControl::SmallLayoutShown() const { return !small_.labels[0]->IsInvisible(); }

void CKP4StakeLineInfoOutControl::Update() {
  auto* line = dynamic_cast<SURVEY::CSurveyStakeLine*>(SURVEY::GetSurveyAction());
  // Until the line's stake point is computed (by the map panel's drawing) the tile keeps what it
  // shows.
  if (line != nullptr && line->IsProjectionValid()) {
    double along = 0.0, across = 0.0;
    line->GetLineOffsets(along, across);
    std::wstring dtl, dtlUnit, dal, dalUnit;
    FormatDistance(across, dtl, dtlUnit);
    FormatDistance(along, dal, dalUnit);
    dtl_ = Util::WideToUtf8(dtl);
    dal_ = Util::WideToUtf8(dal);
    dtlUnit_ = Util::WideToUtf8(dtlUnit);
    dalUnit_ = Util::WideToUtf8(dalUnit);
    const bool small = StakeLineNeedsSmallLayout(dtl, dal);
    Layout& shown = small ? small_ : large_;
    const std::wstring texts[6] = {Tr(L"DTL:"), Tr(L"DAL:"), dtl, dal, dtlUnit, dalUnit};
    for (int i = 0; i < 6; ++i) SetLabelText(*shown.labels[i], texts[i]);
    HideShortLayout(small);
    HideLongLayout(!small);
  }
  InvalidateIfChanged(true);
}

AutoTests::PropertyMap CKP4StakeLineInfoOutControl::GetAutoTestProperties() const {
  AutoTests::PropertyMap properties = CKP4BaseActionScreenControl::GetAutoTestProperties();
  properties["NorthValue"] = dtl_;
  properties["EastValue"] = dal_;
  properties["NorthUnit"] = dtlUnit_;
  properties["EastUnit"] = dalUnit_;
  return properties;
}

}  // namespace ActionScreen
