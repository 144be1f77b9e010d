#include "Screens/CoordinateSystemScreens/CKP4LocalizationScreen.h"

#include "Commands/SwitchToScreen.h"
#include "Controls/Buttons/ValueButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Screens/CoordinateSystemScreens/CoordSystemIds.h"
#include "Screens/CoordinateSystemScreens/FavoriteCommands.h"
#include "Screens/CoordinateSystemScreens/LocalSystemSaving.h"
#include "Screens/CoordinateSystemScreens/LocalizationTexts.h"
#include "Screens/CoordinateSystemScreens/SwitchAfterCommand.h"

using namespace CoordSystemScreens;

namespace {

constexpr const wchar_t* kContext = L"Localization";

Localization::TranslatedText Text(const wchar_t* text) {
  return Localization::TranslatedText(eC_String(Localizing::Translated(text, kContext)));
}

const bool registered = RegisterScreen(kLocalization, L"Localization", &CreateScreen<CKP4LocalizationScreen>, 8, 0);

}  // namespace

CKP4LocalizationScreen::CKP4LocalizationScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  bottomLine.right.SetCommand(CGUICommandPtr(new SwitchAfterCommand(kFavorites, kForward, [this] { return Save(); })));
  bottomLine.right.caption = Text(L"Save").Text;

  SCREEN_MODEL::LocalizationModel& model = SCREEN_MODEL::GetLocalizationModel();
  // After a fit the computed values are shown; on later visits the user's edits are kept.
  if (model.initialized) Localizing::ReadLocalizationSettings(model);
  Localizing::WriteLocalizationSettings(model);
  model.initialized = true;

  GridLayout& grid = builder->GetGrid();
  builder->PushRowHeight(layout.GetButtonHeight());
  builder->PushColumnWidth(GetWidth() - 2 * layout.GetLeftBound());
  builder->AddValueButton(Text(L"Local System Name"), "Stng/Maps/LocalSystemName", 0)->SetAutoTestId("LocalSystemName");
  grid.NextRow();
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  const std::pair<const wchar_t*, const char*> rows[][2] = {
      {{L"Angle", "Stng/Common/Localization/Angle"}, {L"Ah", "Stng/Common/Localization/Ah"}},
      {{L"Scale", "Stng/Common/Localization/Scale"}, {L"Bh", "Stng/Common/Localization/Bh"}},
      {{L"dN", "Stng/Common/Localization/dN"}, {L"Ch", "Stng/Common/Localization/Ch"}},
      {{L"dE", "Stng/Common/Localization/dE"}, {nullptr, nullptr}},
      {{L"Lat. origin.", "Stng/Common/Localization/Lat_origin_"},
       {L"Lon. origin.", "Stng/Common/Localization/Lon_origin_"}},
  };
  for (const auto& row : rows) {
    for (const auto& [caption, setting] : row) {
      if (!caption) continue;
      builder->AddValueButton(Text(caption), setting, 0)->SetAutoTestId(setting);
    }
    grid.NextRow();
  }
  grid.Arrange();
}

bool CKP4LocalizationScreen::Save() {
  SCREEN_MODEL::LocalizationModel& model = SCREEN_MODEL::GetLocalizationModel();
  Localizing::ReadLocalizationSettings(model);
  CoordinateSystemsManager* manager = GetManager();
  std::wstring error;
  if (!manager) return false;
  if (!Localizing::SaveLocalSystem(model, *manager, error)) {
    ShowMessageBox(eC_String(error), 0, 1);
    return false;
  }
  return true;
}

bool LocalizationScreenRegistered() { return registered; }
