#include "Screens/SystemToolsScreens/InstrumentRefresh.h"

#include "GuiKit/Commands/CGUICommandHandler.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "ScreenFramework/Manager/CKP4ScreenManager.h"

namespace SystemToolsScreens {

namespace {

class RefreshCommand : public CGUICommand {
 public:
  explicit RefreshCommand(int screenId) : screenId_(screenId) {}
  void Do() override {
    CKP4ScreenManager* manager = CKP4ScreenManager::Instance();
    CKP4BaseScreen* screen = manager ? manager->GetCurrentScreen() : nullptr;
    if (screen && screen->GetScreenId() == screenId_) screen->Refresh();
  }

 private:
  int screenId_;
};

}  // namespace

std::function<void()> MakeInstrumentRefresh(int screenId) {
  return [screenId] { CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(new RefreshCommand(screenId))); };
}

}  // namespace SystemToolsScreens
