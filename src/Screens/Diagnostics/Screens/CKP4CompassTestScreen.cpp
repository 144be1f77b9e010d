#include "Screens/Diagnostics/Screens/CKP4CompassTestScreen.h"

#include <cmath>
#include <optional>
#include <vector>

#include "AutoTests/Model/AutoTestIdentifiableBase.h"
#include "AutoTests/Model/WalkObjects.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Localization/Translate.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Shoot/ShootStates.h"
#include "Screens/Diagnostics/Commands/CKP4CompassTestStartCommand.h"
#include "Screens/Diagnostics/Controls/CKP4CompassCalibrationControl.h"
#include "Screens/Diagnostics/Controls/CKP4CompassMeasurementControl.h"
#include "Diagnostics/Models/CKP4CompassTestResultCombinedModel.h"
#include "Diagnostics/Models/CKP4LocalTestsModel.h"
#include "Diagnostics/Models/TestResult.h"

namespace Diagnostics {
namespace Screens {
namespace {

const char* const kContext = "Compass Test";

Localization::TranslatedText Tr(const char* text) { return Localization::Translate(eC_String(text), eC_String(kContext)); }

Models::CKP4CompassTestResultCombinedModel* CompassModel() {
  return CKP4LocalTestsModel::GetInstance().GetModelAs<Models::CKP4CompassTestResultCombinedModel>(
      CKP4CompassTestScreen::kScreenId);
}

const bool registered = RegisterScreen(CKP4CompassTestScreen::kScreenId, L"Compass Test", &CreateScreen<CKP4CompassTestScreen>, 8, 1);

// The gallery's looks at a calibration in progress and at a finished run.
const bool calibratingState =
    ShootStates::Register(CKP4CompassTestScreen::kScreenId, "calibrating", [](CKP4BaseScreen& screen) {
      dynamic_cast<CKP4CompassTestScreen&>(screen).ShowCalibration();
    });
// The measured azimuths before the finished run was made up: given back after the last picture,
// before the screen stores its results on leaving, or Hardware Test Results drawn after it shows
// the made-up run as the compass's.
std::optional<std::vector<double>>& AzimuthsBefore() {
  static std::optional<std::vector<double>> azimuths;
  return azimuths;
}

const bool finishedState = ShootStates::Register(CKP4CompassTestScreen::kScreenId, "finished", [](CKP4BaseScreen& screen) {
  auto& compass = dynamic_cast<CKP4CompassTestScreen&>(screen);
  Models::CKP4CompassTestResultCombinedModel* model = CompassModel();
  if (!model) return;
  std::vector<double> before;
  double azimuth = 300;
  for (auto& partial : model->GetPartials()) {
    if (auto* measurement = dynamic_cast<Models::CKP4CompassTestResultPartialModel*>(partial.get())) {
      before.push_back(measurement->GetAzimuth());
      measurement->SetAzimuth(azimuth);
    }
    azimuth -= 90;
  }
  if (!AzimuthsBefore()) AzimuthsBefore() = before;
  compass.UpdateResults();
});

const bool finishedLeave = ShootStates::RegisterLeave(CKP4CompassTestScreen::kScreenId, [] {
  Models::CKP4CompassTestResultCombinedModel* model = CompassModel();
  if (!model || !AzimuthsBefore()) return;
  std::size_t at = 0;
  for (auto& partial : model->GetPartials()) {
    auto* measurement = dynamic_cast<Models::CKP4CompassTestResultPartialModel*>(partial.get());
    if (measurement && at < AzimuthsBefore()->size()) measurement->SetAzimuth((*AzimuthsBefore())[at++]);
  }
  AzimuthsBefore().reset();
});

}  // namespace

CKP4CompassTestScreen::CKP4CompassTestScreen(const ScreenCreateArgs& args) : CKP4LocalTestScreenBase(args) {
  Models::CKP4CompassTestResultCombinedModel* model = CompassModel();
  SetTemplate(std::make_unique<CKP4TestScreenTemplate>(
      model, "Please place the device on the any of test positions and continously do",
      "the measurements for all positions. Press start button when ready.",
      CGUICommandPtr(new Commands::CompassTest::CKP4CompassTestStartCommand(this, model)), CGUICommandPtr(),
      CGUICommandPtr(), CGUICommandPtr(), 68, 84));
}

CKP4CompassTestScreen::~CKP4CompassTestScreen() {
  Discard(calibrationBox_);
  Discard(measurementBox_);
}

template <class Box>
void CKP4CompassTestScreen::Discard(Box*& box) {
  if (!box) return;
  Box* old = box;
  box = nullptr;
  RemoveObject(old);
  delete old;
}

void CKP4CompassTestScreen::CreateContent(CKP4BaseScreenDtoPtr) {
  ClearHintFlag();
  GridLayout& grid = builder->GetGrid();
  AddInstructionsAndStart(kContext, layout.GetButtonHeightHalf(), false);
  grid.SetRowGapNormal();
  grid.NextRow();

  builder->AddLabel(Tr("   Test Results: "));
  resultsButton_ = builder->AddMenuButton(Tr(""), 0);
  // A display: it takes no press, yet draws as any button does.
  resultsButton_->SetDisabled(true);
  resultsButton_->SetAutoTestId("CompassAzimuths");
  // Named, so that a remote walk reads the verdict.
  auto* verdict = builder->CreateControl<CKP4LabelControl>(0, nullptr);
  verdict->SetAutoTestId("CompassVerdict");
  builder->AddToGrid(verdict);
  resultLabel_ = verdict;
  UpdateResults();
  grid.SetRowGapNormal();
  grid.NextRow();

  builder->AddCommandButton(Tr("Re-calibrate"),
                            CGUICommandPtr(new CKP4TestCommandWithHandler(this, [this] { ShowCalibration(); })));
  grid.SetRowGapNormal();
  grid.NextRow();
}

void CKP4CompassTestScreen::CollectAutoTestObjects(AutoTests::AutoTestObjectMap& objects) {
  CKP4LocalTestScreenBase::CollectAutoTestObjects(objects);
  // The boxes' controls are the boxes' own; the program's walks reach them.
  if (calibrationBox_) AutoTests::AddWalkDescendants(objects, *calibrationBox_);
  if (measurementBox_) AutoTests::AddWalkDescendants(objects, *measurementBox_);
}

void CKP4CompassTestScreen::ShowCalibration() {
  Discard(calibrationBox_);
  calibrationBox_ = new Controls::CKP4CompassCalibrationControl(this, kBoxWidth, kBoxHeight);
  calibrationBox_->ShowInstructions();
}

void CKP4CompassTestScreen::ShowMeasurement() {
  Discard(measurementBox_);
  auto* model = dynamic_cast<Models::CKP4CompassTestResultCombinedModel*>(GetTemplate()->GetModel());
  if (!model) return;
  measurementBox_ = new Controls::CKP4CompassMeasurementControl(this, model, kBoxWidth, kBoxHeight);
  measurementBox_->StartMeasurements();
}

eC_String CKP4CompassTestScreen::AzimuthsCaption(const std::vector<double>& azimuths) {
  std::wstring caption;
  for (double azimuth : azimuths) {
    if (!caption.empty()) caption += L' ';
    // Converting NaN to an integer has no defined value: it shows as what it is.
    caption += L"(" + (std::isfinite(azimuth) ? std::to_wstring(static_cast<long long>(azimuth)) : L"NaN") + L"\u00B0)";
  }
  return eC_String(caption.c_str());
}

void CKP4CompassTestScreen::UpdateResults() {
  auto* model = dynamic_cast<Models::CKP4CompassTestResultCombinedModel*>(GetTemplate()->GetModel());
  if (!model || !resultsButton_) return;
  const int result = model->GetResult();
  if (result == NotTested || result == Incomplete) {
    // The verdict of the last finished run stays beside "Undefined".
    resultsButton_->SetCaption(eC_String("Undefined"));
    return;
  }
  std::vector<double> azimuths;
  for (auto& partial : model->GetPartials())
    if (auto* measurement = dynamic_cast<Models::CKP4CompassTestResultPartialModel*>(partial.get()))
      azimuths.push_back(measurement->GetAzimuth());
  resultsButton_->SetCaption(AzimuthsCaption(azimuths));
  resultsButton_->InvalidateArea();
  resultLabel_->SetTextAndHint(eC_String(model->GetResultText()), eC_String());
}

}  // namespace Screens
}  // namespace Diagnostics
