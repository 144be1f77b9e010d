/*
 * Lays out a calibration step: a live picture, a still picture and a column of command buttons to
 * their right and below each other. All the work happens in the constructor, which places the
 * pictures at fixed coordinates and then fills the builder's grid row by row. The grid's area and
 * the pushed column and row sizes must be set before the first button is added, and Arrange comes
 * last, once each row has its content.
 */
#include "Screens/CameraScreens/CKP4CalibrateCamAcc.h"

#include <new>

#include "Commands/CameraCommands/CameraCommands.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Camera/CKP4CameraImageControl.h"
#include "Controls/Camera/CKP4CameraVideoControl.h"
#include "Controls/Window/CKP4Window.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Screens/CameraScreens/CalibrationPorts.h"
#include "Screens/CameraScreens/CameraScreenIds.h"
#include "Screens/CameraScreens/CameraScreenText.h"

namespace {

using CameraScreens::Text;
const wchar_t* const kContext = L"Top Camera Clb2";

}  // namespace

CKP4CalibrateCamAcc::CKP4CalibrateCamAcc(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  CameraScreens::InstallCalibrationPorts();
  video_ = new CKP4CameraVideoControl(this, 5, 48, 512, 384, 0, 1);
  still_ = new CKP4CameraImageControl(this, 520, 230, 275, 200, 3, ImageResource_t{});
  bottomLine = BottomLineButtons::MakeBackApply();
  GridLayout& grid = builder->GetGrid();
  grid.area.x1 = 520;
  grid.area.y1 = 60;
  builder->PushColumnWidth(275);
  builder->PushRowHeight(33);
  const StylesGen::StyleGroup* centred = &controlTemplates.GetButtonWithCenteredLabel().Storage();
  // Both buttons without an action of their own are given this one command.
  const CGUICommandPtr noAction(new Commands::CamClbDummy());
  CKP4Window* window = GetMainWindow();
  // Run after each button, so the window's hint flag is off again before the next one is added;
  // without a main window it does nothing.
  const auto added = [window] {
    if (window) window->SetHintFlag(false);
  };
  grid.currentRow = 0;
  builder->AddCommandButton(Text(L"Step2 - Axis1", kContext), CGUICommandPtr(new Commands::CamClbTest1()), centred);
  added();
  grid.currentRow = 1;
  builder->AddCommandButton(Text(L"Step2 - Axis2", kContext), noAction, centred);
  added();
  grid.currentRow = 2;
  builder->AddCommandButton(Text(L"Step2 - Axis3", kContext), noAction, centred);
  added();
  grid.currentRow = 3;
  // The spacer fills row 3 at the full row height of 33, which sets the save button in row 4 apart
  // from the axis buttons.
  grid.AddSpacer(200, 33);
  grid.currentRow = 4;
  save_ = builder->AddCommandButton(Text(L"Save calibration", kContext), CGUICommandPtr(new Commands::CamClbSave()),
                                    centred);
  added();
  grid.Arrange();
}

namespace {

[[maybe_unused]] const bool registered = RegisterScreen(CameraScreens::kCalibrateCameraStep2Id, L"Top Camera Clb2",
                                                        &CreateScreen<CKP4CalibrateCamAcc>, CameraScreens::kCameraScreensStyle, 0);

}  // namespace
