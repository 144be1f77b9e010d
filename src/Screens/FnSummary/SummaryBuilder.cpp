/*
 * Turns settings of one Fn group into caption and value rows, either as label cells on a screen or
 * as entries in a list. The row methods here end in AddRow, which picks the target: the list while
 * items_ is set, otherwise the screen builder. BuildAll and Collect therefore set items_ before
 * they run the columns. fnIndex_ selects the group whose stored texts the setting rows read, and
 * captionStyle_, fixed by the constructor, decides whether captions get a colon.
 */
#include "Screens/FnSummary/SummaryBuilder.h"

#include "Controls/Base/StyleValues.h"
#include "Controls/Labels/KP4LabelControlWithCaption.h"
#include "Core/Settings/DisplayText.h"
#include "Core/Settings/SettingAccessors.h"
#include "Localization/Translate.h"
#include "ScreenFramework/Builder/ScreenBuilder.h"
#include "Settings/Interfaces/ISettingView.h"
#include "Settings/Views/ValueTextFunctions.h"
#include "Enumerations/StyleEnumerations.h"
#include "Utils/Text/TextConversion.h"

namespace FnScreen {
namespace {

const wchar_t* const kContext = L"Fn Screen";
constexpr float kRowHeight = 24.0f;
constexpr int kLeft = 0;
constexpr int kRight = 1;
constexpr int kCentred = 2;
constexpr int kTopAligned = 0;

// Starts from the label's stored style, so whatever is not set here, such as the horizontal
// alignment, stays as it was.
void ApplyTextStyle(CKP4LabelControl* label, const wchar_t* font, const StyleColor& colour) {
  TextStyleValues style = label->GetStoredTextStyle();
  style.SetFont(static_cast<int>(FontResource_t_FromString(font)));
  style.SetVerAlignment(kTopAligned);
  style.SetColor(colour);
  label->SetTextStyle(style);
}

}  // namespace

SummaryBuilder::SummaryBuilder(ScreenBuilder& builder, const StylesGen::IStyle& style)
    : builder_(&builder), style_(&style), captionStyle_(0) {}

// builder_ and style_ stay null in this form, so AddRow drops a row unless Collect has set a list.
SummaryBuilder::SummaryBuilder() : captionStyle_(1) {}

// The range check keeps the array access valid: 4 gives "F5", while 5 or -1 falls back to "F1".
std::wstring SummaryBuilder::GetGroupName() const {
  static const wchar_t* const kGroups[] = {L"F1", L"F2", L"F3", L"F4", L"F5"};
  return fnIndex_ >= 0 && fnIndex_ < 5 ? kGroups[fnIndex_] : kGroups[0];
}

// The index is stored before the builder check, so the group changes even when nothing can be laid
// out.
void SummaryBuilder::BuildAll(int fnIndex) {
  fnIndex_ = fnIndex;
  if (!builder_) return;
  builder_->PushRowHeight(kRowHeight);
  builder_->PushColumnWidth(builder_->GetLayout().GetButtonWidthOneThird());
  items_ = nullptr;
  BuildColumn(kLeft, &SummaryBuilder::BuildReceiverColumn);
  BuildColumn(kCentred, &SummaryBuilder::BuildDataLinkColumn);
  BuildColumn(kRight, &SummaryBuilder::BuildCommunicationColumn);
}

// The alignment has to be set before the column adds its rows, and the rows arranged before the
// grid is cleared for the next column.
void SummaryBuilder::BuildColumn(int alignment, void (SummaryBuilder::*column)()) {
  GridLayout& grid = builder_->GetGrid();
  grid.defaultAlignment = alignment;
  (this->*column)();
  grid.Arrange();
  // Back to the first row: every column starts at the top.
  grid.Clear();
}

// The order is fixed whatever the mask: 5 gives the receiver rows, then the communication rows; 0
// just empties the list.
void SummaryBuilder::Collect(int columnMask, SummaryItems& items) {
  items.clear();
  items_ = &items;
  if (columnMask & kReceiverColumn) BuildReceiverColumn();
  if (columnMask & kDataLinkColumn) BuildDataLinkColumn();
  if (columnMask & kCommunicationColumn) BuildCommunicationColumn();
  // The list belongs to the caller. Left set, the pointer could outlive it and would divert later
  // rows away from the screen.
  items_ = nullptr;
}

void SummaryBuilder::AddRow(const Localization::TranslatedText& caption, const std::wstring& value) {
  // Tested first because collecting has to work without a builder or style.
  if (items_) {
    items_->push_back(SummaryItem{caption.Text.ToWide(), value});
    return;
  }
  if (!builder_ || !style_) return;
  const StylesGen::IControlTemplates templates = builder_->GetControlTemplates();
  KP4LabelControlWithCaption* cell =
      builder_->AddLabelWithCaption(caption.Text, eC_String(value), &templates.GetLabelBold().Storage(),
                                    &templates.GetLabel().Storage());
  const StyleColor colour = TextStyleValues::FromStyle(templates.GetLabelValue().GetItemHeading()).GetColor();
  ApplyTextStyle(cell->GetCaptionLabel(), L"FNT_18_BOLD", colour);
  ApplyTextStyle(cell->GetValueLabel(), L"FNT_20", colour);
  cell->SetFocussable(true);
  // A value wider than its third of the screen wraps below its caption, not into the next column.
  cell->SetValueWordWrap(true);
  cell->Arrange();
  builder_->GetGrid().NextRow();
}

void SummaryBuilder::AddTextRow(const Localization::TranslatedText& caption, const Localization::TranslatedText& value) {
  AddRow(caption, value.Text.ToWide());
}

void SummaryBuilder::AddSettingRow(const Localization::TranslatedText& caption, const std::string& settingId) {
  AddRow(caption, GetDisplayText(settingId));
}

void SummaryBuilder::AddSettingPairRow(const Localization::TranslatedText& caption, const std::string& firstId,
                                       const std::string& secondId) {
  std::wstring value;
  AppendSettingText(value, firstId, L", ");
  AppendSettingText(value, secondId, L", ");
  AddRow(caption, value);
}

// The separator depends on what is already gathered: "A" then "B" with ", " gives "A, B", and an
// empty start gets no leading separator.
void SummaryBuilder::AppendText(std::wstring& value, const std::wstring& text, const std::wstring& separator) {
  if (!value.empty()) value += separator;
  value += text;
}

void SummaryBuilder::AppendSettingText(std::wstring& value, const std::string& settingId,
                                       const std::wstring& separator) {
  AppendText(value, GetDisplayText(settingId), separator);
}

Localization::TranslatedText SummaryBuilder::MakeCaption(const Localization::TranslatedText& text) const {
  Localization::TranslatedText caption = text;
  // An empty caption stays empty instead of showing a lone colon.
  if (captionStyle_ == 0 && !text.Text.ToWide().empty())
    caption.Text = eC_String(text.Text.ToWide() + Localization::TranslateToWString(L":", kContext));
  return caption;
}

Localization::TranslatedText SummaryBuilder::Caption(const wchar_t* text) const {
  return MakeCaption(Localization::Translate(eC_String(text), eC_String(kContext)));
}

std::wstring SummaryBuilder::GetGroupValueText(const std::string& settingId) const {
  return Settings::GetValueTextInGroupById(settingId, GetGroupName());
}

// Compares the stored text exactly, case included, not the formatted text that GetDisplayText
// returns.
bool SummaryBuilder::IsGroupValue(const std::string& settingId, const std::wstring& text) const {
  return GetGroupValueText(settingId) == text;
}

bool SummaryBuilder::IsGroupValueOn(const std::string& settingId) const {
  return Settings::ValueTextToBool(GetGroupValueText(settingId));
}

// Formats the group's stored text with the setting's preset list view, so the result is meant for
// showing, not for IsGroupValue.
std::wstring SummaryBuilder::GetDisplayText(const std::string& settingId) const {
  const Settings::SettingViewPtr view = Settings::GetSettingView(settingId, Settings::kPresetListView);
  return Settings::FormatValueText(Settings::GetObjectById(settingId), GetGroupValueText(settingId), view, true);
}

// Keeps the length: "1234" becomes "****".
std::wstring MaskSecret(const std::wstring& text) { return std::wstring(text.size(), L'*'); }

// The default builder keeps fnIndex_ at 0, which is what selects "F1", and adds no colon to the
// captions.
std::vector<std::pair<std::string, std::string>> CollectReportPairs() {
  SummaryBuilder builder;
  SummaryItems items;
  builder.Collect(kAllColumns, items);
  std::vector<std::pair<std::string, std::string>> pairs;
  pairs.reserve(items.size());
  for (const SummaryItem& item : items) pairs.emplace_back(Util::WideToUtf8(item.caption), Util::WideToUtf8(item.value));
  return pairs;
}

}  // namespace FnScreen
