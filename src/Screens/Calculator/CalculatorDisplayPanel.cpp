/*
 * Lays out three value displays with two captions between them and a message row below, then
 * mirrors the calculator state onto these controls and the keys. The key set is built separately,
 * so AttachKeySet has to come before LinkNavigation and Refresh, which use it unchecked. Refresh
 * sets captions and fonts only where they differ, while visibility and enabling are applied every
 * time. The original text looks of each value control are remembered so that the small font can be
 * undone.
 */
#include "Screens/Calculator/CalculatorDisplayPanel.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "Controls/Buttons/CKP4ColouredButtonControl.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "ScreenFramework/Builder/ScreenBuilder.h"
#include "Screens/Bases/KeyEditors/CKP4BaseKeyEditorScreen.h"
#include "Screens/Bases/KeyEditors/CKP4KeySetControl.h"

namespace KP4Calculator {
namespace {

constexpr CKP4ColouredButtonControl::Colour kLightYellow{255, 255, 128, 255};
constexpr CKP4ColouredButtonControl::Colour kLightBlue{120, 210, 255, 255};
constexpr int kCentred = 2;

// The order matches the display indexes; each name is both the key id a tap sends and the key into
// the button map.
const wchar_t* const kDisplayKeys[] = {L"Value1", L"Value2", L"Value3"};

}  // namespace

CalculatorDisplayPanel::CalculatorDisplayPanel(CKP4BaseKeyEditorScreen* screen, ScreenBuilder& builder,
                                               const StylesGen::IControlTemplates& templates, float keyWidth,
                                               float keyGap)
    : templates_(templates) {
  GridLayout& grid = builder.GetGrid();
  // The display row is centred; the message row below it keeps the grid's own alignment.
  grid.SetRowAlignment(kCentred);
  // A display spans three keys and the two gaps between them: with keys 40 wide and gaps of 4 it
  // is 128, and the caption column below comes to 15.
  const float valueWidth = 3 * keyWidth + 2 * keyGap;
  const float captionWidth = 0.25f * keyWidth + 1.25f * keyGap;
  const StylesGen::ILabel captionStyle = templates_.GetCalculatorOperationLabel();
  builder.PushRowHeight(builder.GetLayout().GetButtonHeight());
  for (int i = 0; i < 3; ++i) {
    displays_[i] = CreateValueDisplay(screen, builder, kDisplayKeys[i], valueWidth);
    // Only two captions stand between three displays; the third caption slot is the message label
    // made below.
    if (i == 2) break;
    builder.PushColumnWidth(captionWidth);
    captions_[i] = builder.AddLabelSized(Localization::TranslatedText(eC_String(L"")), &captionStyle.Storage(), false);
    builder.PopColumnWidth();
  }
  // One arrangement for both rows: the message row stands below the displays.
  grid.NextRow();
  const StylesGen::ILabel messageStyle = templates_.GetCalculatorErrorLabel();
  builder.PushColumnWidth(9.5f * keyWidth + 8 * keyGap);
  captions_[2] = builder.AddLabelSized(Localization::TranslatedText(eC_String(L"")), &messageStyle.Storage(), false);
  builder.PopColumnWidth();
  // The height pushed before the loop covers both rows, so it is popped only after the message
  // label is added.
  builder.PopRowHeight();
  grid.Arrange();
  grid.Clear();
}

CKP4ColouredButtonControl* CalculatorDisplayPanel::CreateValueDisplay(CKP4BaseKeyEditorScreen* screen,
                                                                      ScreenBuilder& builder,
                                                                      const std::wstring& keyId, float width) {
  builder.PushColumnWidth(width);
  const StylesGen::IBGContainer style = templates_.GetButtonWithCenteredLabel();
  auto* display = builder.CreateControl<CKP4ColouredButtonControl>(0, &style.Storage());
  display->SetCaption(eC_String(L" "));
  builder.AddToGrid(display);
  builder.PopColumnWidth();
  // A tap sends the display's name as a key release, so it takes the same path through the screen
  // as a real key.
  display->SetCommand(CGUICommandPtr(new KP4Keyboard::CKP4KeyUpCommand(keyId, {}, screen)));
  display->SetAutoTestId(std::string(keyId.begin(), keyId.end()) + "Display");
  display->SetFaceColour(kLightBlue);
  return display;
}

void CalculatorDisplayPanel::AttachKeySet(KP4Keyboard::CKP4KeySetControl* keySet) {
  keySet_ = keySet;
  // Stays null when the set has no such button; SetValueText then does nothing for it.
  memoryKey_ = dynamic_cast<CKP4ButtonControl*>(keySet->FindKey(L"Memory"));
}

void CalculatorDisplayPanel::LinkNavigation(ScreenBuilder& builder) {
  GridLayout& grid = builder.GetGrid();
  GridLayout::Rows rows;
  for (CKP4ColouredButtonControl* display : displays_) rows[0].push_back({display, false, 0, 0});
  // The key set lays out its rows itself; its buttons are grouped back into rows by their top.
  std::map<int, GridLayout::Row> keyRows;
  // Rounding puts keys with nearly equal tops into one row, for example 99.8 and 100.3 both under
  // 100, and the map's order sorts the rows from top to bottom.
  for (CGUIObject* key : keySet_->GetKeyButtons())
    if (key) keyRows[int(std::lround(key->GetRelYPos()))].push_back({key, false, 0, 0});
  // Row 0 holds the displays, so the key rows follow from 1 and vertical moves can pass between
  // displays and keys.
  int row = 1;
  for (auto& keyRow : keyRows) rows[row++] = keyRow.second;
  grid.SetRows(rows);
  grid.LinkNeighbours();
  grid.Clear();
  CGUIObject* clear = keySet_->FindKey(L"Clear");
  CGUIObject* equals = keySet_->FindKey(L"=");
  // Set after LinkNeighbours so that this pair replaces whatever neighbours the layout gave the
  // two keys in these directions.
  if (clear && equals) {
    clear->SetLowerNeighbour(equals->GetID());
    equals->SetUpperNeighbour(clear->GetID());
  }
}

CalculatorDisplayPanel::TextLooks CalculatorDisplayPanel::LongValueLooks(const TextLooks& own) const {
  // The control's own normal and active (focused or pressed) looks in the theme's small font (that
  // of the narrow list rows), so that a value of up to twenty characters fits where ten fit in the
  // normal font. The greyed look keeps its own: a greyed display or key holds a description or
  // the Memory key's value, which fit in it.
  const int font = TextStyleValues::FromStyle(templates_.GetPanelWithNarrowHeaderAndRow().GetItemLabelNormal()).GetFont();
  TextLooks looks = own;
  for (TextStyleValues* look : {&looks.normal, &looks.active}) look->SetFont(font);
  return looks;
}

void CalculatorDisplayPanel::SetValueText(CKP4ButtonControl* control, const std::wstring& text) {
  if (!control) return;
  auto found = valueLooks_.find(control);
  // The first call for a control stores its looks before any change; taking them later could
  // record the small font as its own.
  if (found == valueLooks_.end()) {
    const TextLooks own{control->GetNormalTextStyle(), control->GetActiveTextStyle(), control->GetDisabledTextStyle()};
    found = valueLooks_.emplace(control, std::make_pair(own, false)).first;
  }
  // The length before trimming decides, as the registers keep their sign position.
  const bool longValue = text.size() > kLongValue;
  // Styles are set only when the text crosses the limit in either direction, so further digits on
  // the same side of it leave them alone.
  if (found->second.second != longValue) {
    found->second.second = longValue;
    const TextLooks looks = longValue ? LongValueLooks(found->second.first) : found->second.first;
    control->SetNormalTextStyle(looks.normal);
    control->SetActiveTextStyle(looks.active);
    control->SetDisabledTextStyle(looks.disabled);
  }
  // Blanks are trimmed for showing only, after the length has been judged.
  const eC_String caption(TrimBlanks(text));
  if (control->GetCaption() != caption) control->SetCaption(caption);
}

bool CalculatorDisplayPanel::ShowsLongValue(const CKP4ButtonControl* control) const {
  const auto found = valueLooks_.find(control);
  return found != valueLooks_.end() && found->second.second;
}

void CalculatorDisplayPanel::ApplyButtonState(CGUIObject* control, const CalculatorButtonState* entry) {
  if (!control) return;
  // A control without an entry in the button map is shown and enabled, and its face colour stays
  // as it is.
  const bool shown = !entry || entry->shown;
  const bool enabled = !entry || entry->enabled;
  control->SetInvisible(!shown);
  control->SetDisabled(!enabled);
  control->SetGrayedOut(!enabled);
  auto* coloured = dynamic_cast<CKP4ColouredButtonControl*>(control);
  if (!coloured || !entry) return;
  // An entry with neither of these two colours leaves the face as last set.
  if (entry->colour == kColourFinished) coloured->SetFaceColour(kLightYellow);
  if (entry->colour == kColourTyping) coloured->SetFaceColour(kLightBlue);
}

void CalculatorDisplayPanel::Refresh(const CalculatorState& state, const ButtonStateMap& buttons) {
  SetValueText(displays_[0], state.value1.text);
  SetValueText(displays_[1], state.value2.text);
  SetValueText(displays_[2], state.value3.text);
  SetValueText(memoryKey_, state.memory.text);
  const std::wstring* captions[] = {&state.caption1, &state.caption2, &state.caption3};
  for (int i = 0; i < 3; ++i) {
    const eC_String text(*captions[i]);
    // Unchanged captions are skipped; a changed one also gets an empty hint.
    if (captions_[i] && captions_[i]->GetLabel()->GetText() != text) captions_[i]->SetTextAndHint(text, eC_String());
  }
  // The "=" key shows a caption from the state, so it gets the same trimming and small font as the
  // values.
  if (auto* equals = dynamic_cast<CKP4ButtonControl*>(keySet_->FindKey(L"="))) SetValueText(equals, state.equalsCaption);
  for (int i = 0; i < 3; ++i) ApplyButtonState(displays_[i], buttons.Find(kDisplayKeys[i]));
  const auto& keys = keySet_->GetKeyButtons();
  const auto& ids = keySet_->GetKeyIds();
  // Runs over keys and ids in parallel, and empty button slots are ignored by ApplyButtonState.
  for (std::size_t i = 0; i < keys.size(); ++i) ApplyButtonState(keys[i], buttons.Find(ids[i]));
}

}  // namespace KP4Calculator
