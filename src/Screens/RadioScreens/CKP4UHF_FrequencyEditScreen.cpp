#include "Screens/RadioScreens/CKP4UHF_FrequencyEditScreen.h"

#include "Commands/SwitchToScreen.h"
#include "Controls/Panels/CKP4PanelControl.h"
#include "Controls/Tables/ModelItems.h"
#include "Controls/Window/CKP4Window.h"
#include "Core/Settings/SettingAccessors.h"
#include "KeyboardCore/Converters/CKP4TextConverter.h"
#include "KeyboardCore/State/KeyboardEditorState.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/CKP4ScreenManager.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Screens/Bases/ScreenTexts.h"
#include "Screens/RadioScreens/FrequencyListLayout.h"
#include "Screens/RadioScreens/RadioDevice.h"
#include "Screens/RadioScreens/UhfFrequencyList.h"
#include "Utils/Text/TextConversion.h"

namespace RadioScreens {

namespace {

using ScreenBases::Text;

const wchar_t* const kContext = L"UHF Frequency";
const wchar_t* const kDefaultFrequency = L"440000000";
constexpr int kKeyboardScreen = 174;
// As many rows as the room down to the bottom line holds.
constexpr int kVisibleRows = 11;
const StyleColor kCurrentColour = StyleColor::FromStyle({192, 0, 0, 255});

// At once, inside the command that asks for it, so the keyboard or the list is up when the
// command returns.
void SwitchNow(int screenId) {
  if (CKP4ScreenManager* manager = CKP4ScreenManager::Instance())
    manager->SwitchToScreen(screenId, ScreenArgsPtr(), CKP4ScreenManager::kForward);
}

bool SelectionValid() {
  return SelectedFrequencyIndex >= 0 && std::size_t(SelectedFrequencyIndex) < UhfFrequencyList.size();
}

void OpenKeyboard(const wchar_t* title, const EditedFrequencyText& text, CGUICommandPtr done) {
  auto converter =
      std::make_shared<KP4Keyboard::CKP4TextConverter<KP4Keyboard::CKP4StringConverter, KP4Keyboard::CKP4PointerSource>>();
  converter->GetSource().SetTarget(text);
  KeyboardEditorArgs args;
  args.caption = title;
  args.layoutId = KP4Keyboard::kSignedDigitPadLayout;
  args.insertMode = 1;
  args.converter = converter;
  args.okCommand = std::move(done);
  SetKeyboardEditorArgs(std::move(args));
  SwitchNow(kKeyboardScreen);
}

}  // namespace

void SelectFreqCommand::Do() {
  if (!SelectionValid()) return;
  // The list holds only checked texts: a Delete runs from the question screen, whose return
  // loads the list again, so the "0" it leaves is never a row by the time Select is pressed.
  const std::wstring entry = UhfFrequencyList[std::size_t(SelectedFrequencyIndex)];
  IRadioDevice& radio = GetRadioDevice();
  // The modem's worker programs the radio; the list does not wait for it.
  radio.SetFrequency(Util::WideToUtf8(entry));
  // Pending in the settings' unit of work like every edit of a settings screen; its observers
  // are told at once and its mappers run when the change is committed.
  Settings::SetValue<std::wstring>(kUhfFrequencySetting, entry, Settings::kDeferChange);
  SaveUhfFrequencyList();
  // The External UHF screen announces the saving while this is set.
  radio.SetSavingFrequency(radio.GetModemType(), true);
}

void DeleteFreqCommand::Do() {
  if (!SelectionValid()) return;
  std::wstring& entry = UhfFrequencyList[std::size_t(SelectedFrequencyIndex)];
  if (IsCurrentUhfFrequency(entry)) return;
  // The entry's slot holds the empty-slot mark until the next load closes the gap.
  entry = L"0";
  SaveUhfFrequencyList();
}

void EditFreqCommand::Do() {
  if (!SelectionValid()) return;
  auto done = SmartPtr::SharedPtr<CEditDoneCommand>(new CEditDoneCommand());
  OpenKeyboard(L"Edit Frequency", done->GetText(), CGUICommandPtr(done));
}

void AddFreqCommand::Do() {
  auto done = SmartPtr::SharedPtr<CAddDoneCommand>(new CAddDoneCommand());
  OpenKeyboard(L"Add Frequency", done->GetText(), CGUICommandPtr(done));
}

CEditDoneCommand::CEditDoneCommand()
    : text_(std::make_shared<std::wstring>(SelectionValid() ? UhfFrequencyList[std::size_t(SelectedFrequencyIndex)]
                                                            : std::wstring(kDefaultFrequency))) {}

void CEditDoneCommand::Do() {
  const std::wstring& edited = *text_;
  // A refusal's box is posted by the check, so it shows on the list after the switch below.
  if (!IsUhfFrequencyListed(edited) && ValidateUhfFrequency(edited)) {
    const std::wstring canonical = CheckUhfFrequency(edited).canonical;
    if (!IsUhfFrequencyListed(canonical) && SelectionValid() &&
        !IsCurrentUhfFrequency(UhfFrequencyList[std::size_t(SelectedFrequencyIndex)])) {
      UhfFrequencyList[std::size_t(SelectedFrequencyIndex)] = canonical;
      SaveUhfFrequencyList();
    }
  }
  SwitchNow(CKP4UHF_FrequencyEditScreen::kScreenId);
}

CAddDoneCommand::CAddDoneCommand() : text_(std::make_shared<std::wstring>(kDefaultFrequency)) {}

void CAddDoneCommand::Do() {
  AddUhfFrequency(*text_);
  SwitchNow(CKP4UHF_FrequencyEditScreen::kScreenId);
}

void CObserverGetSelectetFrequency::OnNotification(const CGUIValue& value) { SelectedFrequencyIndex = value.ToInt(); }

void FillUhfFrequencyTable(CGUITableModel& model, CKP4PanelControl& panel) {
  for (const std::wstring& entry : UhfFrequencyList) {
    const int row = model.AddRow();
    model.SetItem(row, 0,
                  IsCurrentUhfFrequency(entry) ? new CKP4ModelItemText(eC_String(entry), kCurrentColour)
                                               : new CKP4ModelItemText(eC_String(entry)));
  }
  panel.SetModel(&model);
}

}  // namespace RadioScreens

namespace {

[[maybe_unused]] const bool registered =
    RegisterScreen(CKP4UHF_FrequencyEditScreen::kScreenId, RadioScreens::kContext,
                   &CreateScreen<CKP4UHF_FrequencyEditScreen>, ScreenStyles::kSettings, 0);

}  // namespace

CKP4UHF_FrequencyEditScreen::CKP4UHF_FrequencyEditScreen(const ScreenCreateArgs& args)
    : CKP4BaseScreen(args),
      rows_(std::make_unique<CGUITableModel>()),
      select_(new RadioScreens::SelectFreqCommand()),
      delete_(new RadioScreens::DeleteFreqCommand()),
      edit_(new RadioScreens::EditFreqCommand()),
      add_(new RadioScreens::AddFreqCommand()),
      selection_(std::make_unique<RadioScreens::CObserverGetSelectetFrequency>()) {
  using ScreenBases::Text;
  const wchar_t* const context = RadioScreens::kContext;
  // No control hint in the bottom line here; the next switch turns hints on again.
  if (CKP4Window* window = GetMainWindow()) window->SetHintFlag(false);
  bottomLine = BottomLineButtons::MakeBackApplyVariant1();
  bottomLine.right.caption = Text(L"Select", context).Text;
  bottomLine.right.AddCommand(select_);

  list_ = RadioScreens::AddFrequencyListLayout(*this, [this, context](ScreenBuilder& builder) {
    const StylesGen::StyleGroup* table = &builder.GetControlTemplates().GetTableButton().Storage();
    builder.AddCommandButton(Text(L"Add", context), add_, table);
    builder.AddCommandButton(Text(L"Edit", context), edit_, table);
    builder.AddCommandButton(
        Text(L"Delete", context),
        Commands::MakeQuestionCommand(delete_, Text(L"Delete Confirmation", context).Text,
                                      Text(L"Do you really want to delete?", context).Text,
                                      Text(L"Do Not Delete", context).Text, Text(L"Delete", context).Text, true),
        table);
  }, RadioScreens::kVisibleRows);
  list_->AddRowObserver(selection_.get());
}

CKP4UHF_FrequencyEditScreen::~CKP4UHF_FrequencyEditScreen() {
  if (list_) list_->RemoveRowObserver(selection_.get());
}

void CKP4UHF_FrequencyEditScreen::DoInitialize(CKP4BaseScreenDtoPtr dto) {
  CKP4BaseScreen::DoInitialize(dto);
  auto rows = std::make_unique<CGUITableModel>();
  rows->AddColumn(eC_String(L"Frequency"));
  RadioScreens::LoadUhfFrequencyList();
  RadioScreens::FillUhfFrequencyTable(*rows, *list_);
  // The panel holds the new model now; the one of the screen's last show can go.
  rows_ = std::move(rows);
}
