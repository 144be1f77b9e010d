#include "Screens/RadioScreens/CKP4UHF_FrequencyEditScreen.h"

#include "Commands/CommandWithHandler.h"
#include "Commands/SwitchToScreen.h"
#include "Controls/Panels/CKP4PanelControl.h"
#include "Controls/Tables/ModelItems.h"
#include "Controls/Tables/RowObservers.h"
#include "Controls/Window/CKP4Window.h"
#include "Core/Settings/SettingAccessors.h"
#include "KeyboardCore/Converters/CKP4TextConverter.h"
#include "KeyboardCore/State/KeyboardEditorState.h"
#include "ScreenFramework/Manager/BottomLineRecords.h"
#include "ScreenFramework/Manager/CKP4ScreenManager.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Screens/Bases/ScreenTexts.h"
#include "Screens/RadioScreens/FrequencyListLayout.h"
#include "Screens/RadioScreens/RadioDevice.h"
#include "Screens/RadioScreens/UhfFrequencyList.h"
#include "Utils/Text/TextConversion.h"

namespace {

using RadioScreens::GetUhfFrequencyList;
using RadioScreens::SelectedFrequencyIndex;
using ScreenBases::Text;

const wchar_t* const kContext = L"UHF Frequency";
constexpr int kKeyboardScreen = 174;
// As many rows as the room down to the bottom line holds.
constexpr int kVisibleRows = 11;
const StyleColor kCurrentColour{192, 0, 0, 255};

CGUICommandPtr Command(std::function<void()> work) { return CGUICommandPtr(new Commands::CommandWithHandler(std::move(work))); }

void ShowCheck(RadioScreens::FrequencyCheck check) {
  const std::wstring message = RadioScreens::FrequencyCheckMessage(check);
  if (message.empty()) return;
  RadioScreens::PostToGui([message] { ShowMessageBox(eC_String(message), 0, 1); });
}

// At once, inside the command that asks for it, so the keyboard or the list is up when the
// command returns.
void SwitchNow(int screenId) {
  if (CKP4ScreenManager* manager = CKP4ScreenManager::Instance())
    manager->SwitchToScreen(screenId, ScreenArgsPtr(), CKP4ScreenManager::kForward);
}

bool SelectionValid() {
  const int index = SelectedFrequencyIndex();
  return index >= 0 && std::size_t(index) < GetUhfFrequencyList().Entries().size();
}

[[maybe_unused]] const bool registered =
    RegisterScreen(CKP4UHF_FrequencyEditScreen::kScreenId, kContext,
                   &CreateScreen<CKP4UHF_FrequencyEditScreen>, ScreenStyles::kSettings, 0);

}  // namespace

class CKP4UHF_FrequencyEditScreen::SelectionObserver : public RowSelectionObserver {
 public:
  using RowSelectionObserver::OnNotification;
  void OnNotification(const CGUIValue& value) override { SelectedFrequencyIndex() = value.ToInt(); }
};

CKP4UHF_FrequencyEditScreen::CKP4UHF_FrequencyEditScreen(const ScreenCreateArgs& args)
    : CKP4BaseScreen(args), rows_(std::make_unique<CGUITableModel>()), selection_(std::make_unique<SelectionObserver>()) {
  // No control hint in the bottom line here; the next switch turns hints on again.
  if (CKP4Window* window = GetMainWindow()) window->SetHintFlag(false);
  bottomLine = BottomLineRecords::MakeBackApplyVariant1();
  bottomLine.right.caption = Text(L"Select", kContext).Text;
  bottomLine.right.AddCommand(Command(&CKP4UHF_FrequencyEditScreen::Select));

  list_ = RadioScreens::AddFrequencyListLayout(*this, [](ScreenBuilder& builder) {
    const StylesGen::StyleGroup* table = &builder.GetControlTemplates().GetTableButton().Storage();
    builder.AddCommandButton(Text(L"Add", kContext), Command([] { OpenEditor(false); }), table);
    builder.AddCommandButton(Text(L"Edit", kContext), Command([] { OpenEditor(true); }), table);
    builder.AddCommandButton(
        Text(L"Delete", kContext),
        Commands::MakeQuestionCommand(Command(&CKP4UHF_FrequencyEditScreen::Delete),
                                      Text(L"Delete Confirmation", kContext).Text,
                                      Text(L"Do you really want to delete?", kContext).Text,
                                      Text(L"Do Not Delete", kContext).Text, Text(L"Delete", kContext).Text, true),
        table);
  }, kVisibleRows);
  list_->AddRowObserver(selection_.get());
}

CKP4UHF_FrequencyEditScreen::~CKP4UHF_FrequencyEditScreen() {
  if (list_) list_->RemoveRowObserver(selection_.get());
}

void CKP4UHF_FrequencyEditScreen::DoInitialize(CKP4BaseScreenDtoPtr dto) {
  CKP4BaseScreen::DoInitialize(dto);
  ShowCheck(GetUhfFrequencyList().Load());
  Fill();
}

void CKP4UHF_FrequencyEditScreen::Fill() {
  auto rows = std::make_unique<CGUITableModel>();
  rows->AddColumn(eC_String(L"Frequency"));
  for (const std::wstring& entry : GetUhfFrequencyList().Entries()) {
    const int row = rows->AddRow();
    rows->SetItem(row, 0,
                  RadioScreens::UhfFrequencyList::IsCurrent(entry) ? new CKP4ModelItemText(eC_String(entry), kCurrentColour)
                                                                   : new CKP4ModelItemText(eC_String(entry)));
  }
  list_->SetModel(rows.get());
  rows_ = std::move(rows);
}

void CKP4UHF_FrequencyEditScreen::Select() {
  if (!SelectionValid()) return;
  // The list holds only checked texts: a Delete runs from the question screen, whose return
  // loads the list again, so the "0" it leaves is never a row by the time Select is pressed.
  const std::wstring entry = GetUhfFrequencyList().Entries()[std::size_t(SelectedFrequencyIndex())];
  RadioScreens::IRadioDevice& radio = RadioScreens::GetRadioDevice();
  // The modem's worker programs the radio; the list does not wait for it.
  radio.SetFrequency(Util::WideToUtf8(entry));
  // Pending in the settings' unit of work like every edit of a settings screen; its observers
  // are told at once and its mappers run when the change is committed.
  Settings::SetValue<std::wstring>(RadioScreens::kUhfFrequencySetting, entry, Settings::kDeferChange);
  GetUhfFrequencyList().Save();
  // The External UHF screen announces the saving while this is set.
  radio.SetSavingFrequency(radio.GetModemType(), true);
}

void CKP4UHF_FrequencyEditScreen::Delete() {
  if (SelectionValid()) GetUhfFrequencyList().Delete(SelectedFrequencyIndex());
}

void CKP4UHF_FrequencyEditScreen::OpenEditor(bool edit) {
  if (edit && !SelectionValid()) return;
  auto text = std::make_shared<std::wstring>(edit ? GetUhfFrequencyList().Entries()[std::size_t(SelectedFrequencyIndex())]
                                                  : std::wstring(L"440000000"));
  auto converter =
      std::make_shared<KP4Keyboard::CKP4TextConverter<KP4Keyboard::CKP4StringConverter, KP4Keyboard::CKP4PointerSource>>();
  converter->GetSource().SetTarget(text);
  KeyboardEditorArgs args;
  args.caption = edit ? L"Edit Frequency" : L"Add Frequency";
  args.layoutId = KP4Keyboard::kSignedDigitPadLayout;
  args.insertMode = 1;
  args.converter = converter;
  args.okCommand = Command([text, edit] {
    RadioScreens::FrequencyCheck check = RadioScreens::FrequencyCheck::kValid;
    if (edit)
      GetUhfFrequencyList().Edit(SelectedFrequencyIndex(), *text, &check);
    else
      GetUhfFrequencyList().Add(*text, &check);
    // The switch first: when it ends it hides the window's boxes, so a refusal shown before it
    // would vanish unread; the refusal is posted and shows on the list.
    SwitchNow(kScreenId);
    ShowCheck(check);
  });
  SetKeyboardEditorArgs(std::move(args));
  SwitchNow(kKeyboardScreen);
}
