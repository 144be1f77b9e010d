#include "Screens/CoordinateSystemScreens/CKP4LocalizationScreen.h"

#include "Commands/SwitchToScreen.h"
#include "Controls/Buttons/ValueButtons.h"
#include "Coordinates/Systems/CoordinateSystemsManager.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Screens/CoordinateSystemScreens/CoordSystemIds.h"
#include "Screens/CoordinateSystemScreens/FavoriteCommands.h"
#include "Screens/CoordinateSystemScreens/LocalSystemSaving.h"
#include "Screens/CoordinateSystemScreens/LocalizationTexts.h"

using namespace CoordSystemScreens;

namespace {

constexpr const wchar_t* kContext = L"Localization";

Localization::TranslatedText Text(const wchar_t* text) {
  return Localization::TranslatedText(eC_String(Localizing::Translated(text, kContext)));
}

const bool registered = RegisterScreen(kLocalization, L"Localization", &CreateScreen<CKP4LocalizationScreen>, 8, 0);

}  // namespace

CKP4LocalizationScreen::CKP4LocalizationScreen(const ScreenCreateArgs& args)
    : BaseScreenWithModel<SCREEN_MODEL::LocalizationModel>(args) {
  bottomLine.right.SetCommand(CGUICommandPtr(new SaveLocalizationCommand(this)));
  bottomLine.right.caption = Text(L"Save").Text;

  SCREEN_MODEL::LocalizationModel& model = GetModel();
  // After a fit the computed values are shown; on later visits the user's edits are kept.
  if (model.initialized) Localizing::ReadLocalizationSettings();
  Localizing::WriteLocalizationSettings();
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

CKP4LocalizationScreen::SaveLocalizationCommand::SaveLocalizationCommand(CKP4LocalizationScreen* screen)
    : Commands::SwitchToScreen(kFavorites, nullptr, kForward), screen_(screen) {}

void CKP4LocalizationScreen::SaveLocalizationCommand::Do() {
  Localizing::ReadLocalizationSettings();
  // A script of non-numbers would make every point converted through the saved system NaN.
  if (!Localizing::SaveLocalSystem()) {
    ShowMessageBox(eC_String(Localizing::Translated(L"The localization parameters are not valid numbers", kContext)),
                   0, 1);
    return;
  }
  if (CoordinateSystemsManager* manager = GetManager()) manager->AddUnknownCS(false);
  Commands::SwitchToScreen::Do();
}

bool LocalizationScreenRegistered() { return registered; }
