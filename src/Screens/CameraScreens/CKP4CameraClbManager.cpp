#include "Screens/CameraScreens/CKP4CameraClbManager.h"

#include <new>

#include "Devices/Camera/WQCamera.h"
#include "Commands/CameraCommands/CameraCommands.h"
#include "Controls/Camera/CameraViewsCamera.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Controls/Window/CKP4Window.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Screens/CameraScreens/CalibrationPorts.h"
#include "Screens/CameraScreens/CalibrationWords.h"
#include "Screens/CameraScreens/CameraScreenIds.h"
#include "Screens/CameraScreens/CameraScreenText.h"

namespace {

using CameraScreens::Text;
const wchar_t* const kContext = L"Camera Calibration Manager";

const char* const kWordIds[3] = {"TopCameraQuality", "BottomCameraQuality", "CalibrationType"};

Localization::TranslatedText Plain(const wchar_t* text) {
  Localization::TranslatedText translated = Text(text, kContext);
  translated.Hint = eC_String();
  return translated;
}

}  // namespace

CKP4CameraClbManager::CKP4CameraClbManager(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  CameraScreens::InstallCalibrationPorts();
  if (WQCamera* camera = CameraViews::GetCamera()) camera->Calibrator().EnsureLoaded();
  bottomLine = BottomLineButtons::MakeBackApply();
  if (CKP4Window* window = GetMainWindow()) window->SetHintFlag(false);

  GridLayout& grid = builder->GetGrid();
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  builder->PushRowHeight(layout.GetButtonHeight());
  builder->PushRowHeight(60);
  grid.NextRow();
  const StylesGen::ILabel right = controlTemplates.GetLabel_Right();
  const StylesGen::ILabel bold = controlTemplates.GetLabelBold();
  const wchar_t* const captions[3] = {L"Top Camera Calibration Quality:   ", L"Bottom Camera Calibration Quality:   ",
                                      L"Calibration Type:   "};
  for (int row = 0; row < 3; ++row) {
    builder->AddLabelSized(Plain(captions[row]), &right.Storage(), false);
    // Named, so that a remote walk reads the word.
    auto* value = builder->CreateControl<CKP4LabelControl>(NO_HANDLE, &bold.Storage());
    value->SetAutoTestId(kWordIds[row]);
    builder->AddToGrid(value);
    values_[row] = value;
    grid.NextRow();
  }
  grid.AddSpacer(5, 5);
  grid.NextRow();
  const StylesGen::StyleGroup* centred = &controlTemplates.GetButtonWithCenteredLabel().Storage();
  builder->AddCommandButton(Text(L"Check & Download", kContext), CGUICommandPtr(new Commands::CamClbDummy()),
                            centred);
  builder->AddButton(Text(L"Calibrate Cameras", kContext), CameraScreens::kCalibrateCameraId);
  grid.NextRow();
  builder->AddCommandButton(Text(L"Reload Local Calibration", kContext), CGUICommandPtr(new Commands::CamClbReload()));
  builder->AddCommandButton(Text(L"Generate Universal Calibration", kContext),
                            CGUICommandPtr(new Commands::CamClbGenerateUniversal()));
  grid.NextRow();
  builder->AddCommandButton(Text(L"Reload Universal Calibration", kContext),
                            CGUICommandPtr(new Commands::CamClbLoadUniversal()));
  grid.Arrange();
  ShowCalibrationWords();
}

void CKP4CameraClbManager::ShowCalibrationWords() {
  WQCamera* camera = CameraViews::GetCamera();
  const wchar_t* words[3] = {L"UNKNOWN", L"UNKNOWN", L"UNKNOWN"};
  if (camera) {
    const CameraCalibration& calibration = camera->Calibrator().Calibration();
    words[0] = CameraScreens::QualityWord(calibration.quality[0]);
    words[1] = CameraScreens::QualityWord(calibration.quality[1]);
    words[2] = CameraScreens::OriginWord(calibration.clbType);
  }
  for (int row = 0; row < 3; ++row) {
    words_[row] = Plain(words[row]).Text;
    if (values_[row]) values_[row]->SetTextAndHint(words_[row], eC_String());
  }
  InvalidateArea();
}

namespace {

[[maybe_unused]] const bool registered = RegisterScreen(CameraScreens::kCalibrationManagerId,
                                                        L"Camera Calibration Manager", &CreateScreen<CKP4CameraClbManager>,
                                                        CameraScreens::kCameraScreensStyle, 1);

}  // namespace
