/*
 * Builds the battery page from top to bottom (headings, toggle buttons, history graph, check
 * boxes) and then keeps it current along two paths. A timer calls DoAnimate, which turns the
 * latest power record into button captions. New records reach the graph through a listener that
 * OnActivate connects and OnDeactivate drops. Button clicks and check boxes invalidate the graph
 * as well. Without a system state statistics_ stays null, no listener is connected and the
 * captions come from a default record.
 */
#include "Screens/StatusScreens/KP4PowerStatisticScreen.h"

#include <algorithm>

#include "Commands/CommandWithHandler.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Choices/CKP4CheckBoxControl.h"
#include "DeviceManager/SystemState.h"
#include "DeviceManager/WQPowerBoard.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "Localization/ContextTexts.h"
#include "Localization/Translate.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/StatusScreens/PowerStatButtonBinding.h"
#include "Screens/StatusScreens/PowerStatQuantities.h"
#include "Screens/StatusScreens/StatisticGraph.h"
#include "Screens/StatusScreens/StatusBarDevices.h"
#include "Utils/Logging/Log.h"

// Keeps the address of an entry in PowerStat::Quantities(), so that table has to outlive the
// screen.
struct KP4PowerStatisticScreen::QuantityToggle {
  const PowerStat::Quantity* quantity;
  PowerStatButton* button;
};

namespace {

const Localization::ContextTexts Text(L"Battery");

// DoAnimate writes this translated text and ShowsValue compares captions with it, so both must get
// it from here.
std::wstring MissingValueText() {
  return Localization::Translate(eC_String(L"?.?"), eC_String(L"No name group")).Text.ToWide();
}

const bool registered = RegisterScreen(KP4PowerStatisticScreen::kScreenId, L"Battery", &CreateScreen<KP4PowerStatisticScreen>, 5, 0);

}  // namespace

KP4PowerStatisticScreen::KP4PowerStatisticScreen(const ScreenCreateArgs& args) : CKP4StatusBarScreen(args) {
  Util::LogWithTime("KP4PowerStatisticScreen", 0);
  bottomLine.SetFirstOption(true);
  bottomLine.SetSecondOption(false);
  if (SystemState* state = GetStatusBarDevices().GetSystemState()) statistics_ = &state->GetPowerHistory();

  GridLayout& grid = builder->GetGrid();
  grid.area.y1 -= 7;
  grid.UseZeroGap();
  builder->PushColumnWidth(108);
  builder->PushRowHeight(33);
  const StylesGen::ILabel label = controlTemplates.GetLabel();
  // The last heading ("Pwr,W") and the last button below it ran 12 px off the screen at 108 wide
  // after the six pairs and their gaps: both take what the row has left where that is less.
  float headingStart = grid.area.x1;
  // Only a quantity that carries a group text starts a heading; the others share the one before.
  // headingStart follows the left edge of the next heading, which gives the last one its remaining
  // width.
  for (const PowerStat::Quantity& quantity : PowerStat::Quantities()) {
    if (!quantity.group) continue;
    const bool last = quantity.index == 12;
    if (last) builder->PushColumnWidth(std::min(108.0f, grid.area.x2 - headingStart));
    builder->AddLabelSized(Text(quantity.group), &label.Storage(), false);
    if (last) builder->PopColumnWidth();
    headingStart += 108 + layout.GetHorizontalGap();
  }
  grid.NextRow();
  grid.SetRowGapSmall();
  // Buttons of a pair touch each other; the space between pairs comes from the spacer added in the
  // loop.
  grid.SetRowHorizontalGap(0);

  builder->PushColumnWidth(54);
  int inPair = 0;
  float right = grid.area.x1;  // where the next button starts
  // A group text after two buttons closes the pair: a gap is added and inPair restarts at 0, so
  // the first button gets no leading gap. Each pair advances by 54 + 54 plus the gap, the same 108
  // plus gap as a heading, which keeps the buttons under their headings.
  for (const PowerStat::Quantity& quantity : PowerStat::Quantities()) {
    if (quantity.group && inPair == 2) {
      grid.AddSpacer(layout.GetHorizontalGap(), 0);
      right += layout.GetHorizontalGap();
      inPair = 0;
    }
    const bool single = quantity.index == 12;
    // Six pairs and their gaps leave the last button 88 px of the row (see the headings above).
    if (single) builder->PushColumnWidth(std::min(108.0f, grid.area.x2 - right));
    right += single ? 0 : 54;
    auto* button = builder->CreateControl<PowerStatButton>(0, &controlTemplates.GetButtonWithCenteredLabel().Storage());
    button->SetTextAndHint(eC_String(L"--"), Text(quantity.name).Text);
    button->SetAutoTestId(eC_String(quantity.name).ToUtf8());
    // The click has toggled the state (and the binding written it) when the command redraws.
    button->SetCommand(CGUICommandPtr(new Commands::CommandWithHandler([this] {
      // The graph is created after the buttons, so graph_ is still null while this row is being
      // built.
      if (graph_) graph_->InvalidateArea();
    })));
    grid.AddCell(button);
    if (KP4Binder* binder = builder->GetBinder() ? builder->GetBinder() : GetBinder())
      binder->Bind(button, quantity.setting);
    toggles_.push_back({&quantity, button});
    // At rest the button wears its curve's colour, the graph's legend, until its state changes.
    button->SetNormalBackgroundColor(PowerStat::ColourOf(quantity.index));
    ++inPair;
  }
  grid.NextRow();
  grid.SetRowGapSmall();
  graph_ = new PowerStat::StatisticGraph(this, PowerStat::StatisticGraph::kWidth, PowerStat::StatisticGraph::kHeight);
  *shownGraph_ = graph_;
  graph_->SetSource(statistics_);
  grid.AddCell(graph_);
  grid.NextRow();
  grid.SetRowAlignment(2);
  builder->PushRowHeight(0.7f * layout.GetButtonHeight());
  builder->PushColumnWidth(layout.GetButtonWidthOneSixth());
  for (int kind = 0; kind < 4; ++kind) {
    kinds_[kind] = builder->AddBoundCheckBox(Text(PowerStat::kKindNames[kind]), PowerStat::kKindSettings[kind]);
    // Attaching makes a change of the check box arrive in Update.
    if (kinds_[kind]) kinds_[kind]->Attach(this);
  }
  Util::LogWithTime("KP4PowerStatisticScreen: before DoLayout", 0);
  grid.Arrange();
  CGUITimer::Instance().AddAnimationCallback(this, kRefreshMs);
  // Fills the captions at once; otherwise they would show "--" until the first timer call, 2 s
  // later. It needs toggles_ complete.
  DoAnimate(0);
  Util::LogWithTime("KP4PowerStatisticScreen: contructor is over", 0);
}

KP4PowerStatisticScreen::~KP4PowerStatisticScreen() {
  // The timer holds a plain pointer to this screen, so the callback must be gone before the object
  // is. The listener is dropped here too, for a screen destroyed while still active.
  CGUITimer::Instance().RemoveAllAnimationCallbacks(this);
  if (statistics_ && listener_) statistics_->Disconnect(listener_);
  // A redraw still queued for a record finds no graph.
  *shownGraph_ = nullptr;
}

// Searches by the quantity's record index, which need not be its position in toggles_.
PowerStatButton* KP4PowerStatisticScreen::GetButton(int index) const {
  for (const QuantityToggle& toggle : toggles_)
    if (toggle.quantity->index == index) return toggle.button;
  return nullptr;
}

bool KP4PowerStatisticScreen::IsOn(int index) const {
  const PowerStatButton* button = GetButton(index);
  return button && button->IsOn();
}

bool KP4PowerStatisticScreen::ShowsValue(int index) const {
  const CKP4ButtonControl* button = GetButton(index);
  return button && button->GetCaption().ToWide() != MissingValueText();
}

void KP4PowerStatisticScreen::Update(CGUIObject*) {
  if (graph_) graph_->InvalidateArea();
}

void KP4PowerStatisticScreen::DoAnimate(const eC_Value&) {
  Util::LogWithTime("DoAnimate: start", 0);
  const PowerStatRecord record = statistics_ ? statistics_->GetCurrent() : PowerStatRecord();
  WQPowerBoard* board = GetStatusBarDevices().GetPowerBoard();
  // An absent board counts as not connected.
  const bool connected = board && board->IsConnected();
  for (const QuantityToggle& toggle : toggles_) {
    std::wstring text = PowerStat::ValueText(*toggle.quantity, record, connected);
    if (text == L"?.?") text = MissingValueText();
    toggle.button->SetCaption(eC_String(text));
  }
  Util::LogWithTime("DoAnimate: stop", 0);
}

void KP4PowerStatisticScreen::OnActivate() {
  // A non-zero listener_ means connected, so a repeated activation doesn't connect twice.
  if (statistics_ && !listener_) {
    // The record comes on the writer's thread; the graph is invalidated on the GUI thread.
    std::shared_ptr<PowerStat::StatisticGraph*> graph = shownGraph_;
    // The callback captures the shared slot and not the screen, so a command that runs after
    // destruction reads null there and does nothing.
    listener_ = statistics_->Connect([graph] {
      CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(new Commands::CommandWithHandler([graph] {
        if (*graph) (*graph)->InvalidateArea();
      })));
    });
  }
  // Shows the records that arrived while no listener was connected.
  if (graph_) graph_->InvalidateArea();
}

void KP4PowerStatisticScreen::OnDeactivate() {
  if (statistics_ && listener_) statistics_->Disconnect(listener_);
  // Back to 0 so that the next OnActivate connects again and the destructor doesn't disconnect
  // twice.
  listener_ = 0;
  CGUITimer::Instance().RemoveAllAnimationCallbacks(this);
}

bool PowerStatisticScreenRegistered() { return registered; }
