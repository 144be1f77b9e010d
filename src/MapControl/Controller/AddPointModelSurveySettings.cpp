#include "MapControl/Controller/AddPointModelSurveySettings.h"

#include "Commands/MapCommands/CommandSettings.h"
#include "Commands/MapCommands/DrawingSteps.h"
#include "ScreenModel/Core/ModelAccess.h"
#include "ScreenModel/Core/ProgramModel.h"
#include "ScreenModel/Points/AddPointModel.h"
#include "Survey/SurveyEnvironment.h"
#include "Utils/Formats/NumberParsing.h"

namespace MapControl {

Commands::PointAttributeBlock PointAttributeBlockOf(const CodeRecord& code) {
  Commands::PointAttributeBlock block;
  block.codeSetting = code.CodeName;
  block.numberSetting = code.CodeNumber;
  block.categorySetting = code.CodeCategory;
  block.descriptionSetting = code.CodeDescription;
  block.symbolSetting = code.Symbol;
  for (const std::string& id : code.AttrNames) block.attributeNames.push_back(Commands::GetSettingText(id));
  for (const std::string& id : code.AttrValues) block.attributeValues.push_back(Commands::GetSettingText(id));
  return block;
}

AddPointModelSurveySettings::AddPointModelSurveySettings(const SCREEN_MODEL::AddPointModel& model)
    : DrawPolySetting([name = model.Name.GetValue()] { return name; }) {
  // The model's code record holds the ids of the settings its fields are bound to.
  const Commands::PointAttributeBlock block = PointAttributeBlockOf(model.GetCodeSettings());
  // Filled in place: the shared pointer does not own this object.
  Commands::FillDrawPolySetting(std::shared_ptr<SURVEY::ISurveySetting>(this, [](SURVEY::ISurveySetting*) {}),
                                Commands::PointAttributes{model.Name.GetValue(), model.Comment.GetValue(), &block});
}

double AddPointModelSurveySettings::GetDeltaDistance() {
  return WStringToDouble(SURVEY::SettingText("Stng/Common/Survey/delta_distance"));
}

std::shared_ptr<SURVEY::ISurveySetting> MakeAddPointModelSurveySettings() {
  // The model the add-point screens edit, also where the program installed no storage (the
  // gallery, screen tests): a point must not lose the name and code its screen showed.
  return std::make_shared<AddPointModelSurveySettings>(
      *SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::AddPointModel>());
}

}  // namespace MapControl
