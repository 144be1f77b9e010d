/*
 * Buttons that share their width between a caption and one or more values. The base class owns the
 * inner caption button, the unbroken caption text and a value style per state; a state change goes
 * through OnStateChanged, which styles the caption and then hands the value style to the subclass.
 * The single-value button refits its caption after each change of caption, value, style, arrows or
 * lead, all ending in FitCaption. The multi-value button instead places its labels in cells
 * whenever one is added.
 */
#include "Controls/Buttons/ValueButtons.h"

#include <algorithm>
#include <string>

#include "Controls/Buttons/CaptionButton.h"
#include "GuiKit/Focus/CGUIFocus.h"
#include "GuiKit/Drawing/CFntWrap.h"

namespace {
// Blank space kept between the caption's box and the value's left end.
constexpr eC_Value kCaptionValueGap = 8;
// The value's box stops this far before the right text indent (or the arrow, where that is wider).
constexpr eC_Value kValueRightMargin = 15;
// Before the arrow the picture's own indent already keeps the value clear of it.
constexpr eC_Value kValueArrowGap = 4;
}

ValueButtonBase::ValueButtonBase(CGUICompositeObject* parent, eC_Value width, eC_Value height,
                                 const StylesGen::IControlTemplates& templates, const StylesGen::StyleGroup& style,
                                 ObjectHandle_t id)
    : CKP4BGContainer(parent, width, height, templates, &style, id) {
  const StylesGen::IValueButton values(style);
  normalValue_ = TextStyleValues::FromStyle(values.GetItemInfoNormal());
  activeValue_ = TextStyleValues::FromStyle(values.GetItemInfoActive());
  disabledValue_ = TextStyleValues::FromStyle(values.GetItemInfoDisable());
  captionButton_ = MakeCaptionButton(*this);
}

// The text is stored before the hook runs, because FitCaption, called from the hook, reads it back
// through GetCaption. The label first gets the whole text and may then be given a two-line form.
void ValueButtonBase::SetCaption(const eC_String& text) {
  caption_ = text;
  captionButton_->SetLabel(text);
  OnCaptionChanged();
}

void ValueButtonBase::ShowCaptionAs(const eC_String& shown) {
  // Refitting happens on many changes that leave the caption as it was; the comparison avoids
  // setting the same label again.
  if (captionButton_->GetLabel()->GetText() != shown) captionButton_->SetLabel(shown);
}

void ValueButtonBase::SetNormalValueTextStyle(const TextStyleValues& style) {
  normalValue_ = style;
  // The state itself has not changed here, so a reapply is requested first; the new style then
  // reaches the labels through OnStateChanged.
  RequestReapply();
  UpdateState();
}

void ValueButtonBase::SetActiveValueTextStyle(const TextStyleValues& style) {
  activeValue_ = style;
  RequestReapply();
  UpdateState();
}

void ValueButtonBase::SetDisabledValueTextStyle(const TextStyleValues& style) {
  disabledValue_ = style;
  RequestReapply();
  UpdateState();
}

const TextStyleValues& ValueButtonBase::GetValueTextStyleOf(int state) const {
  if (state == vs_Active) return activeValue_;
  if (state == vs_Disabled) return disabledValue_;
  return normalValue_;
}

void ValueButtonBase::OnStateChanged(const int& state) {
  // The caption's style goes first: applying the value style can end in FitCaption, which measures
  // with the caption's current font.
  captionButton_->ApplyTextStyle(GetTextStyleOf(state));
  ApplyValueStyle(GetValueTextStyleOf(state));
}

void ValueButtonBase::GetFocus() {
  CKP4BGContainer::GetFocus();
  if (CGUIFocus::GetFocussedObject() != captionButton_) captionButton_->RequestFocus();
}

void ValueButtonBase::SetTextAndHint(const eC_String& text, const eC_String& hint) {
  CKP4BGContainer::SetTextAndHint(text, hint);
  SetCaption(text);
}

CKP4ValueButtonControl::CKP4ValueButtonControl(CGUICompositeObject* parent, eC_Value width, eC_Value height,
                                               const StylesGen::IControlTemplates& templates,
                                               const StylesGen::StyleGroup* style, ObjectHandle_t id)
    : ValueButtonBase(parent, width, height, templates, *StyleOrDefault(style, templates.GetValueButton()), id),
      valueLabel_(new CKP4Label(this, 0, 0, width, height, eC_String())) {
  CGUIText& text = *valueLabel_->GetLabel();
  text.SetRelXPos(GetTextIndent());
  // The label covers the whole control; only its text box is narrowed, so that a right-aligned
  // value ends before the margin.
  text.SetTextWidth(TextAreaWidth() - ValueRightMargin());
  valueLabel_->ApplyTextStyle(GetValueTextStyleOf(vs_Normal));
  valueLabel_->SetClickThrough(true);
  GetCaptionButton()->GetLabel()->SetElided(true);
}

void CKP4ValueButtonControl::SetValueText(const eC_String& text) {
  valueLabel_->SetTextIfChanged(text);
  // A longer or shorter value changes the room left for the caption.
  FitCaption();
}

void CKP4ValueButtonControl::SetCaptionLead(eC_Value lead) {
  captionLead_ = lead;
  GetCaptionButton()->GetLabel()->SetRelXPos(GetTextIndent() + lead);
  FitCaption();
}

void CKP4ValueButtonControl::ApplyValueStyle(const TextStyleValues& style) {
  valueLabel_->ApplyTextStyle(style);
  FitCaption();
}

eC_Value CKP4ValueButtonControl::TextAreaWidth() const {
  // The right indent and the arrow share the same strip, so the wider one counts, not their sum.
  // Width 300 with indents of 10 and 20 gives 270; an arrow space of 35 makes it 255.
  return GetWidth() - GetTextIndent() - std::max<eC_Value>(GetRightTextIndent(), GetArrowSpace());
}

eC_Value CKP4ValueButtonControl::ValueRightMargin() const {
  // Equal widths count as no wider arrow and keep the larger margin.
  return GetArrowSpace() > GetRightTextIndent() ? kValueArrowGap : kValueRightMargin;
}

void CKP4ValueButtonControl::OnArrowsChanged() {
  // The arrow space enters both the text area and the margin, so the value's box is set anew
  // before the caption is fitted to it.
  valueLabel_->GetLabel()->SetTextWidth(TextAreaWidth() - ValueRightMargin());
  FitCaption();
}

// Gives the caption the room the value leaves, then shows it whole, on two lines or cut. The order
// matters: the width must be known before a break can be chosen.
void CKP4ValueButtonControl::FitCaption() {
  CGUIText& caption = *GetCaptionButton()->GetLabel();
  const eC_Value full = TextAreaWidth() - captionLead_;
  const eC_String& value = valueLabel_->GetLabel()->GetText();
  // A right-aligned value ends where its box ends, short of the full width: the caption must
  // stop short of the value's left end, not of where the value would end at the full width.
  CFntWrap* fonts = CFntWrap::GetInstance();
  eC_Value valueWidth = 0, valueHeight = 0;
  if (fonts && !value.IsEmpty()) {
    fonts->SetFont(valueLabel_->GetLabel()->GetFont());
    fonts->GetTextExtent(value, valueWidth, valueHeight);
  }
  // With a full width of 270, a margin of 15 and a value 60 wide, the value runs from 195 to 255
  // and the caption may use 187. Without a value, or without a font wrapper to measure it, the
  // caption gets the full width.
  const eC_Value left = valueWidth > 0 ? full - ValueRightMargin() - valueWidth - kCaptionValueGap : full;
  // A value that takes all the room would give zero or a negative width, so the box stays at least
  // 1 wide.
  caption.SetTextWidth(left > 0 ? left : 1);

  // A caption wider than its place breaks at the blank that leaves the narrower longest line,
  // if both lines fit and the button holds them; the words stay as given.
  const std::wstring given = GetCaption().ToWide();
  std::wstring shown = given;
  if (fonts && left > 0) {
    fonts->SetFont(caption.GetFont());
    const auto width = [fonts](const std::wstring& text) {
      eC_Value w = 0, h = 0;
      fonts->GetTextExtent(eC_String(text), w, h);
      return std::make_pair(w, h);
    };
    const auto whole = width(given);
    // A caption that brings its own line break is never broken again. The height test takes two
    // lines as twice the height of the unbroken text.
    if (given.find(L'\n') == std::wstring::npos && whole.first > left && 2 * whole.second <= GetHeight()) {
      // One more than the room means no break found yet. With a room of 100 and breaks whose
      // longer lines are 120, 90 and 95, the first is refused, the second taken and the third is
      // no better; on a tie the earlier blank stays.
      eC_Value best = left + 1;
      for (std::size_t at = given.find(L' '); at != std::wstring::npos; at = given.find(L' ', at + 1)) {
        const std::wstring first = given.substr(0, at), second = given.substr(at + 1);
        // A blank at the very start or end would leave an empty line.
        if (first.empty() || second.empty()) continue;
        const eC_Value longest = std::max(width(first).first, width(second).first);
        if (longest <= left && longest < best) best = longest, shown = first + L"\n" + second;
      }
    }
  }
  // Two lines and cutting with dots exclude each other: only a caption broken here is multi-line,
  // any other is shown as given and elided.
  caption.SetMultiLine(shown != given);
  caption.SetElided(shown == given);
  ShowCaptionAs(eC_String(shown));
}

CKP4MultiValueButton::CKP4MultiValueButton(CGUICompositeObject* parent, eC_Value width, eC_Value height,
                                           const StylesGen::IControlTemplates& templates,
                                           const StylesGen::StyleGroup* style, ObjectHandle_t id)
    : ValueButtonBase(parent, width, height, templates, *StyleOrDefault(style, templates.GetMultiValueButton()),
                      id) {}

void CKP4MultiValueButton::AddValueText(const eC_String& text) {
  if (values_.size() >= kMaxValues) return;
  const eC_Value textWidth = GetWidth() - GetTextIndent() - GetRightTextIndent();
  auto* label = new CKP4Label(this, 0, 0, textWidth, GetHeight(), text);
  label->GetLabel()->SetRelXPos(GetTextIndent());
  label->ApplyTextStyle(GetValueTextStyleOf(vs_Normal));
  label->SetClickThrough(true);
  values_.push_back(label);
  // The number of values decides the cells, so earlier labels may move or shrink when one is
  // added.
  Arrange();
}

void CKP4MultiValueButton::SetValueText(std::size_t index, const eC_String& text) {
  if (index < values_.size()) values_[index]->SetTextIfChanged(text);
}

void CKP4MultiValueButton::ApplyValueStyle(const TextStyleValues& style) {
  for (CKP4Label* label : values_) label->ApplyTextStyle(style);
}

void CKP4MultiValueButton::Arrange() {
  const std::size_t n = values_.size();
  // A single label keeps the full size it was created with.
  if (n < 2) return;
  const eC_Value total = GetWidth() - GetTextIndent() - GetRightTextIndent();
  const eC_Value half = GetHeight() / 2;
  auto place = [](CKP4Label* label, eC_Value x, eC_Value y, eC_Value width, eC_Value height) {
    label->SetXPos(x);
    label->SetYPos(y);
    label->SetWidth(width);
    label->SetHeight(height);
    label->GetLabel()->SetTextHeight(height);
  };
  // With three or four values the left column gets half the total at a ratio of 1: 260 gives 130.
  // With two, the labels keep their full width and are only stacked.
  const eC_Value leftWidth = n >= 3 ? firstColumnRatio_ * total / 2 : values_[0]->GetWidth();
  place(values_[0], values_[0]->GetRelXPos(), 0, leftWidth, half);
  place(values_[1], values_[1]->GetRelXPos(), half, leftWidth, half);
  if (n >= 3) {
    const eC_Value rightX = values_[0]->GetRelXPos() + leftWidth;
    // The third value fills the right column's height until a fourth arrives and takes the lower
    // half. The column's width is what the left one leaves, so the two add up to the total.
    place(values_[2], rightX, 0, total - leftWidth, n == 4 ? half : GetHeight());
    if (n == 4) place(values_[3], rightX, values_[1]->GetRelYPos(), total - leftWidth, half);
  }
}

AutoTests::PropertyMap CKP4ValueButtonControl::GetAutoTestProperties() const {
  AutoTests::PropertyMap properties = CKP4BGContainer::GetAutoTestProperties();
  properties.emplace("Value", GetValueText().ToUtf8());
  return properties;
}
