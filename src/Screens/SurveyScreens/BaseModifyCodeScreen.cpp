/*
 * Edits a code through settings and turns those settings into a library code on confirmation. The
 * constructor reads the record for its mode's prefix, then adds the code rows and the attribute
 * rows, whose buttons work on the setting ids held in the record. The bottom-line button runs
 * CreateFromForm or EditFromForm, which read the record afresh, let CheckForm judge it and only
 * then call the code model. Success makes the code current and goes back; a refusal shows its text
 * and leaves the form open.
 */
#include "Screens/SurveyScreens/BaseModifyCodeScreen.h"

#include "Commands/CommandWithHandler.h"
#include "Commands/SwitchToScreen.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Buttons/ValueButtons.h"
#include "Controls/Window/CKP4MessageBox.h"
#include "Core/Settings/SettingAccessors.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "Localization/ContextTexts.h"
#include "Localization/Translate.h"
#include "ScreenFramework/Binders/BindingCommand.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/CKP4ScreenManager.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenModel/Codes/CodeAttrModel.h"
#include "Screens/Bases/BaseShapeParamsScreen.h"
#include "Utils/Text/TextConversion.h"

namespace {

using Mode = BaseModifyCodeScreen::Mode;

const Localization::ContextTexts FormText(L"Create Code");

const wchar_t* Context(Mode mode) { return mode == Mode::kCreate ? L"Create Code" : L"Edit Code"; }

CGUICommandPtr Handler(std::function<void()> handler) {
  return CGUICommandPtr(new Commands::CommandWithHandler(std::move(handler)));
}

CGUICommandPtr Editor(const std::string& settingId) {
  auto* editor = new BindingCommand();
  editor->SetSettingId(settingId);
  return CGUICommandPtr(editor);
}

// The record holds setting ids, not texts: GetValueTextById or LoadCode must be used to get at
// what the user entered.
CodeRecord Form(const std::string& prefix) {
  CodeRecord record;
  record = CodeRecord::ReadFromSettings(prefix);
  return record;
}

SCREEN_MODEL::CodeModel& Model() { return *SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::CodeModel>(); }

// Without a screen manager nothing is shown, but the callers still return false, so a refusal is
// never taken for success.
void Refuse(const std::wstring& text) {
  if (CKP4ScreenManager* manager = CKP4ScreenManager::Instance())
    manager->ShowMessageBox(eC_String(text), 0, MessageBoxParams::kOk);
}

void Back() { CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(new Commands::BackScreenCommand())); }

const bool registered[] = {RegisterScreen(CreateCodeScreen::kScreenId, L"Create Code", &CreateScreen<CreateCodeScreen>, 5, 0),
                           RegisterScreen(EditCodeScreen::kScreenId, L"Edit Code", &CreateScreen<EditCodeScreen>, 5, 0)};

}  // namespace

BaseModifyCodeScreen::BaseModifyCodeScreen(const ScreenCreateArgs& args, Mode mode)
    : BaseScreenWithModel<SCREEN_MODEL::CodeModel>(args), mode_(mode) {
  record_ = Form(mode == Mode::kCreate ? kCreatedPrefix : kEditedPrefix);
  const wchar_t* caption = mode == Mode::kCreate ? L"Create" : L"Edit";
  // Neither lambda captures anything, so both convert to the same function pointer type and the
  // conditional can choose between them. They need no screen because the form lives in the
  // settings.
  bottomLine = BottomLineButtons::MakeBackWith(
      Localization::Translate(eC_String(caption), eC_String(Context(mode))).Text,
      Handler(mode == Mode::kCreate ? [] { CreateFromForm(); } : [] { EditFromForm(); }));
  AddCodeRows();
  AddAttributeRows();
  // An edited code keeps its name, which is why CheckForm leaves out the name checks in this mode.
  // The button exists only after AddCodeRows.
  if (mode == Mode::kEdit) codeButton_->SetGrayedOut(true);
}

void BaseModifyCodeScreen::AddCodeRows() {
  GridLayout& grid = builder->GetGrid();
  grid.UseSmallGap();
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  codeButton_ = builder->AddValueButtonWithTemplate(FormText(L"Code"), record_.CodeName, 0, nullptr);
  builder->AddSymbolValueButton(FormText(L"Symbol"), record_.Symbol);
  grid.NextRow();
  builder->AddValueButtonWithTemplate(FormText(L"Number:"), record_.CodeNumber, 0, nullptr);
  builder->AddValueButtonWithTemplate(FormText(L"Category:"), record_.CodeCategory, 0, nullptr);
  grid.NextRow();
  builder->PushColumnWidth(layout.GetButtonWidthWhole());
  builder->AddValueButtonWithTemplate(FormText(L"Description:"), record_.CodeDescription, 0, nullptr);
  builder->PopColumnWidth();
  grid.NextRow();
}

void BaseModifyCodeScreen::AddAttributeRows() {
  // This comes before any attribute is read, so the rows below show the attributes as compacting
  // leaves them.
  SCREEN_MODEL::CompactCodeAttributes(record_);
  auto* attributes = SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::CodeAttrModel>();
  GridLayout& grid = builder->GetGrid();
  builder->PushRowHeight(BaseShapeParamsScreen::kAttributeRowHeight);
  const std::wstring codeName = Settings::GetValueTextById(record_.CodeName);
  // Names and values are parallel lists: entry i of AttrNames belongs to entry i of AttrValues,
  // and the buttons are pushed in the same order.
  for (std::size_t i = 0; i < record_.AttrNames.size(); ++i) {
    if (i > 0) grid.NextRow();
    const std::wstring name = Settings::GetValueTextById(record_.AttrNames[i]);
    const std::wstring value = Settings::GetValueTextById(record_.AttrValues[i]);
    builder->PushColumnWidth(layout.GetButtonWidthOneThird());
    names_.push_back(builder->AddCommandButton(
        Localization::TranslatedText(eC_String(name.empty() ? attributes->GetEmptyNameText() : name)),
        Editor(record_.AttrNames[i])));
    // Test ids count from 1, so the first attribute, i = 0, gets "AttributeName:1".
    names_.back()->SetAutoTestId("AttributeName:" + std::to_string(i + 1));
    // Building the form also feeds the value history: the current value is handed to the attribute
    // model under its code and attribute name, and OnAttributeValue later asks that model for the
    // values to offer.
    attributes->AddValue(codeName, name, value);
    // With a third of 70 and a gap of 5 the value button gets 2 * (70 + 5) = 150.
    builder->PushColumnWidth(2 * (layout.GetButtonWidthOneThird() + layout.GetHorizontalGap()));
    // The index is captured by value, so each button keeps its own attribute after the loop has
    // moved on.
    values_.push_back(builder->AddCommandButton(
        Localization::TranslatedText(eC_String(value.empty() ? attributes->GetEmptyValueText() : value)),
        Handler([this, i] { OnAttributeValue(i); })));
    // A value makes sense only under a name, so its button stays grey while the name is empty.
    values_.back()->SetGrayedOut(name.empty());
  }
  grid.SetRowGapSmall();
  grid.NextRow();
  builder->PushRowHeight(layout.GetButtonHeight());
  grid.Arrange();
}

// Opens either the keyboard or the value list for one attribute. The model's code name, attribute
// name and value key are set first, because GetValues below and the list screen both work from
// them. Create mode goes straight to the keyboard; in edit mode TypesOnKeyboard decides from the
// known values and the current one.
void BaseModifyCodeScreen::OnAttributeValue(std::size_t index) {
  auto* attributes = SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::CodeAttrModel>();
  attributes->codeName = Settings::GetValueTextById(record_.CodeName);
  // at() throws on an index out of range, which also covers the unchecked access to AttrValues as
  // long as both lists have the same length.
  attributes->attributeName = Settings::GetValueTextById(record_.AttrNames.at(index));
  attributes->SetValueKey(record_.AttrValues[index]);
  if (mode_ == Mode::kCreate || BaseShapeParamsScreen::TypesOnKeyboard(
                                    attributes->GetValues(), Settings::GetValueTextById(record_.AttrValues[index])))
    CGUICommandHandler::Instance().AddCommand(Editor(record_.AttrValues[index]));
  else
    CGUICommandHandler::Instance().AddCommand(
        CGUICommandPtr(new Commands::SwitchToScreen(BaseShapeParamsScreen::kAttributesValuesScreenId, nullptr, 1)));
}

std::wstring BaseModifyCodeScreen::CheckForm(const std::string& prefix, Mode mode) {
  const CodeRecord record = Form(prefix);
  _CodeNS_::Code code;
  CodeRecord::LoadCode(record, code);
  const eC_String context(Context(mode));
  // A nameless library code would be taken for the empty code: the code model's sync finds it
  // under the empty name and writes its fields into every record that holds no code.
  if (mode == Mode::kCreate && code.GetName().empty())
    return Localization::Translate(eC_String(L"Code name must not be empty"), context).Text.ToWide();
  // The result is a set of bits, so several problems can be reported together. When creating, an
  // existing name is named before duplicate attributes; when editing, kNameExists is ignored,
  // since the code being changed is expected to be in the library.
  const int flags = Model().ValidateCode(code);
  if (mode == Mode::kCreate && (flags & SCREEN_MODEL::CodeModel::kNameExists))
    return Localization::Translate(eC_String(L"Code with such name is already exist"), context).Text.ToWide();
  if (flags & SCREEN_MODEL::CodeModel::kDuplicateAttributeName)
    return Localization::Translate(eC_String(L"Code attributes must have different names"), context).Text.ToWide();
  return std::wstring();
}

bool BaseModifyCodeScreen::CreateFromForm() {
  const std::wstring refusal = CheckForm(kCreatedPrefix, Mode::kCreate);
  if (!refusal.empty()) {
    Refuse(refusal);
    return false;
  }
  // The record is read again because CheckForm returns only a text and keeps its own record and
  // code to itself.
  const CodeRecord record = Form(kCreatedPrefix);
  _CodeNS_::Code code;
  CodeRecord::LoadCode(record, code);
  SCREEN_MODEL::CodeModel& model = Model();
  // The model can still refuse after the checks have passed. Its error text is UTF-8 and is
  // widened for the message box, and the early return keeps the entered settings.
  if (!model.AddCode(code)) {
    Refuse(Util::Utf8ToWide(model.GetErrorText()));
    return false;
  }
  model.currentCodeName = code.GetName();
  // The blank code overwrites the form's settings, so the next visit does not start with the code
  // just made. This must follow AddCode, or a refused code would lose what was typed.
  CodeRecord::StoreCode(model.GetBlankCode(), record);
  Back();
  return true;
}

bool BaseModifyCodeScreen::EditFromForm() {
  const std::wstring refusal = CheckForm(kEditedPrefix, Mode::kEdit);
  if (!refusal.empty()) {
    Refuse(refusal);
    return false;
  }
  _CodeNS_::Code code;
  CodeRecord::LoadCode(Form(kEditedPrefix), code);
  SCREEN_MODEL::CodeModel& model = Model();
  // A write the file refused must not go back as stored: the edit would be gone at the next start.
  if (!model.UpdateCode(code)) {
    Refuse(Util::Utf8ToWide(model.GetErrorText()));
    return false;
  }
  // Unlike CreateFromForm, this leaves the form's settings as they are and only makes the code
  // current before going back.
  model.currentCodeName = code.GetName();
  Back();
  return true;
}

CreateCodeScreen::CreateCodeScreen(const ScreenCreateArgs& args) : BaseModifyCodeScreen(args, Mode::kCreate) {}
EditCodeScreen::EditCodeScreen(const ScreenCreateArgs& args) : BaseModifyCodeScreen(args, Mode::kEdit) {}

// True only when both screens were registered.
bool ModifyCodeScreensRegistered() { return registered[0] && registered[1]; }
