/*
 * Builds the Home screen from the table of tiles and keeps its clock line and Support tile
 * current. The constructor lays out the grid and remembers the Support tile; initialising then
 * prepares the points list's selection request. Activation starts a timer whose callback refreshes
 * the date and the alert, and deactivation or destruction stops it. The screen registers itself
 * with the factory during static initialisation.
 */
#include "Screens/HomeScreens/CKP4HomeScreen.h"

#include <boost/bind/bind.hpp>

#include "Commands/MapCommands/AddPointCommands.h"
#include "Commands/SwitchToScreen.h"
#include "Controls/Buttons/CKP4HomeScreenButton.h"
#include "Core/Time/DateTimeTexts.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "Enumerations/StyleEnumerations.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "Localization/ContextTexts.h"
#include "Localization/Translate.h"
#include "ScreenFramework/Manager/IStatusBarScreens.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "ScreenFramework/Shoot/ShootStates.h"
#include "ScreenFramework/Tasks/StartupSignal.h"
#include "ScreenModel/Core/ModelAccess.h"
#include "ScreenModel/Core/ModelStorageSlot.h"
#include "ScreenModel/Map/KP4AllPointsScreenModel.h"
#include "ScreenModel/Map/MapModel.h"
#include "Screens/HomeScreens/CSwitchToVoiceRecordCommand.h"
#include "Screens/HomeScreens/HomeTiles.h"

namespace {

constexpr int kMapScreenId = 203;

const Localization::ContextTexts HomeText(L"Home");

// The two tiles with a command of their own; the others switch to their target.
CGUICommandPtr TileCommand(const HomeScreens::HomeTile& tile) {
  switch (tile.kind) {
    case HomeScreens::TileKind::PointsList:
      return CGUICommandPtr(new Commands::SwitchToPointsListCommand(Commands::DelegatedCommand::Delegate()));
    case HomeScreens::TileKind::VoiceRecord:
      return CGUICommandPtr(new CSwitchToVoiceRecordCommand());
    case HomeScreens::TileKind::Switch:
      break;
  }
  // An empty command tells the constructor to build an ordinary button that switches to the tile's
  // target.
  return CGUICommandPtr();
}

int ReadSystemValue(int id) {
  WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance();
  // Without a device manager every value reads as 0, so the Support tile simply shows no alert.
  return devices ? devices->GetSystemState().GetValue(id) : 0;
}

const bool registered =
    RegisterScreen(CKP4HomeScreen::kScreenId, L"Home", &CreateScreen<CKP4HomeScreen>, CKP4HomeScreen::kStyleNumber, 0);

// The gallery's look at Home with the Support tile calling for attention (its first look has
// nothing waiting).
const bool supportAlertState = ShootStates::Register(CKP4HomeScreen::kScreenId, "support-alert", [](CKP4BaseScreen& screen) {
  // The cast is to a reference, so a screen of another type would throw std::bad_cast instead of
  // being ignored.
  dynamic_cast<CKP4HomeScreen&>(screen).ShowSupportAlert(true);
});

}  // namespace

CKP4HomeScreen::CKP4HomeScreen(const ScreenCreateArgs& args) : BaseIconsScreen(args) {
  cacheable = true;
  BuildBottomLine();

  GridLayout& grid = builder->GetGrid();
  // One column width and one row height are given for all tiles.
  builder->PushColumnWidth(layout.GetHomeButtonWidth());
  builder->PushRowHeight(layout.GetHomeButtonHeight());
  grid.defaultAlignment = 3;
  grid.UseNormalGap();
  const auto& table = HomeScreens::GetHomeTiles();
  for (std::size_t i = 0; i < table.size(); ++i) {
    const HomeScreens::HomeTile& tile = table[i];
    // A new row starts before every tile whose index is a multiple of the row length. Index 0 is
    // left out, or the grid would begin with an empty row; with four per row, tiles 4 and 8 would
    // start rows.
    if (i != 0 && i % HomeScreens::kTilesPerRow == 0) grid.NextRow();
    // A tile with its own command takes no click behaviour: it opens at the first touch even in
    // the double-click mode.
    const CGUICommandPtr command = TileCommand(tile);
    CKP4HomeScreenButton* button =
        command
            ? builder->AddHomeScreenCommandButton(HomeText(tile.caption), ImageResource_t{tile.image},
                                                  command)
            : builder->AddHomeScreenButton(HomeText(tile.caption), ImageResource_t{tile.image}, tile.target);
    button->SetAutoTestId(eC_String(tile.caption).ToUtf8());
    tiles_.push_back(button);
    // The tile is recognised by its target, not its position, so the table can be reordered
    // freely.
    if (tile.target == HomeScreens::kSupportScreenId) supportTile_ = button;
  }
  grid.Arrange();

  // Every Home built tells the launcher the program is up; setting the event again is harmless.
  SignalStartupComplete();
  if (WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance()) devices->GetSystemState().uiStarted = true;
}

// The timer knows this object by pointer, so a callback left behind would run on a destroyed
// screen.
CKP4HomeScreen::~CKP4HomeScreen() { CGUITimer::Instance().RemoveAllAnimationCallbacks(this); }

void CKP4HomeScreen::BuildBottomLine() {
  bottomLine = BottomLineButtons();
  bottomLine.left.imageId = IMG_BOTTOMLINE_ICONS_TOPICONSLEFT;
  bottomLine.right.imageId = IMG_BOTTOMLINE_ICONS_TOPICONSRIGHT;
  const auto* bar = dynamic_cast<const IStatusBarScreens*>(GetStatusBar());
  const std::vector<int> screens = bar ? bar->GetButtonScreenIds() : std::vector<int>();
  // Without a status bar, or with no screens in it, both buttons keep their pictures but get no
  // target. With a single screen, front and back are the same and both buttons lead to it.
  if (screens.empty()) return;
  bottomLine.left.SetSwitchToScreen(screens.front(), 2);
  bottomLine.right.SetSwitchToScreen(screens.back(), 1);
}

void CKP4HomeScreen::DoInitialize(CKP4BaseScreenDtoPtr dto) {
  BaseIconsScreen::DoInitialize(dto);
  PreparePointListRequest();
  InvalidateArea();
}

// The request is set up in advance, so a point chosen in the list goes to the map model as its
// selected object. The callback keeps a plain pointer to that model, which therefore has to
// outlive the request.
void CKP4HomeScreen::PreparePointListRequest() {
  ModelStorage* storage = GetModelStorage();
  if (!storage) return;
  auto* points = SCREEN_MODEL::GetScreenModel<SCREEN_MODEL::KP4AllPointsScreenModel>(*storage);
  auto* map = SCREEN_MODEL::GetScreenModel<SCREEN_MODEL::MapModel>(*storage);
  points->SetSelectionRequest(HomeText(L"All Points").Text.ToWide(), kMapScreenId, HomeText(L"To Map").Text.ToWide(),
                              boost::bind(&SCREEN_MODEL::MapModel::SetSelectedObjectId, map, boost::placeholders::_1),
                              true, true);
}

void CKP4HomeScreen::OnActivate() {
  BaseIconsScreen::OnActivate();
  // The check keeps a repeated activation from adding a second callback with the same period.
  if (!CGUITimer::Instance().HasAnimationCallback(this, kAnimationPeriodMs))
    CGUITimer::Instance().AddAnimationCallback(this, kAnimationPeriodMs);
  // Refreshes at once, otherwise the date and the alert would be missing or stale until the first
  // period has passed.
  DoAnimate(eC_Value(1.0f));
}

void CKP4HomeScreen::OnDeactivate() {
  CGUITimer::Instance().RemoveAllAnimationCallbacks(this);
  BaseIconsScreen::OnDeactivate();
}

void CKP4HomeScreen::DoAnimate(const eC_Value&) {
  ShowStatusMessage(eC_String(FormatCurrentDateTime()));
  // Either value is enough: no messages but 2 updates still gives the alert picture. It goes away
  // on the first tick that reads both as 0.
  ShowSupportAlert(ReadSystemValue(kNewHelpDeskMessagesValue) != 0 || ReadSystemValue(kAvailableUpdatesValue) != 0);
}

void CKP4HomeScreen::ShowSupportAlert(bool waiting) {
  // Stays null when no tile in the table leads to the Support screen.
  if (!supportTile_) return;
  supportTile_->SetImage(waiting ? IMG_HOMESCREEN_MAINICON19_MESSAGE : IMG_HOMESCREEN_MAINICON19);
  supportTile_->InvalidateArea();
}

// Both flags are set during static initialisation, so a call from another file's static
// initialiser may come too early and read false.
bool HomeScreenRegistered() { return registered && supportAlertState; }
