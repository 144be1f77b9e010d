#pragma once
// The help screens in the main window over the built language files: a status bar stand-in, a
// Home stand-in to start from, and the bottom line's buttons pressed as a user presses them.

#include <gtest/gtest.h>

#include "Commands/SwitchToScreen.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "Localization/LanguageFolder.h"
#include "Localization/Translate.h"
#include "ScreenFramework/Manager/tests/ScreenTestSupport.h"

// The screen's own buttons in creation order.
inline std::vector<CKP4ButtonControl*> ButtonsOf(CGUICompositeObject& screen) {
  std::vector<CKP4ButtonControl*> buttons;
  for (std::size_t i = 0; i < screen.GetNumberOfChildren(); ++i)
    if (auto* button = dynamic_cast<CKP4ButtonControl*>(screen.GetChild(i))) buttons.push_back(button);
  return buttons;
}

inline const bool homeStandIn = RegisterScreen(168, L"Home", &CreateScreen<HomeStandIn>, 8, 0);

class HelpWorldTest : public ScreenWorldTest {
 protected:
  void SetUp() override {
    ScreenWorldTest::SetUp();
    ASSERT_TRUE(homeStandIn);
    Localization::SetLanguageFolder(L"" LANGUAGE_FOLDER);
    GetStringResourceProvider()->SetLanguage(L"en-US");
    bar_ = new CGUICompositeObject(window_, 0, 0, 800, 40, NO_HANDLE);
    window_->SetStatusBar(bar_);
    Show(168);
  }
  void TearDown() override {
    window_->SetStatusBar(nullptr);
    delete bar_;
    ScreenWorldTest::TearDown();
  }
  void Show(int id) {
    manager_->SwitchToScreen(id, nullptr, 0);
    RunUntilIdle();
  }
  void Run(const CGUICommandPtr& command) {
    ASSERT_TRUE(command);
    CGUICommandHandler::Instance().AddCommand(command);
    RunUntilIdle();
    RunSlide();
  }
  const BottomLineButtons& Buttons() const { return Current()->GetBottomLineButtons(); }
  static int ModeOf(const BottomLineButton& button) {
    const auto* to = dynamic_cast<const Commands::SwitchToScreen*>(button.command.get());
    return to ? to->GetMode() : -1;
  }

  bool BarShown() const { return !bar_->IsInvisible(); }

  CGUICompositeObject* bar_ = nullptr;
};
