// The tractor guidance screens under their ids (style 8, flag 0) and the gallery's states of them.

#include <filesystem>
#include <vector>

#include "Core/Settings/SettingAccessors.h"
#include "ScreenFramework/Manager/CKP4ScreenManager.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Shoot/ShootStates.h"
#include "Screens/GuidanceScreens/Screens/CKP4GuidanceActionScreen.h"
#include "Screens/GuidanceScreens/Screens/CKP4GuidanceColorScreens.h"
#include "Screens/GuidanceScreens/Screens/CKP4GuidanceFieldControl.h"
#include "Screens/GuidanceScreens/Screens/CKP4GuidanceFieldScreens.h"
#include "Screens/GuidanceScreens/Screens/CKP4GuidanceListField.h"
#include "Screens/GuidanceScreens/Screens/CKP4GuidanceListBoundary.h"
#include "Screens/GuidanceScreens/Screens/CKP4GuidanceSettingsScreens.h"
#include "Screens/GuidanceScreens/Screens/FieldCommands.h"
#include "Screens/Bases/GuidancePanels/GuidanceSession.h"

namespace {

constexpr int kGuidanceStyle = 8;

CKP4GuidanceActionScreen& Action(CKP4BaseScreen& screen) { return dynamic_cast<CKP4GuidanceActionScreen&>(screen); }

// The gallery draws its states one after another on the one cached screen: each state starts
// from a loaded field that has not strayed.
void ShowView(CKP4BaseScreen& screen, int mode) {
  auto& session = Guidance::GuidanceSession::Instance();
  session.fieldLoaded = true;
  Guidance::ViewMode = mode;
  session.Engine().State().strayed = false;
  Action(screen).GetFieldControl().InvalidateArea();
}

// The fields the list's pictures were given, gone again after them: the hydro guidance keeps its
// tasks in the same "Guidance" folder.
std::vector<std::filesystem::path>& SampleFields() {
  static std::vector<std::filesystem::path> fields;
  return fields;
}

[[maybe_unused]] const bool registered[] = {
    RegisterScreen(CKP4GuidanceActionScreen::kScreenId, L"Guidance", &CreateScreen<CKP4GuidanceActionScreen>, kGuidanceStyle,
                   0),
    RegisterScreen(CKP4GuidanceEraseFieldScreen::kScreenId, L"Erase Field", &CreateScreen<CKP4GuidanceEraseFieldScreen>,
                   kGuidanceStyle, 0),
    RegisterScreen(CKP4GuidanceColorScreen::kScreenId, L"Edit Colors", &CreateScreen<CKP4GuidanceColorScreen>, kGuidanceStyle,
                   0),
    RegisterScreen(CKP4GuidanceColorSet1Screen::kScreenId, L"Color Set 1", &CreateScreen<CKP4GuidanceColorSet1Screen>,
                   kGuidanceStyle, 0),
    RegisterScreen(CKP4GuidanceColorSet2Screen::kScreenId, L"Color Set 2", &CreateScreen<CKP4GuidanceColorSet2Screen>,
                   kGuidanceStyle, 0),
    RegisterScreen(CKP4GuidanceDebugScreen::kScreenId, L"Debug Settings", &CreateScreen<CKP4GuidanceDebugScreen>,
                   kGuidanceStyle, 0),
    RegisterScreen(CKP4GuidanceSettingsScreen::kScreenId, L"Guidance Settings", &CreateScreen<CKP4GuidanceSettingsScreen>,
                   kGuidanceStyle, 0),
    RegisterScreen(CKP4LightbarScreen::kScreenId, L"Lightbar", &CreateScreen<CKP4LightbarScreen>, kGuidanceStyle, 0),
    RegisterScreen(CKP4TractorScreen::kScreenId, L"Tractor", &CreateScreen<CKP4TractorScreen>, kGuidanceStyle, 0),
    RegisterScreen(CKP4GuidanceListField::kScreenId, L"Fields", &CreateScreen<CKP4GuidanceListField>, kGuidanceStyle, 0),
    RegisterScreen(CKP4GuidanceListBoundary::kScreenId, L"Polygons", &CreateScreen<CKP4GuidanceListBoundary>, kGuidanceStyle, 0),
    RegisterScreen(CKP4GuidanceOpenField::kScreenId, L"Open Field", &CreateScreen<CKP4GuidanceOpenField>, kGuidanceStyle, 0),
    RegisterScreen(CKP4GuidanceSaveField::kScreenId, L"Save Field as", &CreateScreen<CKP4GuidanceSaveField>, kGuidanceStyle,
                   0),
    // The first look is the top view.
    ShootStates::Register(113, "driver", [](CKP4BaseScreen& s) { ShowView(s, 1); }),
    ShootStates::Register(113, "chase", [](CKP4BaseScreen& s) { ShowView(s, 2); }),
    ShootStates::Register(113, "strayed",
                          [](CKP4BaseScreen& s) {
                            ShowView(s, 0);
                            auto& state = Guidance::GuidanceSession::Instance().Engine().State();
                            state.strayed = true;
                          }),
    ShootStates::RegisterArrange(120,
                                 [] {
                                   namespace fs = std::filesystem;
                                   std::error_code ignored;
                                   for (const char* name : {"North", "South"}) {
                                     const fs::path field = fs::path(GuidanceCommands::GuidanceFolder()) / name;
                                     if (fs::create_directories(field, ignored)) SampleFields().push_back(field);
                                   }
                                 }),
    ShootStates::RegisterLeave(120,
                               [] {
                                 std::error_code ignored;
                                 for (const auto& field : SampleFields()) std::filesystem::remove_all(field, ignored);
                                 SampleFields().clear();
                               }),
    // "Save Field as" opens on the name its opener, the control panel's save tile, copies from
    // the open field; never on one an earlier screen left.
    ShootStates::RegisterOpen(CKP4GuidanceSaveField::kScreenId,
                              [] {
                                GuidanceCommands::MakeSaveFieldAsCommand();
                                if (CKP4ScreenManager* manager = CKP4ScreenManager::Instance())
                                  manager->SwitchToScreen(CKP4GuidanceSaveField::kScreenId, nullptr, 0);
                              }),
    ShootStates::Register(114, "black", [](CKP4BaseScreen& s) {
      dynamic_cast<CKP4GuidanceColorScreen&>(s).SetColour({0, 0, 0});
    }),
    // Two polygons in place of the map read, which the gallery's empty map would leave blank.
    ShootStates::Register(119, "polygons",
                          [](CKP4BaseScreen& s) {
                            auto& screen = dynamic_cast<CKP4GuidanceListBoundary&>(s);
                            screen.CancelWaitOperation();
                            screen.SetPolygons({{L"North field", {}}, {L"River meadow", {}}});
                          }),
    // Drawn once the board's first position has reached the view (it comes once an epoch), as a
    // driver sees it a moment after opening; a board that sends none leaves "Pos: N/A".
    ShootStates::RegisterReady(113,
                               [](CKP4BaseScreen& s) {
                                 auto* action = dynamic_cast<CKP4GuidanceActionScreen*>(&s);
                                 return action == nullptr || action->GetFieldControl().PositionText() != "Pos: N/A";
                               }),
    ShootStates::Register(113, "loading",
                          [](CKP4BaseScreen& s) {
                            ShowView(s, 0);
                            Action(s).GetFieldControl().HoldLoading(100);
                          }),
};

}  // namespace
