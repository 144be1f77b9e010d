/*
 * Builds the screen that edits one code filter of the shapes filter model, chosen by the model's
 * edited index. Four fixed fields come first, two to a row, followed by up to seven attribute rows
 * of name, condition and value. Controls are tied to the model through setting ids, so edits go to
 * the bound settings and not through this constructor. Greying is worked out once from the values
 * found while building.
 */
#include "Screens/FilterScreens/CodeFilterScreen.h"

#include <string>

#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Buttons/ValueButtons.h"
#include "Localization/ContextTexts.h"
#include "Localization/Translate.h"
#include "ScreenFramework/Binders/BindingCommand.h"
#include "Controls/BottomLine/BottomLineButtons.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "Screens/FilterScreens/FilterModelAccess.h"

namespace FilterScreens {
namespace {

constexpr float kConditionWidth = 77;
// Two condition-and-value pairs and the gap between them end where an attribute row ends: at
// 317 px the right-hand values ran 9 px past the screen's right side, their rounded ends cut off.
constexpr float kValueWidth = 312.5f;
constexpr float kAttributeValueWidth = 520;
constexpr float kAttributeRowHeight = 33;

const Localization::ContextTexts Text(L"Code Filter");

// Wraps text that comes from the model or is blank, so it is shown as it stands and not looked up
// as a translation key.
Localization::TranslatedText Untranslated(const std::wstring& text) {
  return Localization::TranslatedText(eC_String(text));
}

std::wstring OrEmpty(const std::wstring& text) { return text.empty() ? CodeFilterScreen::kEmpty : text; }

// Greyed out only: a value switched off can still be typed in ahead of switching its condition on.
void Grey(CGUIObject* control, bool grey) {
  if (control) control->SetGrayedOut(grey);
}

const bool registered = RegisterScreen(CodeFilterScreen::kScreenId, L"Code Filter", &CreateScreen<CodeFilterScreen>, 5, 1);

}  // namespace

CodeFilterScreen::CodeFilterScreen(const ScreenCreateArgs& args) : BaseScreenWithModel(args) {
  bottomLine = BottomLineButtons::MakeBackApply();
  SCREEN_MODEL::ShapesFilterModel& model = GetShapesFilterModel();
  index_ = model._editedCodeFilter;
  // With no valid filter selected the constructor stops here, leaving the bottom line but none of
  // the fields. The negative test comes first because the cast would turn -1 into a huge index.
  if (index_ < 0 || std::size_t(index_) >= model._codeFilters.size()) return;
  SCREEN_MODEL::ShapesFilterModel::CodeFilter& filter = model._codeFilters[std::size_t(index_)];
  GridLayout& grid = builder->GetGrid();
  // Automatic gaps are turned off so that a condition sits directly against its value; the one gap
  // needed within a row is added by hand below.
  grid.UseZeroGap();
  grid.defaultHorizontalGap = 0;

  // Pairs a condition with its value's setting id. The pointer leads into the model's filter and
  // is used during construction alone.
  struct Field {
    SCREEN_MODEL::ShapesFilterModel::TextProperty* condition;
    std::string valueId;
    const wchar_t* caption;
  };
  const Field fields[4] = {
      {&filter._codeNameFilteringCondition, filter._codeName.GetSettingId(), L"Code"},
      {&filter._codeNumberFilteringCondition, filter._codeNumber.GetSettingId(), L"Number"},
      {&filter._codeCategoryFilteringCondition, filter._codeCategory.GetSettingId(), L"Category"},
      {&filter._codeDescriptionFilteringCondition, filter._codeDescription.GetSettingId(), L"Description"},
  };
  for (int f = 0; f < 4; ++f) {
    builder->PushColumnWidth(kConditionWidth);
    builder->AddValueButtonWithTemplate(Untranslated(L""), fields[f].condition->GetSettingId(), 0, nullptr);
    builder->PopColumnWidth();
    builder->PushColumnWidth(kValueWidth);
    values_[f] = builder->AddValueButtonWithTemplate(Text(fields[f].caption), fields[f].valueId, 0, nullptr);
    builder->PopColumnWidth();
    Grey(values_[f], fields[f].condition->GetValue() == kOff);
    // Even fields are followed by a gap and odd ones end the row, giving Code and Number, then
    // Category and Description. A row is 2 * (77 + 312.5) = 779 px plus that gap.
    if (f % 2 == 0) {
      grid.AddSpacer(layout.GetHorizontalGap(), 0);
    } else {
      grid.NextRow();
    }
  }

  builder->PushRowHeight(kAttributeRowHeight);
  // One index reads names, conditions and values alike, so the other two lists must be at least as
  // long as the part of the name list used here. Names beyond the seventh are not shown.
  for (std::size_t j = 0; j < filter._codeAttrNames.size() && j < 7; ++j) {
    const std::wstring name = filter._codeAttrNames[j].GetValue();
    const std::wstring value = filter._codeAttrValues[j].GetValue();
    const bool noName = name.empty();
    builder->PushColumnWidth(layout.GetButtonWidthQuarter());
    attributeNames_[j] = builder->AddCommandButton(
        Untranslated(OrEmpty(name)),
        CGUICommandPtr(new BindingCommand(filter._codeAttrNames[j].GetSettingId(), 0)));
    builder->PopColumnWidth();
    builder->PushColumnWidth(kConditionWidth);
    attributeConditions_[j] =
        builder->AddValueButtonWithTemplate(Untranslated(L""), filter._codeAttrConditions[j].GetSettingId(), 0, nullptr);
    builder->PopColumnWidth();
    // A condition means nothing without an attribute name, so it is greyed until there is one; the
    // value needs both a name and a condition that is not off.
    Grey(attributeConditions_[j], noName);
    builder->PushColumnWidth(kAttributeValueWidth);
    attributeValues_[j] = builder->AddCommandButton(
        Untranslated(OrEmpty(value)),
        CGUICommandPtr(new BindingCommand(filter._codeAttrValues[j].GetSettingId(), 0)));
    builder->PopColumnWidth();
    Grey(attributeValues_[j], noName || filter._codeAttrConditions[j].GetValue() == kOff);
    grid.NextRow();
  }
  builder->PopRowHeight();
  // Positions are worked out once all rows are in the grid, so controls have to be added before
  // this call.
  grid.Arrange();
}

}  // namespace FilterScreens

// Gives code outside the namespace the result of the registration. When this file is linked from a
// static library, a call to this function also pulls it in, and with it the registration.
bool CodeFilterScreenRegistered() { return FilterScreens::registered; }
