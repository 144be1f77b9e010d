/*
 * Lays out the connection controls in steps and ties the external block to the mode setting. The
 * steps share the builder's pushed sizes and its current radio group, so their order matters: the
 * mode row, BeginExternalBlock, AddMessage, the connection buttons, and FinishLayout last.
 * Controls added from AddMessage on are collected in external_. UpdateControls then shows or hides
 * them together, first from FinishLayout and later whenever the mode setting reports a change.
 */
#include "Screens/SystemToolsScreens/ExternalDeviceConnectionScreen.h"

#include <utility>

#include "Controls/Choices/AdvancedChoices.h"
#include "Controls/Choices/CKP4RadioButtonControl.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Core/Settings/SettingAccessors.h"
#include "Screens/Bases/ScreenTexts.h"
#include "Settings/Interfaces/ISettingObject.h"
#include "Utils/Text/TextConversion.h"

namespace {

constexpr int kCentred = 2;

}  // namespace

ExternalDeviceConnectionScreen::ExternalDeviceConnectionScreen(const ScreenCreateArgs& args, const wchar_t* context,
                                                               std::string modeSetting, std::wstring externalItem)
    : BaseScreenWithModel(args),
      context_(context),
      modeSetting_(std::move(modeSetting)),
      externalItem_(std::move(externalItem)) {
  // These sizes stay pushed after the constructor: the mode row uses both, and the connection
  // buttons get their height from here.
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  builder->PushRowHeight(layout.GetButtonHeight());
  builder->GetGrid().UseZeroGap();
}

ExternalDeviceConnectionScreen::~ExternalDeviceConnectionScreen() {
  // Ends the subscription made in AddModeRow, so that no change is reported to a destroyed screen.
  if (Settings::IObserverHandler* observers = Settings::GetObserverHandler()) observers->UnsubscribeAll(this);
}

void ExternalDeviceConnectionScreen::AddModeRow(const wchar_t* internalCaption, const wchar_t* internalItem,
                                                const wchar_t* externalCaption) {
  GridLayout& grid = builder->GetGrid();
  grid.NextRow();
  grid.SetRowAlignment(kCentred);
  builder->BeginRadioGroup();
  // A button's id is the setting's id, a slash and the item: "A/Mode" with the item "Internal"
  // becomes "A/Mode/Internal".
  builder->AddRadioButton(ScreenBases::Text(internalCaption, context_),
                          modeSetting_ + "/" + Util::WideToUtf8(internalItem));
  builder->AddRadioButton(ScreenBases::Text(externalCaption, context_),
                          modeSetting_ + "/" + Util::WideToUtf8(externalItem_));
  if (Settings::IObserverHandler* observers = Settings::GetObserverHandler()) observers->Subscribe(modeSetting_, this);
}

void ExternalDeviceConnectionScreen::BeginExternalBlock() {
  GridLayout& grid = builder->GetGrid();
  // The mode row has to be arranged before the grid is cleared and its area moved, or it would
  // lose its place to the external block's margins.
  grid.Arrange();
  grid.Clear();
  // The mode row's height, also where there is no mode row, so both layouts line up.
  grid.area.y1 += layout.GetButtonHeight();
  grid.area.x1 = 3 * layout.GetLeftBound();
  grid.UseSmallGap();
  grid.defaultAlignment = kCentred;
  grid.SetRowGap(0.0f);
}

void ExternalDeviceConnectionScreen::AddMessage(const wchar_t* message, float heightFactor) {
  // Six left bounds are twice the three at which BeginExternalBlock sets the left edge.
  builder->PushColumnWidth(layout.GetButtonWidthWhole() - 6 * layout.GetLeftBound());
  builder->PushRowHeight(heightFactor * layout.GetButtonHeight());
  const StylesGen::ILabel centred = builder->GetControlTemplates().GetDefault_Label_Center();
  message_ = builder->AddLabelSized(ScreenBases::Text(message, context_), &centred.Storage(), false);
  if (message_) message_->GetLabel()->SetMultiLine(true);
  SetMessageText(message);
  // The label may be null here; UpdateControls skips such entries.
  external_.push_back(message_);
  builder->PopRowHeight();
  builder->PopColumnWidth();
  // A new group keeps the connection buttons from sharing one with the mode row. The width pushed
  // next stays in force for those buttons until FinishLayout pops it.
  builder->BeginRadioGroup();
  builder->PushColumnWidth(1.2f * layout.GetButtonWidthHalf());
}

void ExternalDeviceConnectionScreen::SetMessageText(const wchar_t* message) {
  if (!message_) return;
  // The translation's hint is not shown under the message.
  message_->SetTextAndHint(*message ? ScreenBases::Text(message, context_).Text : eC_String(), eC_String());
  InvalidateArea();
}

CGUIObject* ExternalDeviceConnectionScreen::AddConnectionSwitch(const wchar_t* caption, const std::string& item,
                                                                int screenId) {
  builder->GetGrid().NextRow();
  CGUIObject* button = builder->AddAdvancedRadioSwitchButton(ScreenBases::Text(caption, context_),
                                                             builder->GetRadioGroup(), item, screenId);
  external_.push_back(button);
  return button;
}

CGUIObject* ExternalDeviceConnectionScreen::AddConnectionButton(const wchar_t* caption, const std::string& item) {
  builder->GetGrid().NextRow();
  CGUIObject* button = builder->AddRadioButton(ScreenBases::Text(caption, context_), item);
  external_.push_back(button);
  return button;
}

void ExternalDeviceConnectionScreen::FinishLayout() {
  // Pops the width left by AddMessage; without that call before it, the constructor's width would
  // go instead.
  builder->PopColumnWidth();
  builder->GetGrid().Arrange();
  // Runs once all controls are collected, so the block opens in the state the setting already has.
  UpdateControls();
}

void ExternalDeviceConnectionScreen::UpdateControls() {
  const bool external = Settings::IsValueTextById(modeSetting_, externalItem_);
  for (CGUIObject* control : external_) {
    if (!control) continue;
    control->SetInvisible(!external);
    control->SetGrayedOut(!external);
  }
  // This has to follow the loop, which has just cleared the grey from every external control and
  // would undo any greying done before it.
  if (external) {
    if (bluetooth_) bluetooth_->SetGrayedOut(!IsBluetoothFree());
    UpdateExtraControls();
  }
  InvalidateArea();
}

void ExternalDeviceConnectionScreen::OnChanged(Settings::ISettingObject* object) {
  // A report without an object or for another setting leaves the block as it is.
  if (!object || object->GetId().Text() != modeSetting_) return;
  UpdateControls();
}
