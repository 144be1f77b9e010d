/*
 * Builds caption and value labels for coordinate rows and fills them with a base station's
 * position. The Add functions create the labels and remember them in the row structures, together
 * with the caption's two colours. Later code changes only the texts and valid flags of a row;
 * Refresh then carries them to the labels. A row that is not valid shows empty values and a greyed
 * caption. The rows keep plain pointers to labels made by the builder and do not delete them.
 */
#include "Screens/Bases/CoordinateRows.h"

#include <cstring>
#include <exception>

#include "Controls/Labels/CKP4LabelControl.h"
#include "Coordinates/Systems/SystemConversion.h"
#include "Localization/Translate.h"
#include "ScreenFramework/Builder/ScreenBuilder.h"
#include "ScreenModel/Ids/ObjectIds.h"
#include "StyleAccessors.h"

namespace SurveyScreens {

namespace {

CKP4LabelControl* AddRowLabel(ScreenBuilder& builder, const Localization::TranslatedText& text,
                              const StylesGen::StyleGroup* style) {
  return style ? builder.AddLabelSized(text, style, false) : builder.AddLabel(text);
}

// A row may be refreshed before its labels were added, when the pointers are still null.
void ShowLabel(CKP4LabelControl* label, const std::wstring& text) {
  if (label) label->SetTextIfChanged(eC_String(text));
}

CaptionLook LookOf(const ScreenBuilder& builder, const CKP4LabelControl* caption) {
  CaptionLook look;
  if (!caption) return look;
  look.enabled = caption->GetTextStyle().GetColor();
  try {
    look.disabled = TextStyleValues::FromStyle(builder.GetControlTemplates().GetButton().GetItemLabelDisable()).GetColor();
    // Set last, after the lookup that can throw, so that known is true only with both colours
    // filled in.
    look.known = true;
  } catch (const std::exception&) {
    // A theme without a disabled caption colour: the caption keeps its colour.
  }
  return look;
}

}  // namespace

void CoordinateRow::Clear() {
  valid = false;
  for (std::wstring& text : texts) text.clear();
}

void CaptionLook::Show(CKP4LabelControl* caption, bool shown) const {
  if (!caption) return;
  caption->SetGrayedOut(!shown);
  // Without both colours the grey flag above is the only change; applying a default colour would
  // spoil the caption.
  if (!known) return;
  TextStyleValues style = caption->GetTextStyle();
  const StyleColor& colour = shown ? enabled : disabled;
  // Refreshing an unchanged row ends here and causes no redraw.
  if (style.GetColor() == colour) return;
  style.SetColor(colour);
  caption->ApplyTextStyle(style);
  caption->InvalidateArea();
}

void CoordinateRow::Refresh() {
  look.Show(caption, valid);
  for (std::size_t i = 0; i < values.size(); ++i) ShowLabel(values[i], valid ? texts[i] : std::wstring());
}

void CoordinateSystemRow::Clear() {
  valid = false;
  text.clear();
}

void CoordinateSystemRow::Refresh() {
  look.Show(caption, valid);
  ShowLabel(value, valid ? text : std::wstring());
}

// Filling the rows only ever sets valid to true, so rows used before need this first or an old
// position could stay beside a new one. Labels and colours are kept.
void PositionRows::Clear() {
  local.Clear();
  wgs.Clear();
  system.Clear();
}

void PositionRows::Refresh() {
  local.Refresh();
  wgs.Refresh();
  system.Refresh();
}

void AddCoordinateRow(ScreenBuilder& builder, const Localization::TranslatedText& caption, float width,
                      CoordinateRow& row, const StylesGen::StyleGroup* style) {
  // The caption is narrow and the values wide enough for the longest formatted coordinate; the
  // height, shortest, takes the least.
  builder.PushColumnWidth(width - 110.0f);
  row.caption = AddRowLabel(builder, caption, style);
  builder.PopColumnWidth();
  // The colours must be read before the first Show: a caption already greyed would give the
  // disabled colour as its enabled one.
  row.look = LookOf(builder, row.caption);
  // With the caption the four columns take 4 * width - 5. For a width of 200 they are 90, 265, 280
  // and 160, together 795. A change to one column has to be made up in another to keep the row's
  // total.
  const float valueWidths[] = {width + 65.0f, width + 80.0f, width - 40.0f};
  for (std::size_t i = 0; i < row.values.size(); ++i) {
    builder.PushColumnWidth(valueWidths[i]);
    row.values[i] = AddRowLabel(builder, Localization::TranslatedText(eC_String()), style);
    builder.PopColumnWidth();
  }
  row.look.Show(row.caption, row.valid);
}

void AddCoordinateSystemRow(ScreenBuilder& builder, const Localization::TranslatedText& caption, float width,
                            CoordinateSystemRow& row, const StylesGen::StyleGroup* style) {
  builder.PushColumnWidth(width);
  row.caption = AddRowLabel(builder, caption, style);
  builder.PopColumnWidth();
  row.look = LookOf(builder, row.caption);
  // One part caption and two parts value: with a third of the layout's width passed in, the row
  // takes three thirds.
  builder.PushColumnWidth(2.0f * width);
  row.value = AddRowLabel(
      builder, Localization::TranslatedText(eC_String(), eC_String(), eC_String(L"No name group"), eC_String()),
      style);
  builder.PopColumnWidth();
  row.look.Show(row.caption, row.valid);
}

void AddPositionRows(ScreenBuilder& builder, const StylesGen::ILayout& layout,
                     Localization::TranslatedText (*text)(const wchar_t*), float rowHeight, PositionRows& rows) {
  GridLayout& grid = builder.GetGrid();
  builder.PushRowHeight(rowHeight);
  grid.NextRow();
  AddCoordinateRow(builder, text(L"Local"), layout.GetButtonWidthQuarter(), rows.local);
  grid.NextRow();
  AddCoordinateRow(builder, text(L"WGS84"), layout.GetButtonWidthQuarter(), rows.wgs);
  grid.NextRow();
  AddCoordinateSystemRow(builder, text(L"Coordinate System"), layout.GetButtonWidthOneThird(), rows.system);
  builder.PopRowHeight();
}

// Writes to the row structures only; the labels change at the next Refresh. A position with a NaN
// leaves the rows as they were.
void ShowBaseStationPosition(const SCREEN_MODEL::PositionWithSystem& position, PositionRows& rows) {
  CoordinateRow& local = rows.local;
  CoordinateRow& wgs = rows.wgs;
  CoordinateSystemRow& system = rows.system;
  if (position.HasNaN()) return;
  const GUID source = SCREEN_MODEL::Ids::FromStorageOrder(position.system);
  std::wstring sourceName;
  std::wstring targetName;
  if (ConvertAndFormatCoordinates(position.first, position.second, position.third, source, SCREEN_MODEL::Ids::kWgs84Geodetic,
                                  wgs.texts[0], wgs.texts[1], wgs.texts[2], sourceName, targetName)) {
    wgs.valid = true;
    system.text = sourceName;
    system.valid = true;
  }
  // A position already in WGS84 has no separate local form, so the local row is left alone instead
  // of repeating the row above.
  if (std::memcmp(&source, &SCREEN_MODEL::Ids::kWgs84Geodetic, sizeof(GUID)) == 0) return;
  // Source and target are the same system here, which formats the values without moving them. It
  // also supplies the system's name when the conversion to WGS84 failed, so the local row can be
  // valid without the other.
  if (ConvertAndFormatCoordinates(position.first, position.second, position.third, source, source, local.texts[0],
                                  local.texts[1], local.texts[2], sourceName, targetName)) {
    local.valid = true;
    system.text = sourceName;
    system.valid = true;
  }
}

}  // namespace SurveyScreens
