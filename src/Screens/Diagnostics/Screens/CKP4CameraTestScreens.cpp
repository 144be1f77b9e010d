#include "Screens/Diagnostics/Screens/CKP4CameraTestScreens.h"

#include "Controls/Buttons/CKP4ButtonControl.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Shoot/ShootStates.h"
#include "Screens/Diagnostics/Commands/CKP4CameraTestCommands.h"
#include "Screens/Diagnostics/Controls/CKP4CameraPreviewControl.h"
#include "Diagnostics/Models/CKP4LocalTestsModel.h"

namespace Diagnostics {
namespace Screens {
namespace {

const bool registered[] = {
    RegisterScreen(CKP4TopCameraTestScreen::kScreenId, L"Top Camera Test", &CreateScreen<CKP4TopCameraTestScreen>, 8, 1),
    RegisterScreen(CKP4BottomCameraTestScreen::kScreenId, L"Bottom Camera Test", &CreateScreen<CKP4BottomCameraTestScreen>,
                   8, 1),
    RegisterScreen(CKP4VideoTestScreen::kScreenId, L"Video Test", &CreateScreen<CKP4VideoTestScreen>, 8, 1),
};

void ShowPictureState(CKP4BaseScreen& screen) { dynamic_cast<CKP4CameraTestScreenBase&>(screen).ShowPicture(); }
const bool runningStates[] = {
    ShootStates::Register(CKP4TopCameraTestScreen::kScreenId, "running", &ShowPictureState),
    ShootStates::Register(CKP4BottomCameraTestScreen::kScreenId, "running", &ShowPictureState),
};

const char* const kPressStart = "Press Start when ready.";

}  // namespace

CKP4CameraTestScreenBase::CKP4CameraTestScreenBase(const ScreenCreateArgs& args, int testId, int sensor,
                                                   const char* instruction, int back, int next)
    : CKP4LocalTestScreenBase(args), sensor_(sensor) {
  SetTemplate(std::make_unique<CKP4TestScreenTemplate>(
      CKP4LocalTestsModel::GetInstance().GetModel(testId), instruction, kPressStart,
      CGUICommandPtr(sensor == 0 ? static_cast<CGUICommand*>(new Commands::TopCameraTest::CKP4StartCommand(this))
                                  : new Commands::BottomCameraTest::CKP4StartCommand(this)), CGUICommandPtr(new CKP4TestCommandOKBase(this)),
      CGUICommandPtr(new CKP4TestCommandNotOKBase(this)), CGUICommandPtr(), back, next));
}

// The preview is a kit child: the screen's tree deletes it, and its destructor stops the camera.
CKP4CameraTestScreenBase::~CKP4CameraTestScreenBase() = default;

void CKP4CameraTestScreenBase::DoInitialize(CKP4BaseScreenDtoPtr dto) {
  CKP4LocalTestScreenBase::DoInitialize(dto);
  // Beside the buttons, level with Start, so that the navigation row keeps its place.
  const eC_Value height = layout.GetButtonHeight() * 4;
  const eC_Value width = height * 4 / 3;
  const eC_Value top = GetStartButton() ? GetStartButton()->GetRelYPos() : 0;
  if (!preview_) preview_ = new Controls::CKP4CameraPreviewControl(this, GetWidth() - width - 8, top, width, height, sensor_);
  // The picture the operator judges is there from the opening: Start itself starts nothing.
  ShowPicture();
}

void CKP4CameraTestScreenBase::OnDeactivate() {
  if (preview_) preview_->Stop();
  CKP4LocalTestScreenBase::OnDeactivate();
}

bool CKP4CameraTestScreenBase::ShowPicture() { return preview_ && preview_->Start(); }

CKP4TopCameraTestScreen::CKP4TopCameraTestScreen(const ScreenCreateArgs& args)
    : CKP4CameraTestScreenBase(args, kScreenId, 0, "Click \"Start\" and validate that top camera has an image.", 76,
                               68) {}

CKP4BottomCameraTestScreen::CKP4BottomCameraTestScreen(const ScreenCreateArgs& args)
    : CKP4CameraTestScreenBase(args, kScreenId, 1, "Click \"Start\" and validate that bottom camera has image.", 83,
                               70) {}

CKP4VideoTestScreen::CKP4VideoTestScreen(const ScreenCreateArgs& args) : CKP4LocalTestScreenBase(args) {
  SetTemplate(std::make_unique<CKP4TestScreenTemplate>(
      CKP4LocalTestsModel::GetInstance().GetModel(kScreenId),
      "Connect video cable. Click \"Start\" and validate that video is active.", kPressStart,
      CGUICommandPtr(new Commands::VideoTest::CKP4StartCommand(this)), CGUICommandPtr(new CKP4TestCommandOKBase(this)),
      CGUICommandPtr(new CKP4TestCommandNotOKBase(this)), CGUICommandPtr(), 70, 69));
}

}  // namespace Screens
}  // namespace Diagnostics
