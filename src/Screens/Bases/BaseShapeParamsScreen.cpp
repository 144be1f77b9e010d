/*
 * Ties the shared survey rows to settings by id. LoadCodeModel puts the last survey's setting ids
 * into the code model, and the row builders and click handlers take their ids from there, so it
 * has to run before rows are added. Attribute rows are the exception to plain binding: their
 * captions are set by hand in RefreshAttributeControls, matched by index to the model's lists. A
 * favourite press travels through press_, where the animation tick stores the current code in the
 * slot and a click loads the slot into the current code.
 */
#include "Screens/Bases/BaseShapeParamsScreen.h"

#include "Commands/CommandWithHandler.h"
#include "Commands/SwitchToScreen.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Buttons/ValueButtons.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Core/Settings/CustomSettings.h"
#include "Core/Settings/SettingAccessors.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "Localization/Translate.h"
#include "ScreenFramework/Binders/BindingCommand.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenModel/Codes/CodeAttrModel.h"
#include "Survey/SurveyManager.h"
#include "Survey/SurveySetting.h"
#include "Utils/Text/TextConversion.h"

namespace SurveyScreens {

const wchar_t* const kFavouritesHint = L"Use long click on underlying buttons to assign your favorite codes";

const std::array<const char*, 5>& FavouriteSlotIds() {
  static const std::array<const char*, 5> ids = {"F1_", "F2_", "F3_", "F4_", "F5_"};
  return ids;
}

// Both records hold setting ids, not values, so `to` can be const although the settings it names
// are overwritten.
void CopyCodeValues(const CodeRecord& from, const CodeRecord& to) { CodeRecord::CopyValues(from, to); }

}  // namespace SurveyScreens

namespace {

// A slot id is appended directly: "F1_" gives "Stng/Common/Survey/FavouriteCodes/F1_", the start
// of that slot's setting ids.
constexpr const char* kFavouritePrefix = "Stng/Common/Survey/FavouriteCodes/";

// The handlers passed in capture the screen's `this`, so the resulting commands must not run once
// the screen is gone.
CGUICommandPtr Handler(std::function<void()> handler) {
  return CGUICommandPtr(new Commands::CommandWithHandler(std::move(handler)));
}

void Post(CGUICommand* command) { CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(command)); }

// For text that comes out of settings, such as code names and attribute values, which is shown as
// stored and not looked up in a translation context.
eC_String Untranslated(const std::wstring& text) { return eC_String(text); }

}  // namespace

BaseShapeParamsScreen::BaseShapeParamsScreen(const ScreenCreateArgs& args)
    : BaseScreenWithModel<SCREEN_MODEL::CodeModel>(args) {}

// The timer was given `this`; without the removal it would go on ticking into a destroyed screen.
BaseShapeParamsScreen::~BaseShapeParamsScreen() { CGUITimer::Instance().RemoveAllAnimationCallbacks(this); }

SURVEY::SurveySettingKeys BaseShapeParamsScreen::CurrentSurveyKeys() {
  if (SURVEY::SurveyManager* manager = SURVEY::SurveyManager::GetInstance()) return manager->GetLastSurveyInfo();
  SURVEY::SurveySettingKeys keys;
  const std::string prefix =
      SURVEY::SettingPrefixOfSurveyType(Settings::GetValueTextById("Stng/Survey/Actions/ActionType"));
  // With an empty prefix the keys are returned default-constructed, so callers must cope with a
  // record whose ids were never filled in.
  if (!prefix.empty()) SURVEY::FillSettingKeys(keys, prefix);
  return keys;
}

// The context is fixed, so a caption added to the shared rows has to be translated under "Point
// Survey", whichever screen shows it.
Localization::TranslatedText BaseShapeParamsScreen::SharedText(const wchar_t* text) {
  return Localization::Translate(eC_String(text), eC_String(L"Point Survey"));
}

// Reads the slot's ids anew on each call. The fields are ids, so a caption still needs
// GetValueTextById on CodeName.
CodeRecord BaseShapeParamsScreen::FavouriteSlot(const std::string& slot) {
  CodeRecord record;
  record = CodeRecord::ReadFromSettings(kFavouritePrefix + slot);
  return record;
}

void BaseShapeParamsScreen::LoadCodeModel(SCREEN_MODEL::CodeModel& model) {
  const SURVEY::SurveySettingKeys keys = SURVEY::SurveyManager::GetInstance()->GetLastSurveyInfo();
  model.pointName = keys.name;
  model.comment = keys.comment;
  CodeRecord& code = model.surveyCodeKeys;
  code.CodeName = keys.codeName;
  code.CodeNumber = keys.codeNumber;
  code.CodeDescription = keys.codeDescription;
  code.CodeCategory = keys.codeCategory;
  code.Symbol = keys.symbol;
  // The two lists are parallel: entry i of both belongs to one attribute. AddAttributeControls
  // counts only the names, so the value list must not be shorter.
  code.AttrNames = keys.attributeNames;
  code.AttrValues = keys.attributeValues;
  model.syncSurveyCode = true;
  // These two calls come last so that they work on the new survey's ids and not on those of the
  // survey before.
  model.RefreshCodes();
  model.SyncFavouriteCodes();
}

// Assigns a whole new bottom line, so options set on the earlier one, such as those from
// AdjustLayout, are replaced.
void BaseShapeParamsScreen::SetNextToActionScreen() {
  bottomLine = BottomLineButtons::MakeBackWith(
      SharedText(L"Next").Text, CGUICommandPtr(new Commands::SwitchToScreen(kActionScreenId, nullptr, 1)));
}

// Call it once per screen: the top edge is moved relative to where it is, so a second call would
// raise it by 22 instead of 11.
void BaseShapeParamsScreen::AdjustLayout() {
  bottomLine.SetFirstOption(true);
  bottomLine.SetSecondOption(false);
  GridLayout& grid = builder->GetGrid();
  // The rows take most of the gap under the status bar for room; the first row's frame may touch
  // the bar, its caption stays clear of it.
  grid.area.y1 -= 11;
  grid.UseSmallGap();
}

void BaseShapeParamsScreen::AddNameLayerCommentControls(TextOf text) {
  const SCREEN_MODEL::CodeModel& model = GetModel();
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  builder->AddValueButtonWithTemplate(text(L"Name"), model.pointName, 0, nullptr);
  builder->PushColumnWidth(layout.GetButtonWidthQuarter());
  const Settings::SettingObjectPtr layer = GetCurrentMapLayer();
  // Without a current map layer the button gets an empty id, so the row keeps its three columns.
  builder->AddValueButtonWithTemplate(text(L"Layer"), layer ? layer->GetId().Text() : std::string(), 0, nullptr);
  auto* comment = new BindingCommand();
  comment->SetSettingId(model.comment);
  builder->AddCommandButton(text(L"Comment"), CGUICommandPtr(comment));
  builder->GetGrid().NextRow();
}

void BaseShapeParamsScreen::AddCodeControls() {
  const CodeRecord& code = GetModel().surveyCodeKeys;
  builder->PushColumnWidth(layout.GetButtonWidthHalf());
  builder->AddValueCommandButton(SharedText(L"Code"), code.CodeName, Handler([this] { OnCodeClicked(); }), nullptr);
  builder->AddSymbolValueButton(SharedText(L"Symbol"), code.Symbol)->SetGrayedOut(true);
  builder->GetGrid().NextRow();
}

void BaseShapeParamsScreen::AddAttributeControls(float rowHeight) {
  GridLayout& grid = builder->GetGrid();
  builder->PushRowHeight(rowHeight);
  const std::size_t count = GetModel().surveyCodeKeys.AttrNames.size();
  // Sized up front so that index i means the same attribute in both button lists and in the model;
  // a rebuild also drops the earlier pointers.
  attributeNameButtons_.assign(count, nullptr);
  attributeValueButtons_.assign(count, nullptr);
  const Localization::TranslatedText empty{eC_String()};
  for (std::size_t i = 0; i < count; ++i) {
    // Moves on between rows only, so no blank row appears above the first attribute.
    if (i > 0) grid.NextRow();
    grid.SetRowHorizontalGap(0);
    grid.SetRowGap(0);
    builder->PushColumnWidth(layout.GetButtonWidthOneThird());
    attributeNameButtons_[i] = builder->AddMenuButton(empty, 0);
    attributeNameButtons_[i]->SetGrayedOut(true);
    // The gap inside the row is zero, so the value button takes in the two gaps of a normal
    // three-column row. With thirds of 100 and a gap of 5 it is 210 wide, and 100 + 210 equals 3 *
    // 100 + 2 * 5.
    builder->PushColumnWidth(2 * (layout.GetButtonWidthOneThird() + layout.GetHorizontalGap()));
    attributeValueButtons_[i] = builder->AddCommandButton(empty, Handler([this, i] { OnAttributeValueClicked(i); }));
  }
  // The buttons were created with empty captions; this gives them their text.
  RefreshAttributeControls();
  // Puts the small gap and, below, the normal button height back, or the rows that follow would
  // inherit the attribute rows' tight layout.
  grid.SetRowGapSmall();
  grid.NextRow();
  builder->PushRowHeight(layout.GetButtonHeight());
}

// Walks the buttons and not the model's lists, so it does nothing on a screen that has not built
// attribute rows.
void BaseShapeParamsScreen::RefreshAttributeControls() {
  const CodeRecord& code = GetModel().surveyCodeKeys;
  auto* attributes = SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::CodeAttrModel>();
  const std::wstring codeName = Settings::GetValueTextById(code.CodeName);
  for (std::size_t i = 0; i < attributeNameButtons_.size(); ++i) {
    const std::wstring name = Settings::GetValueTextById(code.AttrNames.at(i));
    const std::wstring value = Settings::GetValueTextById(code.AttrValues.at(i));
    // Registers the current value under its code and attribute name, which is why
    // OnAttributeValueClicked can find a list holding just the value already set.
    attributes->AddValue(codeName, name, value);
    attributeNameButtons_[i]->SetCaption(Untranslated(name.empty() ? attributes->GetEmptyNameText() : name));
    attributeValueButtons_[i]->SetCaption(Untranslated(value.empty() ? attributes->GetEmptyValueText() : value));
    // A value belongs to a named attribute, so a row without a name is greyed out.
    attributeValueButtons_[i]->SetGrayedOut(name.empty());
  }
}

// With "Oak" as the current value, an empty list or {"Oak"} gives true; {"Elm"} or {"Oak", "Elm"}
// gives false, because there is something else to choose.
bool BaseShapeParamsScreen::TypesOnKeyboard(const std::vector<std::wstring>& stored, const std::wstring& current) {
  return stored.empty() || (stored.size() == 1 && stored.front() == current);
}

void BaseShapeParamsScreen::OnAttributeValueClicked(std::size_t index) {
  const CodeRecord& code = GetModel().surveyCodeKeys;
  if (index >= code.AttrValues.size()) return;
  auto* attributes = SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::CodeAttrModel>();
  // The attribute model is shared across the program, so code name, attribute name and value id
  // are set in it before the values screen is opened.
  attributes->codeName = Settings::GetValueTextById(code.CodeName);
  attributes->attributeName = Settings::GetValueTextById(code.AttrNames[index]);
  attributes->SetValueKey(code.AttrValues[index]);
  if (TypesOnKeyboard(attributes->GetValues(), Settings::GetValueTextById(code.AttrValues[index]))) {
    auto* editor = new BindingCommand();
    editor->SetSettingId(code.AttrValues[index]);
    Post(editor);
  } else {
    Post(new Commands::SwitchToScreen(kAttributesValuesScreenId, nullptr, 1));
  }
}

void BaseShapeParamsScreen::OnCodeClicked() {
  SCREEN_MODEL::CodeModel& model = GetModel();
  // The model keeps this name as UTF-8 while settings give wide text. It is set before the switch
  // so that the selection screen can start from the current code.
  model.currentCodeName = Util::WideToUtf8(Settings::GetValueTextById(model.surveyCodeKeys.CodeName));
  Post(new Commands::SwitchToScreen(kSelectCodeScreenId, nullptr, 1));
}

void BaseShapeParamsScreen::AddFavouriteCodeButtons() {
  builder->GetGrid().SetRowAlignment(2);
  builder->PushRowHeight(layout.GetButtonHeight());
  builder->PushColumnWidth(layout.GetButtonWidthOneSixth());
  // RefreshFavouriteCodeButtons pairs button i with slot id i, so leftovers from an earlier build
  // would shift the captions.
  favouriteButtons_.clear();
  for (const char* id : SurveyScreens::FavouriteSlotIds()) {
    // An own string, copied into both handlers, since they run long after this loop has ended.
    const std::string slot(id);
    const Localization::TranslatedText caption{
        Untranslated(Settings::GetValueTextById(FavouriteSlot(slot).CodeName))};
    favouriteButtons_.push_back(builder->AddCommandButtonWithPressCommand(
        caption, Handler([this, slot] { OnFavouriteCodePressed(slot); }),
        Handler([this, slot] { OnFavouriteCodeClicked(slot); })));
  }
}

CKP4LabelControl* BaseShapeParamsScreen::AddFavouritesHint(bool sizedToText) {
  builder->PushColumnWidth(layout.GetButtonWidthWhole());
  const StylesGen::ILabel font = controlTemplates.GetLabelBold_Center();
  CKP4LabelControl* hint = builder->AddLabelSized(
      Localization::TranslatedText(eC_String(SurveyScreens::kFavouritesHint)), &font.Storage(), sizedToText);
  builder->GetGrid().NextRow();
  return hint;
}

// Without this no tick arrives and a held favourite is never stored. The hold is checked once per
// interval, so it is noticed up to about 100 ms after the three seconds are over.
void BaseShapeParamsScreen::StartLongPressTimer() {
  CGUITimer::Instance().AddAnimationCallback(this, kAnimationIntervalMs);
}

void BaseShapeParamsScreen::RefreshFavouriteCodeButtons() {
  const auto& ids = SurveyScreens::FavouriteSlotIds();
  for (std::size_t i = 0; i < favouriteButtons_.size() && i < ids.size(); ++i)
    favouriteButtons_[i]->SetCaption(Untranslated(Settings::GetValueTextById(FavouriteSlot(ids[i]).CodeName)));
}

void BaseShapeParamsScreen::OnFavouriteCodePressed(const std::string& slot) {
  press_.Press(slot, CGUITimer::Instance().NowMs());
}

// The tick factor is ignored: the hold is measured with NowMs, so late or uneven ticks do not
// distort its length.
void BaseShapeParamsScreen::DoAnimate(const eC_Value&) { OnAnimationTick(); }

void BaseShapeParamsScreen::OnAnimationTick() {
  if (!press_.Tick(CGUITimer::Instance().NowMs())) return;
  // Current code into slot, the reverse of OnFavouriteCodeClicked. The slot's code name may change
  // with it, hence the new captions.
  SurveyScreens::CopyCodeValues(GetModel().surveyCodeKeys, FavouriteSlot(press_.Slot()));
  RefreshFavouriteCodeButtons();
}

void BaseShapeParamsScreen::OnFavouriteCodeClicked(const std::string& slot) {
  // press_ decides whether the click counts; when it refuses, the current code stays untouched.
  if (!press_.Click(slot)) return;
  SurveyScreens::CopyCodeValues(FavouriteSlot(slot), GetModel().surveyCodeKeys);
  // Only the attribute rows hold captions set by hand; the code and symbol buttons are bound to
  // setting ids.
  RefreshAttributeControls();
}
