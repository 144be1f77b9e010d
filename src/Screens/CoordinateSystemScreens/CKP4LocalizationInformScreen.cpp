#include "Screens/CoordinateSystemScreens/CKP4LocalizationInformScreen.h"

#include <algorithm>

#include <boost/format.hpp>

#include "Commands/SwitchToScreen.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Core/Units/MeasurementTexts.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/CoordinateSystemScreens/CoordSystemIds.h"
#include "Screens/Bases/ExceptionMessages.h"
#include "Screens/CoordinateSystemScreens/LocalizationTexts.h"

using namespace CoordSystemScreens;

namespace {

constexpr const wchar_t* kContext = L"Localization Data";

const bool registered = RegisterScreen(kLocalizationData, L"Localization Data", &CreateScreen<CKP4LocalizationInformScreen>, 8, 0);

// One decimal, in the unit the size of the value calls for.
std::wstring DistanceText(double metres) {
  std::wstring number, unit;
  FormatDistanceWithPrecision(metres, number, unit, 1);
  return number + unit;
}

}  // namespace

CKP4LocalizationInformScreen::CKP4LocalizationInformScreen(const ScreenCreateArgs& args)
    : BaseScreenWithModel<SCREEN_MODEL::LocalizationModel>(args) {
  bottomLine.right.caption = eC_String(Localizing::Translated(L"Localize", kContext));
  bottomLine.right.SetSwitchToScreen(kLocalization, kBack);
  SCREEN_MODEL::LocalizationModel& model = GetModel();
  ReadLayerPoints(model.wgsLayerId, wgsPoints_);
  ReadLayerPoints(model.localLayerId, localPoints_);

  GridLayout& grid = builder->GetGrid();
  const auto label = [this](const std::wstring& text) {
    labels_.push_back(builder->AddLabel(Localization::TranslatedText(eC_String(text))));
  };
  builder->PushRowHeight(layout.GetLabelHeight());
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  label(Localizing::WgsCountText(wgsPoints_, kContext));
  // The pairs are made again from the two layers each time, whatever the points screen did.
  if (!wgsPoints_.empty()) {
    AutoPairIdenticalPoints();
    if (!model.localization.pairs.empty()) ComputeParameters();
  }
  label(Localizing::LocalCountText(localPoints_, kContext));
  const std::vector<SCREEN_MODEL::IdenticalPoint>& points = model.localization.pairs;
  if (!wgsPoints_.empty() && !localPoints_.empty() && points.empty() && model.pairChoicePending) {
    // Nothing paired by itself: the user picks the pairs.
    CGUICommandHandler::Instance().AddCommand(
        CGUICommandPtr(new Commands::SwitchToScreen(kIdenticalPoint, nullptr, kForward)));
    return;
  }
  grid.NextRow();
  builder->PushColumnWidth(GetWidth() - 2 * layout.GetLeftBound());
  label(Localizing::ComputedWithText(wgsPoints_, localPoints_, points.size(), kContext));
  if (!wgsPoints_.empty() && !localPoints_.empty() && points.size() > 3) {
    grid.NextRow();
    label(MaximumResidualText(points));
  }
  grid.Arrange();
}

int CKP4LocalizationInformScreen::ReadLayerPoints(const GUID& layerId, Localizing::CandidateList& list) {
  return Localizing::ReadLayerPoints(layerId, list);
}

int CKP4LocalizationInformScreen::AutoPairIdenticalPoints() {
  return Localizing::AutoPairIdenticalPoints(GetModel(), wgsPoints_, localPoints_);
}

void CKP4LocalizationInformScreen::ComputeParameters() {
  const int result = Localizing::FitParameters(GetModel().localization);
  if (result != Localizing::kFitDone) ShowExceptionMessage(Localizing::FitFailureText(result, kContext).c_str());
}

std::wstring CKP4LocalizationInformScreen::MaximumResidualText(const std::vector<SCREEN_MODEL::IdenticalPoint>& points) {
  double north = 0.0, east = 0.0, height = 0.0;
  for (const SCREEN_MODEL::IdenticalPoint& point : points) {
    north = std::max(north, point.residualNorth);
    east = std::max(east, point.residualEast);
    height = std::max(height, point.residualHeight);
  }
  boost::wformat format(Localizing::Translated(L"Maximum residual are %1% %2% %3%", kContext));
  format.exceptions(boost::io::no_error_bits);
  return (format % DistanceText(north) % DistanceText(east) % DistanceText(height)).str();
}

std::vector<std::wstring> CKP4LocalizationInformScreen::GetTexts() const {
  std::vector<std::wstring> texts;
  for (const CKP4LabelControl* label : labels_) texts.push_back(label->GetLabel()->GetText().ToWide());
  return texts;
}

bool LocalizationDataScreenRegistered() { return registered; }
