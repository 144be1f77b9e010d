#include "Screens/HelpScreens/Learning/LearnScreen.h"

#include "DeviceManager/WQKP4DeviceManager.h"
#include "Localization/ContextTexts.h"
#include "Localization/Translate.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"

namespace {

constexpr int kTutorialFirstPage = 417;
constexpr int kFaq = 91;
constexpr int kProductOptions = 217;
constexpr int kGuidanceFirstPage = 99;

const Localization::ContextTexts LearnText(L"Learn");

bool ExtendedMode() {
  WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance();
  return devices && devices->GetSystemState().IsServiceMode();
}

const bool registered = RegisterScreen(LearnScreen::kScreenId, L"Learn", &CreateScreen<LearnScreen>, 8, 0);

}  // namespace

LearnScreen::LearnScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  bottomLine = BottomLineButtons::MakeBackApply();
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  GridLayout& grid = builder->GetGrid();
  grid.defaultAlignment = 2;
  builder->AddMenuButton(LearnText(L"Tutorial"), kTutorialFirstPage);
  grid.NextRow();
  builder->AddMenuButton(LearnText(L"How to..."), kFaq);
  grid.NextRow();
  builder->AddMenuButton(LearnText(L"Options"), kProductOptions);
  if (ExtendedMode()) {
    grid.NextRow();
    builder->AddMenuButton(LearnText(L"Guidance Tutorial"), kGuidanceFirstPage);
  }
  grid.Arrange();
}

LearnScreen::~LearnScreen() = default;

bool LearnScreenRegistered() { return registered; }
