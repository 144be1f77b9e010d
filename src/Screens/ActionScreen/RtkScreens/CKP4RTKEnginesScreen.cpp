/*
 * Lays out six engine columns once and then refills them from the receiver's raw records.
 * OnActivate starts the engines and a one-second timer; each tick reaches DoAnimate, which drops
 * stale records, copies the rest into records_ and hands them to UpdateEngines. That method
 * decodes each record into its panel and two value buttons and then updates the correction age.
 * OnDeactivate removes the timer callback and stops the engines. The engines are looked up again
 * at each use, and each use is guarded against null.
 */
#include "Screens/ActionScreen/RtkScreens/CKP4RTKEnginesScreen.h"

#include <string>

#include "Commands/CommandWithHandler.h"
#include "Commands/SwitchToScreen.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Devices/GnssReceiver/RtkMultiEngine.h"
#include "Devices/GnssReceiver/WQReceiver.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "Localization/Translate.h"
#include "ReceiverServices/ReceiverParameters.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "Screens/ActionScreen/RtkScreens/CKP4RTKDataControl.h"
#include "Screens/ActionScreen/RtkScreens/RtkEngineSource.h"
#include "Screens/ActionScreen/RtkScreens/RtkEngineTexts.h"

namespace ActionScreen {

namespace {

constexpr int kCentredRows = 2;

eC_String Tr(const wchar_t* text) { return Localization::Translate(eC_String(text), eC_String(L"RTK V6")).Text; }

// The caption starts as a blank and there is no command; UpdateEngines writes the real value
// later.
CKP4ButtonControl* ValueButton(ScreenBuilder& builder, const StylesGen::IControlTemplates& templates) {
  return builder.AddMenuButtonWithTemplate(Localization::TranslatedText(L" "),
                                           &templates.GetButtonWithCenteredLabel().Storage(), 0);
}

// IsInvisible() equal to shown means the control is in the wrong state: hidden but wanted gives
// true == true and is switched. Otherwise nothing is called, so a refresh leaves columns alone
// whose visibility has not changed.
void SetShown(CGUIObject* control, bool shown) {
  if (control->IsInvisible() == shown) control->SetInvisible(!shown);
}

// Drawn, but neither focus nor touches reach it.
void Inactive(CGUIObject* control) {
  control->SetFocussable(false);
  SetObjectFlagDeep(control, true, 1);
}
// The inner button can take the focus by itself, so it is switched off first. The cast then
// selects the general overload; without it this function would call itself without end.
void Inactive(CKP4ButtonControl* button) {
  button->GetInnerButton()->SetFocussable(false);
  Inactive(static_cast<CGUIObject*>(button));
}

}  // namespace

CKP4RTKEnginesScreen::CKP4RTKEnginesScreen(const ScreenCreateArgs& args) : CKP4BaseScreen(args) {
  bottomLine = BottomLineButtons::MakeBackApplyVariant2();
  bottomLine.right.caption = Localization::Translate(L"CSS", L"RTK V6").Text;
  SetRightButtonSwitch(kCssScreenId, Commands::kForward);

  GridLayout& grid = builder->GetGrid();
  grid.defaultAlignment = kCentredRows;

  // One sixth of the width for each of the six engines. The width stays in force for the panels
  // and both value rows, until the whole width is pushed further down.
  builder->PushColumnWidth(layout.GetButtonWidthOneSixth());
  builder->PushRowHeight(layout.GetButtonHeightDouble());
  for (int i = 0; i < kEngineCount; ++i) {
    columns_[i].data = AddRTKDataControl(*builder, 0, nullptr);
    grid.AddCellNoFocus(columns_[i].data);
  }
  grid.SetRowGapSmall();
  grid.NextRow();

  builder->PushRowHeight(layout.GetLabelHeight());
  for (int i = 0; i < kEngineCount; ++i) {
    columns_[i].esr = ValueButton(*builder, controlTemplates);
  }
  grid.SetRowGapSmall();
  grid.NextRow();
  for (int i = 0; i < kEngineCount; ++i) {
    columns_[i].weight = ValueButton(*builder, controlTemplates);
  }
  grid.SetRowGapSmall();
  grid.NextRow();

  builder->PushRowHeight(layout.GetButtonHeight());
  builder->PushColumnWidth(layout.GetButtonWidthWhole());
  reserved_ = builder->AddCommandButton(Localization::Translate(L"reserved", L"RTK V6"), CGUICommandPtr(),
                                        &controlTemplates.GetButtonLeft().Storage());
  // The button is created but hidden, and no method here shows it again.
  reserved_->SetInvisible(true);
  grid.SetRowGapSmall();
  grid.NextRow();

  builder->PushColumnWidth(layout.GetButtonWidthOneThird());
  correctionAge_ = builder->AddCommandButton(Localization::TranslatedText(L" "), CGUICommandPtr(),
                                             &controlTemplates.GetLargeTextButtonWhite().Storage());
  grid.SetRowGapSmall();
  grid.NextRow();

  // The command port's model of this moment, held by the handler; the engines show the outcome
  // with their next records, so the reply is not looked at.
  WQRM::WQReceiver* receiver = FindRtkReceiver();
  WQRM::ReceiverModelPtr model = receiver != nullptr ? receiver->GetReceiverModel(WQRM::Command) : nullptr;
  reset_ = builder->AddCommandButton(
      Localization::Translate(L"Reset", L"RTK V6"), CGUICommandPtr(new Commands::CommandWithHandler([model] {
        // The handler captures the model pointer by value and not the screen. The model is null
        // when no receiver was found during construction, and a press then does nothing.
        if (model) ReceiverParameters::ResetRtkEngine(model);
      })),
      &controlTemplates.GetLargeTextButton().Storage());
  grid.Arrange();

  // "Reset" is left out of this list on purpose of its use: it is the one button of the grid that
  // has to react to a tap.
  for (const EngineColumn& column : columns_) {
    Inactive(column.data);
    Inactive(column.esr);
    Inactive(column.weight);
  }
  Inactive(reserved_);
  Inactive(correctionAge_);

  // What the receiver still holds from an earlier visit, unchecked; the first refresh ages it.
  records_.clear();
  if (WQRM::RtkMultiEngine* engines = FindRtkMultiEngine()) engines->GetEngineRecords(records_);
  // This also sets the correction age, so its button does not wait blank for the first tick.
  UpdateEngines(records_);
}

// Removes the callbacks registered for this screen, so the timer cannot call a destroyed object
// even if OnDeactivate did not run.
CKP4RTKEnginesScreen::~CKP4RTKEnginesScreen() { CGUITimer::Instance().RemoveAllAnimationCallbacks(this); }

void CKP4RTKEnginesScreen::OnActivate() {
  if (WQRM::RtkMultiEngine* engines = FindRtkMultiEngine()) engines->StartDefault();
  CGUITimer::Instance().AddAnimationCallback(this, kRefreshPeriodMs);
}

void CKP4RTKEnginesScreen::OnDeactivate() {
  CGUITimer::Instance().RemoveAnimationCallback(this);
  if (WQRM::RtkMultiEngine* engines = FindRtkMultiEngine()) engines->Stop();
}

void CKP4RTKEnginesScreen::DoAnimate(const eC_Value&) {
  // Cleared first, so that without a receiver the list is empty and UpdateEngines hides all six
  // columns.
  records_.clear();
  if (WQRM::RtkMultiEngine* engines = FindRtkMultiEngine()) {
    // The age is tested before the copy, so stale records do not reach the columns. An age of
    // exactly 2000 ms still passes; 2001 clears the list.
    if (engines->GetRecordsAge() > kMaxRecordAgeMs) engines->ClearRecords();
    engines->GetEngineRecords(records_);
  }
  UpdateEngines(records_);
}

void CKP4RTKEnginesScreen::UpdateEngines(const std::vector<WQRM::RtkEngineRecord>& records) {
  // The loop runs over the columns, not the records: with four records the columns at index 4 and
  // 5 are hidden, and records beyond the sixth are ignored.
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    const EngineColumn& column = columns_[i];
    const bool shown = i < records.size();
    SetShown(column.data, shown);
    SetShown(column.esr, shown);
    SetShown(column.weight, shown);
    if (!shown) continue;
    const RtkEngineRecord record = RtkEngineRecord::FromBytes(records[i]);
    // An engine that has a record but does not deliver keeps its column, with blanks in place of
    // values. The bar kind and percentage passed here have no effect, because SetData returns
    // early when visible is false.
    if (!record.Delivers()) {
      column.data->SetData(eC_String(L" "), eC_String(L" "), eC_String(L"Disabled"), eC_String(L" "), false,
                           kRtkBarFixed, 0);
      column.esr->SetCaption(eC_String(L" "));
      column.weight->SetCaption(eC_String(L" "));
      continue;
    }
    const RtkSolutionLook look = RtkSolutionLookOf(record.solutionKind);
    column.data->SetData(eC_String(std::to_wstring(record.satellitesA)), eC_String(std::to_wstring(record.satellitesB)),
                         Tr(look.source), eC_String(FormatEngineAccuracy(record.accuracy)), true, look.barKind,
                         BarPercent(record.bar));
    // The same 32 bits are read as a signed number here: 4294967295, which the table screen shows
    // as "---", appears as -1.
    column.esr->SetCaption(eC_String(std::to_wstring(static_cast<std::int32_t>(record.esr))));
    column.weight->SetCaption(FormatWeight(record.weight));
  }
  eC_String text;
  StyleColor colour;
  GetCorrectionAge(text, colour);
  // ageColour_ holds the colour last given to the button, so the background is set only when the
  // colour changes. The caption is written on every call.
  if (!(colour == ageColour_)) {
    correctionAge_->SetNormalBackgroundColor(colour);
    ageColour_ = colour;
  }
  correctionAge_->SetCaption(text);
}

eC_String CKP4RTKEnginesScreen::FormatWeight(std::int32_t weight) {
  return eC_String(FormatEngineWeight(weight, Localization::Translate(L"%", L"RTK V6").Text.ToWide()));
}

// Both outputs start with the no-data answer and are overwritten only when an age exists, so they
// are set on every path. An age of 5 seconds gives "5" on orange.
void CKP4RTKEnginesScreen::GetCorrectionAge(eC_String& text, StyleColor& colour) const {
  text = Localization::Translate(L"No Data", L"RTK V6").Text;
  colour = kRtkRed;
  const std::optional<int> age = LastCorrectionAge();
  if (!age) return;
  const int seconds = *age;
  text = eC_String(std::to_wstring(seconds));
  colour = CorrectionAgeColour(seconds);
}

}  // namespace ActionScreen
