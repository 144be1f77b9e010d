/*
 * Holds one program-wide summary builder and runs it in the screen's constructor with the index
 * read from the function-key setting. The builder has to be installed first: a later
 * SetSummaryBuilder reaches only the screens constructed after it.
 */
#include "Screens/StatusScreens/CKP4StatusBarActionScreen.h"

#include "Commands/SwitchToScreen.h"
#include "Core/Settings/SettingAccessors.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"

namespace {

// A function-local static is created on first use, so a static initialiser in another file can
// install a builder whatever the order of initialisation.
CKP4StatusBarActionScreen::SummaryBuilder& Summary() {
  static CKP4StatusBarActionScreen::SummaryBuilder builder;
  return builder;
}

const bool registered = RegisterScreen(CKP4StatusBarActionScreen::kScreenId, L"Current Settings", &CreateScreen<CKP4StatusBarActionScreen>, 8, 0);

}  // namespace

bool CKP4StatusBarActionScreen::SetSummaryBuilder(SummaryBuilder builder) {
  Summary() = std::move(builder);
  return true;
}

int CKP4StatusBarActionScreen::FunctionIndexOf(const std::wstring& text) {
  const wchar_t* const keys[] = {L"F1", L"F2", L"F3", L"F4", L"F5"};
  for (int i = 0; i < 5; ++i)
    if (text == keys[i]) return i;
  // The comparison is exact: "F3" returned 2 above, while "f3", "F6" and an empty text end here.
  return 0;
}

CKP4StatusBarActionScreen::CKP4StatusBarActionScreen(const ScreenCreateArgs& args) : CKP4StatusBarScreen(args) {
  bottomLine.left.command = CGUICommandPtr(new Commands::SwitchToScreen(kPolarPlotId, nullptr, 2));
  index_ = FunctionIndexOf(Settings::GetValueTextById(kFnSetting));
  // Until the Fn screen's summary is installed the screen stays empty.
  if (Summary()) Summary()(*builder, GetStyle(), index_);
}

bool CurrentSettingsScreenRegistered() { return registered; }
