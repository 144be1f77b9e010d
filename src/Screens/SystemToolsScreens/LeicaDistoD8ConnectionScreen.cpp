#include "Screens/SystemToolsScreens/LeicaDistoD8ConnectionScreen.h"

#include <cstdio>

#include "Commands/CommandWithHandler.h"
#include "Controls/Choices/AdvancedChoices.h"
#include "Controls/Choices/CKP4RadioButtonControl.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Core/Settings/CustomSettings.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenModel/Instruments/TotalStationConnectionModel.h"
#include "Screens/Bases/ScreenTexts.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "ScreenFramework/Manager/CKP4ScreenManager.h"

namespace {

constexpr const wchar_t* kContext = L"DIsto D8 Connection";

[[maybe_unused]] const bool registered =
    RegisterScreen(LeicaDistoD8ConnectionScreen::kScreenId, kContext,
                   &CreateScreen<LeicaDistoD8ConnectionScreen>, ScreenStyles::kSettings, 1);

}  // namespace

LeicaDistoD8ConnectionScreen::LeicaDistoD8ConnectionScreen(const ScreenCreateArgs& args) : BaseScreenWithModel(args) {
  using SCREEN_MODEL::BluetoothLinkArbiter;
  SCREEN_MODEL::LeicaDistoD8ConnectionModel& model = GetModel();
  readingsBefore_ = model.GetReadingCount();
  lapsesBefore_ = model.GetLapsedRequestCount();
  // A notification an earlier screen set stays: it refreshes whichever meter screen is current.
  if (!model.HasNotify()) model.SetNotify(&LeicaDistoD8ConnectionScreen::PostRefresh);
  // The layer choices follow the current map on every visit.
  model.SetSendLayerSetting(
      GetOrCreateMapLayerIndexObject(SCREEN_MODEL::LeicaDistoD8ConnectionModel::kSendLayerSettingName, L""));
  model.SetReceiveLayerSetting(
      GetOrCreateMapLayerIndexObject(SCREEN_MODEL::LeicaDistoD8ConnectionModel::kReceiveLayerSettingName, L""));
  auto& claim = model.TotalStationConnectType();
  GridLayout& grid = builder->GetGrid();
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  builder->BeginRadioGroup();
  bluetooth_ = builder->AddAdvancedRadioSwitchButton(
      ScreenBases::Text(L"Bluetooth", kContext), builder->GetRadioGroup(),
      SCREEN_MODEL::TotalStationConnectionModel::GetTypeSettingId(claim, BluetoothLinkArbiter::kBluetoothChoice), kBluetoothScreenId);
  if (bluetooth_) bluetooth_->SetGrayedOut(!model.IsBluetoothFreeForTotalStation());
  builder->AddRadioButton(ScreenBases::Text(L"Disconnect", kContext),
                          SCREEN_MODEL::TotalStationConnectionModel::GetTypeSettingId(claim, BluetoothLinkArbiter::kNoneChoice));
  grid.NextRow();
  grid.SetRowGapSmall();
  builder->PushColumnWidth(layout.GetButtonWidthWhole());
  builder->AddLabel(ScreenBases::Text(L"External device: Leica Disto D8", kContext));
  grid.NextRow();
  getDistance_ = builder->AddCommandButton(
      ScreenBases::Text(L"Get Distance", kContext),
      CGUICommandPtr(new Commands::CommandWithHandler([this] { OnGetDistance(); })));
  grid.NextRow();
  builder->PushRowHeight(layout.GetLabelHeight());
  // Empty until a reading arrives.
  // Named, so that a remote walk reads the reading it shows.
  auto* distance = builder->CreateControl<CKP4LabelControl>(0, nullptr);
  distance->SetAutoTestId("DistanceLabel");
  builder->AddToGrid(distance);
  distance_ = distance;
  builder->PopRowHeight();
  builder->PopColumnWidth();
  grid.Arrange();

  UpdateGetDistanceState();
  claim.Subscribe([this](int) { UpdateGetDistanceState(); }, this);
  // Also while the run of a screen left a moment ago has not ended: the model keeps that run.
  model.StartReceiving();
}

void LeicaDistoD8ConnectionScreen::RefreshCommand::Do() {
  CKP4ScreenManager* manager = CKP4ScreenManager::Instance();
  CKP4BaseScreen* screen = manager ? manager->GetCurrentScreen() : nullptr;
  if (screen && screen->GetScreenId() == kScreenId) screen->Refresh();
}

void LeicaDistoD8ConnectionScreen::PostRefresh() {
  CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(new RefreshCommand()));
}

LeicaDistoD8ConnectionScreen::~LeicaDistoD8ConnectionScreen() {
  GetModel().StopReceiving();
  GetModel().TotalStationConnectType().Unsubscribe(this);
}

void LeicaDistoD8ConnectionScreen::UpdateGetDistanceState() {
  if (getDistance_) getDistance_->SetGrayedOut(!GetModel().IsTotalStationBluetoothReady());
}

void LeicaDistoD8ConnectionScreen::OnGetDistance() {
  // Waits for the meter's reply (at most its time-out): the screen answers nothing meanwhile.
  GetModel().ReadDistance();
  UpdateDistanceText();
}

void LeicaDistoD8ConnectionScreen::Refresh() {
  // The worker also calls for a refresh as it starts and on bytes that hold no reading yet.
  if (GetModel().GetReadingCount() == readingsBefore_ && GetModel().GetLapsedRequestCount() == lapsesBefore_) return;
  UpdateDistanceText();
}

void LeicaDistoD8ConnectionScreen::UpdateDistanceText() {
  if (!distance_) return;
  char number[32];
  std::snprintf(number, sizeof number, "%.17g", GetModel().GetDistance());
  const eC_String text = ScreenBases::Text(L"Distance: ", kContext).Text + eC_String(number) +
                         ScreenBases::Text(L" mm", kContext).Text;
  distance_->SetTextIfChanged(text);
  InvalidateArea();
}
