// The hydro guidance screens built here under their ids (style 8, flag 0), and the gallery's
// states of them (the chase view has none: the view switch never reaches it). The task-editing screens register their own ids beside their classes.

#include "Commands/HydroCommands/CommandEnvironment.h"
#include "Commands/HydroCommands/TaskCommands.h"
#include "Core/Settings/SettingAccessors.h"
#include "Guidance/Hydro/FixRecords.h"
#include "ScreenFramework/Manager/CKP4ScreenManager.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenManagerSettings.h"
#include "ScreenFramework/Shoot/ShootStates.h"
#include "Screens/HydroGuidanceScreens/CKP4HGActionScreen.h"
#include "Screens/HydroGuidanceScreens/CKP4HGColorSettings1Screen.h"
#include "Screens/HydroGuidanceScreens/CKP4HGFieldControl.h"
#include "Screens/HydroGuidanceScreens/HydroSession.h"
#include "Screens/HydroGuidanceScreens/HydroSettingsScreens.h"
#include "Screens/HydroGuidanceScreens/HydroShowcase.h"
#include "Screens/HydroGuidanceScreens/HydroTaskScreens.h"

namespace {

constexpr int kStyle = 8;

// The action type the gallery found before the action screen's first picture.
std::wstring& ActionTypeBefore() {
  static std::wstring type;
  return type;
}

CKP4HGFieldControl& Field(CKP4BaseScreen& screen) {
  return dynamic_cast<CKP4HGActionScreen&>(screen).GetFieldControl();
}

// Each state starts from the sample task, the vessel under way, in a UTM system.
void ShowSample(CKP4BaseScreen& screen, bool northUp, bool upright = false, int viewMode = CKP4HGFieldControl::kTopView) {
  auto& session = HydroGuidanceScreens::HydroSession::Instance();
  session.surveySystemName = [] { return std::wstring(L"WGS 84 / UTM zone 33N"); };
  session.CheckSystemName();
  HydroGuidanceScreens::FillShowcaseTask(session.State());
  session.State().settings.orientationType = northUp;
  session.State().settings.horVer = upright;
  Field(screen).SetViewMode(viewMode);
  // A still zoom, so the states show the same stretch of water.
  session.State().autoScale = false;
  session.State().layoutChanged = true;
  Field(screen).ResetZoom();
  Field(screen).UpdateLayout();
  Field(screen).UpdateScaleBarFully();
  screen.InvalidateArea();
}

[[maybe_unused]] const bool registered[] = {
    RegisterScreen(CKP4HGActionScreen::kScreenId, L"Hydro Guidance", &CreateScreen<CKP4HGActionScreen>, kStyle, 0),
    RegisterScreen(CKP4HGColorSettings1Screen::kScreenId, L"Color Settings", &CreateScreen<CKP4HGColorSettings1Screen>,
                   kStyle, 0),
    RegisterScreen(CKP4HGDebugScreen::kScreenId, L"Debug Settings", &CreateScreen<CKP4HGDebugScreen>, kStyle, 0),
    RegisterScreen(CKP4HGListFilesToSavePath::kScreenId, L"Select Shape File to save Path",
                   &CreateScreen<CKP4HGListFilesToSavePath>, kStyle, 0),
    RegisterScreen(CKP4HGListTaskDirsToLoad::kScreenId, L"Select Task to Load", &CreateScreen<CKP4HGListTaskDirsToLoad>,
                   kStyle, 0),
    RegisterScreen(CKP4HGListTaskDirsToSave::kScreenId, L"Select Task to Save", &CreateScreen<CKP4HGListTaskDirsToSave>,
                   kStyle, 0),
    RegisterScreen(CKP4HGSaveNewPathScreen::kScreenId, L"Save Path as New", &CreateScreen<CKP4HGSaveNewPathScreen>, kStyle,
                   0),
    RegisterScreen(CKP4HGSaveNewTaskScreen::kScreenId, L"Save Task as New", &CreateScreen<CKP4HGSaveNewTaskScreen>, kStyle,
                   0),
    RegisterScreen(CKP4HGSettingsBehaviorScreen::kScreenId, L"Guidance Behavior Settings",
                   &CreateScreen<CKP4HGSettingsBehaviorScreen>, kStyle, 0),
    RegisterScreen(CKP4HGSettingsBoatSetupScreen::kScreenId, L"Vessel setup", &CreateScreen<CKP4HGSettingsBoatSetupScreen>,
                   kStyle, 0),
    RegisterScreen(CKP4HGSettingsDataQualityScreen::kScreenId, L"Guidance Data Qual Settings",
                   &CreateScreen<CKP4HGSettingsDataQualityScreen>, kStyle, 0),
    RegisterScreen(CKP4HGSettingsHeadingScreen::kScreenId, L"Guidance Heading Settings",
                   &CreateScreen<CKP4HGSettingsHeadingScreen>, kStyle, 0),
    RegisterScreen(CKP4HGSettingsInterfaceScreen::kScreenId, L"Guidance Interface Settings",
                   &CreateScreen<CKP4HGSettingsInterfaceScreen>, kStyle, 0),
    RegisterScreen(CKP4HGSettingsScreen::kScreenId, L"Guidance Settings", &CreateScreen<CKP4HGSettingsScreen>, kStyle, 0),
    RegisterScreen(CKP4HGTaskOptionsScreen::kScreenId, L"Task Options", &CreateScreen<CKP4HGTaskOptionsScreen>, kStyle, 0),

    // The action screen shows only while the action type is "Guidance". The type it found comes
    // back after its last picture: the screens after it (the status bar's action screen 248, the
    // action screen itself in falling order) would otherwise show the guidance's.
    ShootStates::RegisterArrange(CKP4HGActionScreen::kScreenId,
                                 [] {
                                   // Each state arranges again: the type before the first one is the one to give back.
                                   const std::wstring type = Settings::GetValueTextById(ScreenManagerSettings::kActionType);
                                   if (type != L"Guidance") ActionTypeBefore() = type;
                                   Settings::SetValue<std::wstring>(ScreenManagerSettings::kActionType, L"Guidance", 1);
                                 }),
    ShootStates::RegisterLeave(CKP4HGActionScreen::kScreenId,
                               [] {
                                 Settings::SetValue<std::wstring>(ScreenManagerSettings::kActionType, ActionTypeBefore(), 1);
                               }),
    // Each state starts from a reset, which forgets the board's last fix: drawn once the board's
    // next position has come (once an epoch on the gallery's board), as a user sees the view a
    // moment later; a board that sends none leaves "Solution: N/A". The status text blinks with
    // the frames drawn, so it is drawn at the start of a group that shows it: the gallery's map is
    // in WGS 84 (geographic), for which the first look warns of the non-UTM system.
    ShootStates::RegisterReady(CKP4HGActionScreen::kScreenId,
                               [](CKP4BaseScreen& s) {
                                 return HydroGuidance::FixRecords::Instance().Copy().receiver.pgSolutionType != 0 &&
                                        Field(s).NextFrameStartsStatusText();
                               }),
    ShootStates::Register(CKP4HGActionScreen::kScreenId, "north-up", [](CKP4BaseScreen& s) { ShowSample(s, true); }),
    ShootStates::Register(CKP4HGActionScreen::kScreenId, "heading-up", [](CKP4BaseScreen& s) { ShowSample(s, false); }),
    ShootStates::Register(CKP4HGActionScreen::kScreenId, "measure",
                          [](CKP4BaseScreen& s) {
                            ShowSample(s, true);
                            HydroGuidanceScreens::MeasureAcross(Field(s));
                          }),
    ShootStates::Register(CKP4HGActionScreen::kScreenId, "non-utm",
                          [](CKP4BaseScreen& s) {
                            ShowSample(s, true);
                            auto& session = HydroGuidanceScreens::HydroSession::Instance();
                            session.surveySystemName = [] { return std::wstring(L"ETRS89 / LAEA Europe"); };
                            session.CheckSystemName();
                            session.State().statusTextTime = 1;
                          }),
    // The layout for a device held upright: the picture and its texts turned by a quarter.
    ShootStates::Register(CKP4HGActionScreen::kScreenId, "upright",
                          [](CKP4BaseScreen& s) {
                            ShowSample(s, true, true);
                            HydroGuidanceScreens::HydroSession::Instance().State().nextTapMode = 2;
                          }),
    ShootStates::Register(CKP4HGActionScreen::kScreenId, "upright-heading-up",
                          [](CKP4BaseScreen& s) { ShowSample(s, false, true); }),
    ShootStates::Register(CKP4HGActionScreen::kScreenId, "driver",
                          [](CKP4BaseScreen& s) { ShowSample(s, false, false, CKP4HGFieldControl::kDriverView); }),
    ShootStates::Register(CKP4HGActionScreen::kScreenId, "upright-driver",
                          [](CKP4BaseScreen& s) { ShowSample(s, false, true, CKP4HGFieldControl::kDriverView); }),
    ShootStates::Register(CKP4HGSettingsScreen::kScreenId, "test-mode",
                          [](CKP4BaseScreen& s) { dynamic_cast<CKP4HGSettingsScreen&>(s).ShowDebugButton(true); }),
    // The lists' folders are made for their pictures and go again after them: the tractor
    // guidance keeps its fields in the same "Guidance" folder.
    ShootStates::RegisterArrange(CKP4HGListTaskDirsToLoad::kScreenId, [] { HydroGuidanceScreens::MakeShowcaseFolders(); }),
    ShootStates::RegisterLeave(CKP4HGListTaskDirsToLoad::kScreenId, [] { HydroGuidanceScreens::RemoveShowcaseFolders(); }),
    ShootStates::RegisterArrange(CKP4HGListTaskDirsToSave::kScreenId, [] { HydroGuidanceScreens::MakeShowcaseFolders(); }),
    ShootStates::RegisterLeave(CKP4HGListTaskDirsToSave::kScreenId, [] { HydroGuidanceScreens::RemoveShowcaseFolders(); }),
    ShootStates::RegisterLeave(CKP4HGListFilesToSavePath::kScreenId, [] { HydroGuidanceScreens::RemoveShowcaseFolders(); }),
    // The two name forms open on the name their opener writes: the task's from the save list's
    // "New", the path's from the path file list, whose construction writes it.
    ShootStates::RegisterArrange(CKP4HGSaveNewTaskScreen::kScreenId,
                                 [] { CGUICommandPtr(new HydroGuidanceCommands::RunSaveNewTaskScreenCommand)->Do(); }),
    ShootStates::RegisterOpen(CKP4HGSaveNewPathScreen::kScreenId,
                              [] {
                                if (CKP4ScreenManager* manager = CKP4ScreenManager::Instance()) {
                                  manager->SwitchToScreen(CKP4HGListFilesToSavePath::kScreenId, nullptr, 0);
                                  manager->SwitchToScreen(CKP4HGSaveNewPathScreen::kScreenId, nullptr, 0);
                                }
                              }),
    ShootStates::RegisterArrange(CKP4HGListFilesToSavePath::kScreenId,
                                 [] {
                                   HydroGuidanceScreens::MakeShowcaseFolders();
                                   HydroGuidanceCommands::WriteSetting(HydroGuidanceCommands::kCurrentFolder,
                                                                       HydroGuidanceCommands::DataFolder() + L"\\Guidance");
                                 }),
};

}  // namespace
