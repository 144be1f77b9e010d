/*
 * Copies a point's name, comment and attribute block into the setting object a drawing is stored
 * with, and passes point names between the drawing record and its callers. The overloads that take
 * a model or a record narrow down to the one that takes a setting, where the copy is made. The
 * block holds setting paths for the code, number, category, description and symbol, so those
 * values are read at the moment of the copy, not when the model was filled.
 */
#include "Commands/MapCommands/DrawingSteps.h"

#include <stdexcept>

#include "Commands/MapCommands/CommandSettings.h"
#include "Commands/MapCommands/DrawPolyPointValues.h"
#include "Core/Settings/SettingAccessors.h"

namespace Commands {

std::shared_ptr<SURVEY::ISurveySetting> GetSurveySettingOf(const std::shared_ptr<SURVEY::ISurveyAction>& mode) {
  return mode ? mode->GetSurveySetting() : nullptr;
}

void FillDrawPolySetting(IDrawingRecord* record, const PointAttributes& attributes) {
  if (record == nullptr) return;
  const std::shared_ptr<SURVEY::ISurveyAction> mode = record->GetSurveyMode();
  if (mode) FillDrawPolySetting(GetSurveySettingOf(mode), attributes);
}

void FillDrawPolySetting(const std::shared_ptr<SURVEY::ISurveySetting>& setting, const PointAttributes& attributes) {
  if (!setting) return;
  // The setters exist only on the drawing's own class, so the interface pointer has to be cast; a
  // setting of another class ends in the exception instead of being skipped silently.
  auto* draw = dynamic_cast<DrawPolyPointValues*>(setting.get());
  if (draw == nullptr) throw std::runtime_error("Unknown SurveySetting class");
  draw->SetName(attributes.pointName);
  draw->SetComment(attributes.comment);
  // Without a block the name and comment are already replaced, while code, symbol and attributes
  // keep what an earlier fill left in the object.
  if (attributes.block == nullptr) return;
  const PointAttributeBlock& block = *attributes.block;
  draw->SetCodeName(GetSettingText(block.codeSetting));
  draw->SetCodeNumber(Settings::GetValue<int>(block.numberSetting));
  draw->SetCodeCategory(GetSettingText(block.categorySetting));
  draw->SetCodeDescription(GetSettingText(block.descriptionSetting));
  const std::wstring symbol = GetSettingText(block.symbolSetting);
  // Only one character is kept: "AB" gives 'A', and an empty text gives '1', which also keeps
  // front() off an empty string.
  draw->SetSymbol(symbol.empty() ? L'1' : symbol.front());
  draw->SetAttributeNames(block.attributeNames);
  draw->SetAttributeValues(block.attributeValues);
}

void StoreDrawingPointName(IDrawingRecord* record, const std::wstring& name) {
  if (record != nullptr) record->SetPointName(name);
}

std::wstring ProposeDrawingPointName(IDrawingRecord* record) {
  return record != nullptr ? record->ProposeNextPointName() : std::wstring();
}

void FillDrawPolySetting(IDrawingRecord* record, const RelativePointModel& model) {
  // Only the address of the model's block is passed on, which holds because the model outlives
  // this call.
  FillDrawPolySetting(record, PointAttributes{model.pointName, model.comment, &model.block});
}

void StoreDrawingPointName(IDrawingRecord* record, const RelativePointModel& model) {
  StoreDrawingPointName(record, model.pointName);
}

void ProposeDrawingPointName(IDrawingRecord* record, RelativePointModel& model) {
  // Without a record the proposal is an empty text, so the name the model held before is cleared.
  model.pointName = ProposeDrawingPointName(record);
}

}  // namespace Commands
