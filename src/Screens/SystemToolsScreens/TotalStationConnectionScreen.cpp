/*
 * Builds the connection page over the model and keeps its buttons in step with it. The constructor
 * first gives the model its notice and layer settings, then lays out the controls row by row, and
 * runs both update methods once the pointers they use are set. UpdateConnectionState greys what
 * depends on the link and runs again through the subscription to the claim. UpdateControls follows
 * reception and the point count, on Refresh and after Save or Clear. The screen stores no
 * reception state, so one built during a run shows that run.
 */
#include "Screens/SystemToolsScreens/TotalStationConnectionScreen.h"

#include <string>

#include "Commands/CommandWithHandler.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Choices/AdvancedChoices.h"
#include "Controls/Choices/CKP4RadioButtonControl.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Core/Settings/CustomSettings.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/Bases/ScreenTexts.h"
#include "Screens/SystemToolsScreens/InstrumentRefresh.h"
#include "Settings/Interfaces/ISettingObject.h"

namespace {

constexpr const wchar_t* kContext = L"TS Connection";

[[maybe_unused]] const bool registered =
    RegisterScreen(TotalStationConnectionScreen::kScreenId, kContext,
                   &CreateScreen<TotalStationConnectionScreen>, ScreenStyles::kSettings, 1);

// The handlers passed in here capture the screen, so a command made from one must not run after
// the screen is gone.
CGUICommandPtr Handler(std::function<void()> handler) {
  return CGUICommandPtr(new Commands::CommandWithHandler(std::move(handler)));
}

// A missing setting becomes an empty id, so the value buttons can be built without dereferencing
// null.
std::string IdOf(const Settings::SettingObjectPtr& setting) {
  return setting ? std::string(setting->GetId().Text()) : std::string();
}

}  // namespace

TotalStationConnectionScreen::TotalStationConnectionScreen(const ScreenCreateArgs& args) : BaseScreenWithModel(args) {
  using SCREEN_MODEL::BluetoothLinkArbiter;
  using SCREEN_MODEL::TotalStationConnectionModel;
  TotalStationConnectionModel& model = GetModel();
  // A notice an earlier screen set stays (it refreshes whichever screen of this id is current);
  // one cleared meanwhile (the screenshot walk clears it) is set again.
  if (!model.HasNotify()) model.SetNotify(SystemToolsScreens::MakeInstrumentRefresh(kScreenId));
  // The layer choices follow the current map on every visit.
  const Settings::SettingObjectPtr sendLayer =
      GetOrCreateMapLayerIndexObject(TotalStationConnectionModel::kSendLayerSettingName, L"");
  const Settings::SettingObjectPtr receiveLayer = GetOrCreateMapLayerIndexObject(TotalStationConnectionModel::kReceiveLayerSettingName, L"");
  // The model gets the same setting objects whose ids the two value buttons below use, so both
  // sides refer to one layer choice.
  model.SetSendLayerSetting(sendLayer);
  model.SetReceiveLayerSetting(receiveLayer);

  GridLayout& grid = builder->GetGrid();
  const auto text = [](const wchar_t* caption) { return ScreenBases::Text(caption, kContext); };
  auto& claim = model.TotalStationConnectType();
  // Half width stays in force for the following rows; the wide label and the Save and Clear pair
  // push their own width and pop it again.
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  builder->BeginRadioGroup();
  // Both radio buttons take their ids from the same claim and differ in the choice value, which
  // makes them alternatives of one setting.
  bluetooth_ = builder->AddAdvancedRadioSwitchButton(text(L"Bluetooth"), builder->GetRadioGroup(),
                                                     SCREEN_MODEL::TotalStationConnectionModel::GetTypeSettingId(claim, BluetoothLinkArbiter::kBluetoothChoice),
                                                     kBluetoothScreenId);
  builder->AddRadioButton(text(L"Disconnect"), SCREEN_MODEL::TotalStationConnectionModel::GetTypeSettingId(claim, BluetoothLinkArbiter::kNoneChoice));
  grid.SetRowGapSmall();
  grid.NextRow();

  const StylesGen::ILabel centred = builder->GetControlTemplates().GetLabelValue_Center();
  builder->PushColumnWidth(layout.GetButtonWidthWhole());
  builder->AddLabelSized(text(L"External device: Nikon;  data format: XYZ"), &centred.Storage(), false);
  builder->PopColumnWidth();
  grid.SetRowGapSmall();
  grid.NextRow();

  builder->AddValueButtonWithTemplate(text(L"Send from layer"), IdOf(sendLayer), 0, nullptr);
  builder->AddValueButtonWithTemplate(text(L"Receive to layer"), IdOf(receiveLayer), 0, nullptr);
  grid.NextRow();

  send_ = builder->AddCommandButton(text(L"Send data"), Handler([this] { GetModel().SendData(); }));
  // Starts with no caption and no command. The first UpdateControls finds the empty caption
  // different from the wanted one and fills in both.
  receive_ = builder->AddMenuButton(Localization::TranslatedText(eC_String()), 0);
  grid.SetRowGapSmall();
  grid.NextRow();

  builder->PushRowHeight(layout.GetLabelHeight());
  grid.AddSpacer(layout.GetButtonWidthHalf(), 0.0f);
  count_ = builder->AddLabelSized(Localization::TranslatedText(eC_String()), &centred.Storage(), false);
  builder->PopRowHeight();
  grid.SetRowGapSmall();
  grid.NextRow();

  // A half-width spacer followed by two quarter-width buttons puts Save and Clear side by side in
  // the right half, below the count.
  grid.AddSpacer(layout.GetButtonWidthHalf(), 0.0f);
  builder->PushColumnWidth(layout.GetButtonWidthQuarter());
  // The count and the greying are brought up to date right after the action, without waiting for a
  // notice from the model.
  save_ = builder->AddCommandButton(text(L"Save"), Handler([this] {
                                      GetModel().SaveReceivedPoints();
                                      UpdateControls();
                                    }));
  clear_ = builder->AddCommandButton(text(L"Clear"), Handler([this] {
                                       GetModel().ClearReceivedData();
                                       UpdateControls();
                                     }));
  builder->PopColumnWidth();
  // The link is judged as the screen is built and again on each change of its settings.
  UpdateConnectionState();
  UpdateControls();
  grid.Arrange();
  // The callback ignores the new value and asks the model again. The second argument is the key
  // under which the destructor unsubscribes.
  claim.Subscribe([this](int) { UpdateConnectionState(); }, this);
}

// The claim belongs to the model, which outlives the screen; a subscription left behind would call
// into a destroyed object.
TotalStationConnectionScreen::~TotalStationConnectionScreen() { GetModel().TotalStationConnectType().Unsubscribe(this); }

// Reception news arrives here. The link is not judged again, since that follows the claim's
// subscription.
void TotalStationConnectionScreen::Refresh() {
  UpdateControls();
  BaseScreenWithModel::Refresh();
}

void TotalStationConnectionScreen::UpdateConnectionState() {
  // Two separate questions: whether the link is free to be claimed decides the Bluetooth choice,
  // whether the instrument's link is ready decides sending and receiving.
  if (bluetooth_) bluetooth_->SetGrayedOut(!GetModel().IsBluetoothFreeForTotalStation());
  const bool reachable = GetModel().IsTotalStationBluetoothReady();
  if (send_) send_->SetGrayedOut(!reachable);
  if (receive_) receive_->SetGrayedOut(!reachable);
}

void TotalStationConnectionScreen::UpdateControls() {
  SCREEN_MODEL::TotalStationConnectionModel& model = GetModel();
  const eC_String receiveText = ScreenBases::Text(L"Receive data", kContext).Text;
  const eC_String stopText = ScreenBases::Text(L"Stop data receiving", kContext).Text;
  // Each value is read once, so caption, greying and count agree within one pass even if the
  // worker moves on meanwhile.
  const bool receiving = model.IsReceiving();
  const std::size_t points = model.GetReceivedPointCount();
  if (receive_) {
    const eC_String& wanted = receiving ? stopText : receiveText;
    // The caption doubles as the record of which command is installed, so the two must change
    // together. When a run begins, the wanted text becomes the stop text, differs from the
    // caption, and StopReceiving is installed; further refreshes during the run leave the button
    // alone.
    if (!(receive_->GetCaption() == wanted)) {
      receive_->SetCaption(wanted);
      // The caption follows the run's own notice, once the worker has begun or ended.
      receive_->SetCommand(receiving ? Handler([this] { GetModel().StopReceiving(); })
                                     : Handler([this] { GetModel().StartReceiving(); }));
    }
  }
  // Nothing to save or clear while the points still come in.
  const bool idleWithPoints = !receiving && points > 0;
  // With 12 points, both buttons are grey during a run and usable once it ends; with 0 points they
  // stay grey either way.
  if (save_) save_->SetGrayedOut(!idleWithPoints);
  if (clear_) clear_->SetGrayedOut(!idleWithPoints);
  if (count_)
    count_->SetTextIfChanged(ScreenBases::Text(L"Received points number:", kContext).Text +
                             eC_String(std::to_string(points).c_str()));
  InvalidateArea();
}
