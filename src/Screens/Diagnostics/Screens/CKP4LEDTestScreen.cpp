#include "Screens/Diagnostics/Screens/CKP4LEDTestScreen.h"

#include "Core/Ports/ReceiverPortHost.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/Diagnostics/Commands/CKP4LEDTestCommands.h"
#include "Diagnostics/Models/CKP4LocalTestsModel.h"

namespace Diagnostics {
namespace Screens {
namespace {

bool OwnBoard() {
  Core::IReceiverPortHost* host = Core::GetReceiverPortHost();
  return host && host->GetControllingMode() == 1;
}

const bool registered[] = {
    RegisterScreen(CKP4LEDTestScreen::kScreenId, L"LED Test", &CreateScreen<CKP4LEDTestScreen>, 8, 1),
    RegisterScreen(CKP4ChargerTestScreen::kScreenId, L"Charger Test", &CreateScreen<CKP4ChargerTestScreen>, 8, 1),
};

}  // namespace

CKP4LEDTestScreen::CKP4LEDTestScreen(const ScreenCreateArgs& args) : CKP4LocalTestScreenBase(args) {
  using namespace Commands::LEDTest;
  const bool ownBoard = OwnBoard();
  SetTemplate(std::make_unique<CKP4TestScreenTemplate>(
      CKP4LocalTestsModel::GetInstance().GetModel(kScreenId),
      "Click \"Start\" and validate that all LEDs blink green and red.", "Press Start when ready.", CGUICommandPtr(),
      CGUICommandPtr(new CKP4TestCommandOKBase(this)), CGUICommandPtr(new CKP4TestCommandNotOKBase(this)),
      CGUICommandPtr(), new CKP4TimerStartedCommand(this), new CKP4TimerChangedCommand(this),
      new CKP4TimerFinishedCommand(this), kSeconds, ownBoard ? 72 : 75, ownBoard ? 83 : 82));
}

CKP4ChargerTestScreen::CKP4ChargerTestScreen(const ScreenCreateArgs& args) : CKP4LocalTestScreenBase(args) {
  SetTemplate(std::make_unique<CKP4TestScreenTemplate>(
      CKP4LocalTestsModel::GetInstance().GetModel(kScreenId), "Connect external power and observe the result.", "",
      CGUICommandPtr(), CGUICommandPtr(new CKP4TestCommandOKBase(this)),
      CGUICommandPtr(new CKP4TestCommandNotOKBase(this)), CGUICommandPtr(), 84, 71));
}

}  // namespace Screens
}  // namespace Diagnostics
