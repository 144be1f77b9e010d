/*
 * Fills the cells row by row and keeps, for the layout that stands, the controls to delete, the
 * texts to re-read and the commands behind the hardware keys. The running index cells_ decides a
 * cell's width, the end of its row and the key its button answers to, so the order of the Add
 * calls is the layout. Refresh puts new texts into the labels and HandleKey posts commands. Clear
 * must run before another layout is added, or the index and the keys would carry on from the old
 * one.
 */
#include "Screens/ActionScreen/SecondaryScreen/SimpleActionGrid.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Commands/BasicCommand.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Buttons/PictureButtons.h"
#include "Controls/Labels/CKP4LabelControl.h"
#include "Controls/Wrappers/TextStyling.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "GuiKit/Drawing/CGfxWrap.h"
#include "MapControl/Control/LayerIconButton.h"
#include "ScreenFramework/Builder/ScreenBuilder.h"

namespace ActionScreen {

namespace {

constexpr int kButtonFont = 84;
constexpr int kCentred = 1;

// Goes down through the children too, since a part inside a composite button could otherwise still
// take the focus.
void NotFocusable(CGUIObject* object) {
  object->SetFocussable(false);
  if (auto* composite = dynamic_cast<CGUICompositeObject*>(object))
    for (std::size_t i = 0; i < composite->GetNumberOfChildren(); ++i) NotFocusable(composite->GetChild(i));
}

// Rounded to a whole pixel: edges at 190 and 193 give 191.5, drawn at 192.
eC_Value Midpoint(eC_Value a, eC_Value b) { return std::floor((a + b) / 2 + 0.5f); }

}  // namespace

SimpleActionGrid::SimpleActionGrid(ScreenBuilder& builder, const StylesGen::ILayout& layout)
    : builder_(builder), layout_(layout) {}

SimpleActionGrid::~SimpleActionGrid() { Clear(); }

int SimpleActionGrid::CellKey(int cell) {
  // Cells count from 0, row by row, so 2, 5 and 8 are the right column. Cells 0, 1, 4 and 7 share
  // key 4.
  switch (cell) {
    case 2: return 1;
    case 3: return 21;
    case 5: return 12;
    case 6: return 22;
    case 8: return 23;
    default: return 4;
  }
}

float SimpleActionGrid::ColumnWidth() const {
  // Columns are a quarter, a half and a quarter wide; indices 1, 4 and 7 are the middle. Valid
  // only before NextCell moves the index on.
  return cells_ % 3 == 1 ? layout_.GetButtonWidthHalf() : layout_.GetButtonWidthQuarter();
}

void SimpleActionGrid::NextCell() {
  ++cells_;
  if (cells_ % 3 == 0) builder_.GetGrid().NextRow();
}

void SimpleActionGrid::AddTextCell(TextFunction text, int font, int narrowFont) {
  builder_.PushColumnWidth(ColumnWidth());
  // The label starts blank; its text function is first called by the next Refresh.
  CKP4LabelControl* label = builder_.AddLabel(Localization::TranslatedText(L""));
  TextStyleValues style = label->GetStoredTextStyle();
  style.SetFont(font);
  style.SetHorAlignment(kCentred);
  label->SetTextStyle(style);
  // The accuracy pair and the trajectory values stand on two lines.
  label->GetLabel()->SetMultiLine(true);
  bindings_.push_back({label, std::move(text), font, narrowFont});
  controls_.push_back(label);
  NextCell();
}

void SimpleActionGrid::AddEmptyCell() {
  // An empty cell is still a real label, so the index moves on and the layout reaches the nine
  // controls DrawSeparators needs.
  AddTextCell([] { return eC_String(); }, kButtonFont);
}

void SimpleActionGrid::AddCommandButton(const CGUICommandPtr& command) {
  builder_.PushColumnWidth(ColumnWidth());
  auto* basic = dynamic_cast<Commands::BasicCommand*>(command.get());
  const Localization::TranslatedText caption =
      basic ? basic->GetCaption() : Localization::TranslatedText(L"");
  CKP4ButtonControl* button = builder_.AddCommandButton(caption, command);
  // emplace keeps an existing binding: a button whose cell maps to key 4 does not take that key
  // from a command set earlier by BindKeys.
  keys_.emplace(CellKey(cells_), command);
  // The large font in the normal look and the active one (selected or pressed); the greyed look
  // keeps its template's.
  TextStyleValues normal = button->GetNormalTextStyle(), active = button->GetActiveTextStyle();
  normal.SetFont(kButtonFont);
  active.SetFont(kButtonFont);
  button->SetNormalTextStyle(normal);
  button->SetActiveTextStyle(active);
  // On this screen no control takes the focus: the keys act through the key map.
  NotFocusable(button);
  controls_.push_back(button);
  NextCell();
}

void SimpleActionGrid::AddIconCommandButton(const CGUICommandPtr& command) {
  builder_.PushColumnWidth(ColumnWidth());
  // The map's icon button: the command's icons, greyed while the command cannot run, and shown
  // again after each run, so Moving and Stationary follow the state they switch.
  CGUIObject* button = builder_.AddLayerIconCommandButton(command);
  keys_.emplace(CellKey(cells_), command);
  controls_.push_back(button);
  NextCell();
}

void SimpleActionGrid::BindKeys(const CGUICommandPtr& command) {
  // Assigns where the buttons use emplace, so a later call wins over an earlier one; the cell keys
  // 1, 12, 21, 22 and 23 are untouched.
  for (int key : {4, 5, 3, 2}) keys_[key] = command;
}

void SimpleActionGrid::AddControls(CGUIObject* first, CGUIObject* second) {
  controls_.push_back(first);
  controls_.push_back(second);
}

void SimpleActionGrid::Refresh() {
  for (const Binding& binding : bindings_) {
    const eC_String text = binding.text();
    // The font is settled before the text is set, and 0 means the cell has no smaller font.
    if (binding.narrowFont != 0) FitFont(binding, text);
    binding.label->SetTextAndHint(text, eC_String());
  }
}

// A value that has grown past its cell in the large font ("0.00 km/h" once the trajectory has a
// speed: 196 px in a cell of 190, over the separator beside it) is drawn a size smaller instead.
void SimpleActionGrid::FitFont(const Binding& binding, const eC_String& text) {
  // Measured in the large font whatever the label uses now, so a value that shrinks again gets the
  // large font back.
  const std::optional<eC_Value> widest = WidestLineWidth(text, binding.font);
  if (!widest) return;
  const int wanted = *widest > binding.label->GetWidth() ? binding.narrowFont : binding.font;
  TextStyleValues style = binding.label->GetStoredTextStyle();
  // Restyles only on a change, as this runs at every refresh.
  if (style.GetFont() == wanted) return;
  style.SetFont(wanted);
  binding.label->SetTextStyle(style);
}

void SimpleActionGrid::Clear() {
  for (CGUIObject* control : controls_) {
    // Detached from the parent before the delete, so the parent keeps no pointer to a deleted
    // child.
    if (CGUICompositeObject* parent = control->GetParent()) parent->RemoveObject(control);
    delete control;
  }
  controls_.clear();
  bindings_.clear();
  keys_.clear();
  cells_ = 0;
}

bool SimpleActionGrid::HandleKey(int key) {
  const auto found = keys_.find(key);
  // False lets the screen offer the key to its base class.
  if (found == keys_.end()) return false;
  auto* basic = dynamic_cast<Commands::BasicCommand*>(found->second.get());
  if (basic != nullptr && !basic->CanExecute()) return true;
  // Posted and not run here: the stake-out switch leads to Clear, which empties keys_ while
  // `found` still points into it.
  CGUICommandHandler::Instance().AddCommand(found->second);
  return true;
}

void SimpleActionGrid::DrawSeparators() {
  CGfxWrap* gfx = CGfxWrap::GetInstance();
  // Partial layouts, and the camera view with its two controls, get no lines.
  if (gfx == nullptr || controls_.size() != static_cast<std::size_t>(kCellCount)) return;
  const CGUIRect c0 = controls_[0]->GetAbsRect(), c1 = controls_[1]->GetAbsRect();
  const CGUIRect c2 = controls_[2]->GetAbsRect(), c3 = controls_[3]->GetAbsRect();
  const CGUIRect c6 = controls_[6]->GetAbsRect();
  const eC_Value right = static_cast<eC_Value>(gfx->GetPhysicalScreenWidth()) - 1;
  const eC_Value bottom = static_cast<eC_Value>(gfx->GetPhysicalScreenHeight()) - 1;
  gfx->SetForegroundColor(0, 0, 0, 255);
  const auto line = [gfx](eC_Value x1, eC_Value y1, eC_Value x2, eC_Value y2) {
    gfx->SetLineWidth(3.0f);
    gfx->Line(x1, y1, x2, y2);
    // The drawing object is shared, so the width goes back to 1 after each line.
    gfx->SetLineWidth(1.0f);
  };
  // Cells 0, 1 and 2 give the gaps between columns, cells 0, 3 and 6 those between rows.
  const eC_Value v1 = Midpoint(c0.x2, c1.x1), v2 = Midpoint(c1.x2, c2.x1);
  const eC_Value h1 = Midpoint(c0.y2, c3.y1), h2 = Midpoint(c3.y2, c6.y1);
  line(v1, 0, v1, bottom);
  line(v2, 0, v2, bottom);
  line(0, h1, right, h1);
  line(0, h2, right, h2);
}

}  // namespace ActionScreen
