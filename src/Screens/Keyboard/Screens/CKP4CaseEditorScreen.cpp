#include "Screens/Keyboard/Screens/CKP4CaseEditorScreen.h"

#include "Commands/SettingEdits/SettingEditCommands.h"
#include "Controls/Buttons/ValueButtons.h"
#include "Core/Settings/DisplayText.h"
#include "ScreenFramework/Binders/BindingCommand.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Shoot/ShootStates.h"
#include "Settings/Model/SettingsAccess.h"
#include "Settings/Interfaces/ISettingView.h"
#include "Settings/Interfaces/ISettingViewModel.h"
#include "Enumerations/StyleEnumerations.h"

namespace KP4Keyboard {
namespace {

// The grid's default row alignment: every row, a short last one too, stands centred.
constexpr int kCentredRows = 2;

std::wstring Text(const wchar_t* text) { return text ? std::wstring(text) : std::wstring(); }

// The caption a case shows: its own, else its name with the long unit name of its kind.
std::wstring CaseCaption(const Settings::IValueEnumerator& item) {
  std::wstring caption = Text(item.GetCaption());
  if (!caption.empty()) return caption;
  caption = Text(item.GetName());
  const std::wstring unit = GetUnitName(item.GetUnitKind(), true);
  if (!unit.empty()) caption += L" " + unit;
  return caption;
}

const bool registered[] = {
    RegisterScreen(CKP4CaseEditorScreen::kScreenId, L"Case Editor", &CreateScreen<CKP4CaseEditorScreen>, 8, 0),
    RegisterScreen(CKP4CaseEditorScreen_SixLines::kScreenId, L"Case Editor Six Lines",
                   &CreateScreen<CKP4CaseEditorScreen_SixLines>, 8, 0)};

// The gallery opens both on the distance unit, as its value button does.
const bool shootOpeners[] = {
    ShootStates::RegisterOpen(CKP4CaseEditorScreen::kScreenId,
                              [] { BindingCommand(CKP4CaseEditorScreen::kScreenId, "Stng/Units/Distance").Do(); }),
    ShootStates::RegisterOpen(CKP4CaseEditorScreen_SixLines::kScreenId,
                              [] { BindingCommand(CKP4CaseEditorScreen_SixLines::kScreenId, "Stng/Units/Distance").Do(); })};

}  // namespace

CKP4CaseEditorScreen::CKP4CaseEditorScreen(const ScreenCreateArgs& args) : BaseSettingEditorScreen(args) {
  bottomLine = BottomLineButtons::MakeBackApply();
}


void CKP4CaseEditorScreen::BuildChoices() {
  for (CKP4ValueButtonControl* button : buttons_) {
    RemoveObject(button);
    delete button;
  }
  buttons_.clear();
  builder->GetGrid().Clear();
  SetupColumns();
  BuildCaseButtons();
}

void CKP4CaseEditorScreen::SetupColumns() {
  const float factor = GetView() ? float(GetView()->GetColumnWidth()) : 1.0f;
  GridLayout& grid = builder->GetGrid();
  grid.defaultAlignment = kCentredRows;
  builder->PushColumnWidth(factor * layout.GetButtonWidthWhole());
  grid.UseMetric8();
}

void CKP4CaseEditorScreen_SixLines::SetupColumns() {
  CKP4CaseEditorScreen::SetupColumns();
  builder->PushRowHeight(kRowHeight);
}

void CKP4CaseEditorScreen::BuildCaseButtons() {
  if (!GetView()) return;
  const int count = GetView()->GetItemCount();
  const int columns = std::max(1, GetView()->GetColumnCount());
  const std::wstring current = GetSetting() ? GetSetting()->GetValue() : std::wstring();
  GridLayout& grid = builder->GetGrid();
  for (int start = 0; start < count; start += columns) {
    if (start > 0) grid.NextRow();
    for (int i = start; i < std::min(start + columns, count); ++i) {
      const Settings::IValueEnumerator* item = GetView()->GetItem(i);
      if (!item) continue;
      const eC_String caption(CaseCaption(*item));
      // The opener's follow-up runs before the bind command's way back, still on this screen: the
      // follow-ups openers give ("apply, then back", as the action screen's value taps) go back
      // themselves, and the way back, to the screen that opened the editor, then ends there.
      CGUICommandPtr command(new Commands::BindValueCommand(Text(item->GetName()), GetSetting()));
      if (GetFollowUp()) command->AddFollowUp(GetFollowUp(), false);
      CKP4ValueButtonControl* button =
          builder->AddValueTextButton(Localization::TranslatedText(caption, eC_String(L"No hint"), eC_String(L"Units"), caption),
                                      eC_String(Text(item->GetParentCaption())), command,
                                      &controlTemplates.GetValueButton_CaseEditor().Storage());
      buttons_.push_back(button);
      if (button && Text(item->GetName()) == current) button->FocusFirst();
      // Without a description beside it the caption stands in the middle of its button.
      if (button && Text(item->GetParentCaption()).empty()) {
        for (bool active : {false, true}) {
          TextStyleValues style = active ? button->GetActiveTextStyle() : button->GetNormalTextStyle();
          style.SetHorAlignment(StylesGen::h_Centered);
          if (active) {
            button->SetActiveTextStyle(style);
          } else {
            button->SetNormalTextStyle(style);
          }
        }
      }
      if (GetCallback() && button) GetCallback()(button, Text(item->GetName()));
    }
  }
  grid.Arrange();
}

}  // namespace KP4Keyboard

bool CaseEditorScreensRegistered() {
  return KP4Keyboard::registered[0] && KP4Keyboard::registered[1] && KP4Keyboard::shootOpeners[0] &&
         KP4Keyboard::shootOpeners[1];
}
