/*
 * Keeps a shared list of picked point indices and the table that shows it in step. Both commands
 * work on the same pattern: they check the environment and pointers, change the selection, rebuild
 * the table from it and then raise the changed flag. The order inside the selection carries the
 * numbering, so the texts are derived afresh each time and never patched.
 */
#include "Commands/HydroCommands/ConstructionListCommands.h"

#include <algorithm>

#include "Controls/Tables/ModelItems.h"
#include "Commands/HydroCommands/CommandEnvironment.h"
#include "GuiKit/Values/CGUITableModel.h"

namespace HydroGuidanceCommands {

namespace {

// Every row again, one text cell carrying its own text as the screen's value.
void FillModel(CGUITableModel& model, const std::vector<std::wstring>& texts) {
  model.RemoveAllRows();
  // The cells go into column 0, so a model without columns gets one first.
  if (model.GetNumberOfColumns() == 0) model.AddColumn("");
  for (const auto& text : texts) {
    auto* item = new CKP4ModelItemText(eC_String(text));
    item->SetData(SmartPtr::SharedPtr<CKP4ModelItemData>(new CKP4ModelItemDataValue<std::wstring>(text)));
    model.SetItem(model.AddRow(), 0, item);
  }
}

}  // namespace

std::vector<std::wstring> ConstructionRowTexts(const std::vector<HydroGuidance::SpecialPoint>& points,
                                               const std::vector<int>& selection) {
  std::vector<std::wstring> texts;
  // Every point starts as unpicked, which gives one text per point, so a point's index is also its
  // row.
  for (const auto& point : points) texts.push_back(L"(-)" + point.name);
  for (std::size_t k = 0; k < selection.size(); ++k) {
    const int index = selection[k];
    // An index outside the list is skipped but still uses up its number. With points A, B, C and
    // selection {2, 0} the rows read "(2)A", "(-)B", "(1)C".
    if (index >= 0 && static_cast<std::size_t>(index) < points.size())
      texts[static_cast<std::size_t>(index)] =
          L"(" + std::to_wstring(k + 1) + L")" + points[static_cast<std::size_t>(index)].name;
  }
  return texts;
}

void ClearSelInTrackConstructionListCommand::Do() {
  auto* environment = GetEnvironment();
  if (!environment || !environment->state || !selection_) return;
  selection_->clear();
  if (model_) FillModel(*model_, ConstructionRowTexts(environment->state->task.specialPoints, *selection_));
  if (changed_) *changed_ = true;
}

void ChangeSelInTrackConstructionListCommand::Do() {
  auto* environment = GetEnvironment();
  if (!environment || !environment->state || !selection_ || !clicked_) return;
  const auto& points = environment->state->task.specialPoints;
  const int clicked = *clicked_;
  if (clicked < 0 || static_cast<std::size_t>(clicked) >= points.size()) return;
  // Taking a point out moves the later picks up by one: with {4, 1, 3} a click on 1 leaves {4, 3},
  // and point 3 goes from "(3)" to "(2)".
  const auto at = std::find(selection_->begin(), selection_->end(), clicked);
  if (at != selection_->end())
    selection_->erase(at);
  else
    selection_->push_back(clicked);
  if (model_) FillModel(*model_, ConstructionRowTexts(points, *selection_));
  if (changed_) *changed_ = true;
}

}  // namespace HydroGuidanceCommands
