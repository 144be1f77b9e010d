#include "Screens/Diagnostics/Screens/CKP4LevelsTestScreen.h"

#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Buttons/CKP4IconButtonControl.h"
#include "Screens/Diagnostics/Screens/IconCellSize.h"
#include "Localization/Translate.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Shoot/ShootStates.h"
#include "Screens/Diagnostics/Commands/CKP4LevelsTestCommands.h"
#include "Screens/Diagnostics/Controls/CKP4ApplicationLockControl.h"
#include "Diagnostics/Models/CKP4LevelsTestCombinedModel.h"
#include "Diagnostics/Models/CKP4LocalTestsModel.h"
#include "Screens/Diagnostics/Screens/CKP4LevelsCalibrationControl.h"

namespace Diagnostics {
namespace Screens {
namespace {

using namespace Commands::LevelsTest;

const char* const kContext = "Levels Test";
constexpr float kPromptWidth = 600;
constexpr float kPromptHeight = 200;
constexpr float kCalibrationWidth = 700;
constexpr float kCalibrationHeight = 230;

Localization::TranslatedText Tr(const char* text) { return Localization::Translate(eC_String(text), eC_String(kContext)); }

Models::CKP4LevelsTestCombinedModel* LevelsModel() {
  return CKP4LocalTestsModel::GetInstance().GetModelAs<Models::CKP4LevelsTestCombinedModel>(
      CKP4LevelsTestScreen::kScreenId);
}

const bool registered = RegisterScreen(CKP4LevelsTestScreen::kScreenId, L"Levels Test", &CreateScreen<CKP4LevelsTestScreen>, 8, 1);

// The gallery's looks at the calibration and at a prompt of the walk.
const bool calibratingState =
    ShootStates::Register(CKP4LevelsTestScreen::kScreenId, "calibrating", [](CKP4BaseScreen& screen) {
      dynamic_cast<CKP4LevelsTestScreen&>(screen).ShowCalibration();
    });
const bool promptState = ShootStates::Register(CKP4LevelsTestScreen::kScreenId, "prompt", [](CKP4BaseScreen& screen) {
  auto& levels = dynamic_cast<CKP4LevelsTestScreen&>(screen);
  Models::CKP4LevelsTestCombinedModel* model = LevelsModel();
  if (!model || model->GetPartials().empty()) return;
  auto* area = static_cast<Area*>(model->GetPartials().front().get());
  levels.ShowMeasurePrompt(CKP4LevelsTestScreen::PromptText(*area),
                           CGUICommandPtr(new CKP4SingleLevelTestMeasureCommand(&levels, area, model)));
});

}  // namespace

CKP4LevelsTestScreen::CKP4LevelsTestScreen(const ScreenCreateArgs& args) : CKP4LocalTestScreenBase(args) {
  Models::CKP4LevelsTestCombinedModel* model = LevelsModel();
  SetTemplate(std::make_unique<CKP4TestScreenTemplate>(
      model, "Press the start key to start automated levels test or",
      "press the appropriate button to do manual level test.",
      CGUICommandPtr(new CKP4LevelsTestStartCommand(this, model)), CGUICommandPtr(), CGUICommandPtr(),
      CGUICommandPtr(), 73, 75));
}

CKP4LevelsTestScreen::~CKP4LevelsTestScreen() {
  if (Models::CKP4LevelsTestCombinedModel* model = LevelsModel())
    for (auto& area : model->GetPartials()) area->SetControl(nullptr);
  if (calibrationBox_) {
    RemoveObject(calibrationBox_);
    delete calibrationBox_;
  }
}

eC_String CKP4LevelsTestScreen::PromptText(const Models::CKP4LevelAreaTestPartialModel& area) {
  return eC_String("Please place the device into ") + eC_String(area.GetName()) + eC_String(" and press measure button.");
}

void CKP4LevelsTestScreen::CreateContent(CKP4BaseScreenDtoPtr) {
  ClearHintFlag();
  GridLayout& grid = builder->GetGrid();
  AddInstructionsAndStart(kContext, layout.GetButtonHeightHalf(), false);
  grid.SetRowGapNormal();
  grid.NextRow();

  auto* model = dynamic_cast<Models::CKP4LevelsTestCombinedModel*>(GetTemplate()->GetModel());
  if (model) {
    // A seventh of the default column each; the row is as high as the tallest area picture.
    const float width = layout.GetButtonWidthWhole() / 7;
    IconCellSize cell{width, layout.GetButtonHeight()};
    for (auto& partial : model->GetPartials())
      cell = IconCellFor(cell, ImageResource_t{static_cast<Area*>(partial.get())->GetIconId()});
    builder->PushColumnWidth(width);
    builder->PushRowHeight(cell.height);
    for (auto& partial : model->GetPartials()) {
      auto* area = static_cast<Area*>(partial.get());
      CKP4IconButtonControl* button = builder->AddIconCommandButton(
          eC_String(area->GetResultText()), ImageResource_t{area->GetIconId()},
          ImageResource_t{area->GetFocusedIconId()},
          CGUICommandPtr(new CKP4SingleLevelTestStartCommand(this, area, model)), nullptr);
      area->SetControl(button);
    }
    builder->PopRowHeight();
    builder->PopColumnWidth();
    grid.SetRowGapNormal();
    grid.NextRow();
  }

  builder->AddCommandButton(Tr("Re-calibrate"),
                            CGUICommandPtr(new CKP4TestCommandWithHandler(this, [this] { ShowCalibration(); })));
  grid.SetRowGapNormal();
  grid.NextRow();
  grid.AddSpacer(10, layout.GetButtonHeightHalf());
  grid.NextRow();
}

void CKP4LevelsTestScreen::ShowAreaResult(Models::CKP4LevelAreaTestPartialModel& area) {
  auto* button = dynamic_cast<CKP4IconButtonControl*>(area.GetControl());
  if (!button) return;
  button->SetCaption(eC_String(area.GetResultText()));
  button->InvalidateArea();
}

void CKP4LevelsTestScreen::ShowMeasurePrompt(const eC_String& text, const CGUICommandPtr& command) {
  Controls::CKP4ApplicationLockControl* box = GetLockControl();
  if (!box) {
    box = new Controls::CKP4ApplicationLockControl(this, kPromptWidth, kPromptHeight);
    AdoptLockControl(box);
    measureButton_ = box->AddButton(eC_String("Start Test Measure"), command);
    auto* model = dynamic_cast<Models::CKP4LevelsTestCombinedModel*>(GetTemplate()->GetModel());
    box->AddCancelButton(eC_String("Cancel"), CGUICommandPtr(new CKP4LevelTestCancelCommand(this, model)));
  } else if (measureButton_) {
    // The box measures the area it names.
    measureButton_->SetCommand(command);
  }
  box->LockWithMessage(text);
}

void CKP4LevelsTestScreen::HideApplicationLock() {
  measureButton_ = nullptr;
  CKP4LocalTestScreenBase::HideApplicationLock();
}

void CKP4LevelsTestScreen::ShowCalibration() {
  if (calibrationBox_) {
    CKP4LevelsCalibrationControl* old = calibrationBox_;
    calibrationBox_ = nullptr;
    RemoveObject(old);
    delete old;
  }
  calibrationBox_ = new CKP4LevelsCalibrationControl(this, kCalibrationWidth, kCalibrationHeight);
  calibrationBox_->ShowInstructions();
}

}  // namespace Screens
}  // namespace Diagnostics
