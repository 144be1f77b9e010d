#include "Controls/Tables/ModelItems.h"

#include <algorithm>
#include <cmath>

#include "Controls/Base/CKP4BGCompositeObject.h"
#include "Controls/Base/ReadableColour.h"
#include "GuiKit/Drawing/CGfxWrap.h"
#include "GuiKit/Values/CGUITableModel.h"
#include "StyleAccessors.h"

CGUIObject* CKP4ModelItemText::CreateControl(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width,
                                             eC_Value height) {
  auto* label = new CKP4Label(parent, x, y, width, height, text_, true);
  // A long cell text ends in "..." at its cell's edge instead of running into the next cell.
  label->GetLabel()->SetElided(true);
  return label;
}

namespace {

// Small texts (the rows' fonts are 16 and 20 px) read at 4.5:1 against their ground; the aim
// stands a little above, as the pieces a row is drawn with come out a shade off its colour
// (#4a5157 for #4a5057).
constexpr double kSmallTextContrast = 4.6;

// The item's colour as the cell shows it: as given where it reads on the row it stands on, else
// moved towards white or black by the least share that reads. Models chose their colours for
// light rows (a dark red, blue, grey or black), which the dark themes' rows swallow. The themes
// draw a row at rest in its empty colour; a label outside a styled row keeps the colour given.
StyleColor ShownColour(const StyleColor& colour, const CGUIObject& label) {
  const auto* row = dynamic_cast<const CKP4BGCompositeObject*>(label.GetParent());
  if (!row || row->GetEmptyColor().GetOpacity() == 0) return colour;
  return ReadableAgainst(colour, row->GetEmptyColor(), kSmallTextContrast);
}

}  // namespace

void CKP4ModelItemText::UpdateControl(CGUIObject* control) {
  if (!control) return;
  if (auto* button = dynamic_cast<CKP4Button*>(control)) {
    button->SetLabel(text_);
  } else if (auto* label = dynamic_cast<CKP4Label*>(control)) {
    label->SetTextIfChanged(text_);
    if (colour_.AsUint32() != 0) {
      // From the model's colour each time: a label is reused from row to row.
      TextStyleValues style = label->GetTextStyle();
      style.SetColor(ShownColour(colour_, *label));
      label->ApplyTextStyle(style);
    }
  }
  control->InvalidateArea();
}

void CKP4ModelItemText::ClearControl(CGUIObject* control) {
  if (auto* label = dynamic_cast<CKP4Label*>(control)) {
    label->GetLabel()->SetText(eC_String());
    label->InvalidateArea();
  }
}

namespace {

// A picture cell shows the row's picture and takes the focus for it; a tap on it or the action key
// is the row's, which tells its observers which row was chosen.
class CellIconButton : public CKP4IconButton {
 public:
  using CKP4IconButton::CKP4IconButton;
  bool DoClick(eC_Value, eC_Value) override { return false; }
};

}  // namespace

CGUIObject* CKP4ModelItemImage::CreateControl(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width,
                                              eC_Value height) {
  const ImageResource_t none[5] = {ImageResource_t{}, ImageResource_t{}, ImageResource_t{}, ImageResource_t{},
                                   ImageResource_t{}};
  auto* button = new CellIconButton(parent, x, y, width, height, none, eC_String(), CGUICommandPtr());
  SetButtonImages(*button, normal_, pressed_, focused_);
  // The picture is centred in the cell's height (rounded down) and never placed above its top.
  const CGfxWrap* gfx = CGfxWrap::GetInstance();
  const eC_Value imageHalf = gfx ? static_cast<eC_Value>(gfx->GetImgHeight(normal_)) / 2 : 0;
  const eC_Value cellHalf = height / 2;
  button->SetIconOffset(0, cellHalf > imageHalf ? std::floor(cellHalf - imageHalf) : 0);
  return button;
}

void CKP4ModelItemImage::UpdateControl(CGUIObject* control) {
  if (!control) return;
  if (auto* button = dynamic_cast<CKP4IconButton*>(control)) SetButtonImages(*button, normal_, pressed_, focused_);
  control->InvalidateArea();
}

void CKP4ModelItemImage::ClearControl(CGUIObject* control) {
  if (auto* button = dynamic_cast<CKP4IconButton*>(control)) {
    SetButtonImages(*button, IMG_CONTROLS_EMPTYIMAGE, IMG_CONTROLS_EMPTYIMAGE, IMG_CONTROLS_EMPTYIMAGE);
    button->InvalidateArea();
  }
}

void FillTextRows(CGUITableModel& model, int rowCount, const std::vector<std::pair<std::wstring, std::wstring>>& rows) {
  const int count = static_cast<int>(rows.size());
  while (model.GetNumberOfColumns() < 2) model.AddColumn("");
  while (model.GetNumberOfRows() < std::max(rowCount, count)) model.AddRow();
  for (int row = 0; row < count; ++row) {
    model.SetItem(row, 0, new CKP4ModelItemText(eC_String(rows[row].first.c_str())));
    model.SetItem(row, 1, new CKP4ModelItemText(eC_String(rows[row].second.c_str())));
  }
}
