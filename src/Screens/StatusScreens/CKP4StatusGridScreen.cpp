#include "Screens/StatusScreens/CKP4StatusGridScreen.h"

#include <algorithm>
#include <map>

#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Enumerations/StyleEnumerations.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "Localization/Translate.h"

namespace {

const StyleColor kGood = StyleColor::FromStyle({0, 255, 0, 255});
const StyleColor kBad = StyleColor::FromStyle({255, 0, 0, 255});

// A verdict's look from the screen style's status-field group: its pieces, tinted at rest in one
// colour and focused or pressed in another.
void TakeLook(CKP4ButtonControl& field, const StylesGen::IStatusFieldLook& look) {
  field.SetBackgrounds(BackgroundSetValues::FromStyle(look.GetBackgrounds()));
  field.SetNormalBackgroundColor(StyleColor::FromStyle(look.GetEmptyBgColor()));
  field.SetPressedAndSelectedBackgroundColor(StyleColor::FromStyle(look.GetSelectedBgColor()));
}

// Smaller fonts of the theme, largest first, for captions wider than their column.
const wchar_t* const kSmallerFonts[] = {L"FNT_20", L"FNT_18", L"FNT_16"};

int FontByName(const wchar_t* name) {
  try {
    return static_cast<int>(FontResource_t_FromString(name));
  } catch (const std::exception&) {
    return 0;
  }
}

// A caption too wide for its column (the fifth group's "V2-GNSS_REV5") steps down through the
// smaller fonts until it fits, so that it does not run into its neighbour; the others keep the
// template's font, also after a caption is replaced.
void FitCaption(CKP4LabelControl& label, int templateFont) {
  TextStyleValues style = label.GetStoredTextStyle();
  style.SetFont(templateFont);
  const eC_String text = label.GetLabel()->GetText();
  for (const wchar_t* name : kSmallerFonts) {
    if (MeasureText(text, static_cast<FontResource_t>(style.GetFont())).first <= label.GetWidth()) break;
    if (const int smaller = FontByName(name)) style.SetFont(smaller);
  }
  if (style != label.GetStoredTextStyle()) label.SetTextStyle(style);
}

}  // namespace

CKP4StatusGridScreen::CKP4StatusGridScreen(const ScreenCreateArgs& args, const wchar_t* context, int overallNumber)
    : CKP4BaseScreen(args), context_(context), overallNumber_(overallNumber) {
  builder->PushColumnWidth(layout.GetButtonWidthOneSixth());
  // Label-high rows: ten rows and the four gaps between the groups fit above the bottom line.
  builder->PushRowHeight(layout.GetLabelHeight());
  builder->GetGrid().UseNormalGap();
}

CKP4StatusGridScreen::~CKP4StatusGridScreen() {
  CGUITimer::Instance().RemoveAllAnimationCallbacks(this);
}

void CKP4StatusGridScreen::StartTicks() {
  CGUITimer::Instance().AddAnimationCallback(this, kTickMs);
  OnTick();
}

void CKP4StatusGridScreen::DoAnimate(const eC_Value&) { OnTick(); }

void CKP4StatusGridScreen::AddGroup(const std::vector<StatusGrid::Item>& items) {
  GridLayout& grid = builder->GetGrid();
  const eC_String context(context_);
  std::vector<Row> added;
  grid.NextRow();
  // The captions sit on their values; the groups stand apart by the grid's gap.
  grid.SetRowGap(0.0f);
  for (const StatusGrid::Item& item : items) {
    Row row;
    row.item = item;
    row.caption = builder->AddLabel(Localization::Translate(eC_String(item.caption), context));
    if (row.caption) {
      row.captionFont = row.caption->GetStoredTextStyle().GetFont();
      FitCaption(*row.caption, row.captionFont);
    }
    added.push_back(row);
  }
  grid.NextRow();
  for (Row& row : added) {
    row.value = builder->AddButton(Localization::Translate(eC_String(), context), 0);
    // The field carries its caption's hint.
    if (row.value)
      row.value->CKP4BGContainer::SetTextAndHint(
          eC_String(), Localization::Translate(eC_String(row.item.caption), context).Hint);
    rows_.push_back(row);
  }
}

void CKP4StatusGridScreen::AddGroups(const std::vector<StatusGrid::Item>& items) {
  for (std::size_t first = 0; first < items.size(); first += StatusGrid::kGroupSize) {
    const std::size_t last = std::min(items.size(), first + StatusGrid::kGroupSize);
    AddGroup(std::vector<StatusGrid::Item>(items.begin() + static_cast<std::ptrdiff_t>(first),
                                           items.begin() + static_cast<std::ptrdiff_t>(last)));
  }
}

void CKP4StatusGridScreen::ReplaceItems(std::size_t first, const std::vector<StatusGrid::Item>& items) {
  const eC_String context(context_);
  for (std::size_t i = 0; i < items.size() && first + i < rows_.size(); ++i) {
    Row& row = rows_[first + i];
    if (row.item.caption == items[i].caption && row.item.number == items[i].number) continue;
    row.item = items[i];
    row.hardware.reset();
    row.counter.reset();
    row.hasShown = false;
    const Localization::TranslatedText text = Localization::Translate(eC_String(items[i].caption), context);
    if (row.caption) {
      row.caption->SetTextAndHint(text.Text, text.Hint);
      FitCaption(*row.caption, row.captionFont);
    }
    if (row.value) {
      row.value->CKP4BGContainer::SetTextAndHint(eC_String(), text.Hint);
      row.value->SetCaption(eC_String());
    }
  }
}

const CKP4StatusGridScreen::Row* CKP4StatusGridScreen::FindRow(const std::wstring& caption) const {
  const auto found = std::find_if(rows_.begin(), rows_.end(), [&](const Row& r) { return r.item.caption == caption; });
  return found == rows_.end() ? nullptr : &*found;
}

void CKP4StatusGridScreen::Show(Row& row, double value) {
  if (row.hasShown && row.shown == value) return;
  row.hasShown = true;
  row.shown = value;
  row.good = IsGood(row, value);
  ++row.redraws;
  if (!row.value) return;
  CKP4Button* inner = row.value->GetInnerButton();
  // The verdict is the field's background set and its caption style's colour, focused or not.
  const StylesGen::IStatusField fields = controlTemplates.GetStatusField();
  TakeLook(*row.value, row.good ? fields.GetGood() : fields.GetBad());
  const StyleColor& verdict = row.good ? kGood : kBad;
  TextStyleValues normal = row.value->GetNormalTextStyle();
  normal.SetColor(verdict);
  row.value->SetNormalTextStyle(normal);
  TextStyleValues active = row.value->GetActiveTextStyle();
  active.SetColor(verdict);
  row.value->SetActiveTextStyle(active);
  inner->InvalidateArea();
  const eC_String context(context_);
  if (row.item.number == overallNumber_)
    row.value->SetCaption(Localization::Translate(eC_String(row.good ? L"GOOD" : L"BAD"), context).Text);
  else
    row.value->SetCaption(eC_String(Format(row, value)));
  row.value->InvalidateArea();
}

void CKP4StatusGridScreen::OnTick() {
  // The walk goes in ascending number order, as the store numbers them.
  std::multimap<int, Row*> byNumber;
  Row* overall = nullptr;
  for (Row& row : rows_) {
    if (row.item.number == overallNumber_)
      overall = &row;
    else if (row.item.number != StatusGrid::kReservedNumber)
      byNumber.emplace(row.item.number, &row);
  }
  bool anyBad = false;
  int position = 0;
  for (auto& [number, row] : byNumber) {
    double value = 0.0;
    const bool has = Read(number, &value);
    const bool bad = has && !IsGood(*row, value);
    OnWalk(position++, *row, bad);
    if (!has) continue;
    Show(*row, value);
    anyBad = anyBad || bad;
  }
  // The verdict's own entry closes the walk (it is the highest number), judged by nothing.
  // Values not measured yet leave it out: with none, the verdict is "GOOD".
  if (overall) OnWalk(position++, *overall, false);
  Write(overallNumber_, anyBad ? 1.0 : 0.0);
  double verdict = 0.0;
  if (overall && Read(overallNumber_, &verdict)) Show(*overall, verdict);
}
