/*
 * Settles the point's name and only then applies the screen, so the stored point carries the final
 * name.
 */
#include "Screens/MapScreens/CreatePointCommand.h"

#include <string>

#include "Commands/SettingEdits/SettingEditCommands.h"
#include "Commands/SurveyCommands/SurveyCommands.h"
#include "Localization/Translate.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "ScreenModel/Core/ProgramModel.h"
#include "ScreenModel/Points/AddPointModel.h"

namespace MapScreenStuff {

CreatePointCommand::CreatePointCommand(CGUICommandPtr followUp)
    : apply_(new Commands::ApplySettingsCommand(std::move(followUp))) {}

void CreatePointCommand::Execute() {
  SCREEN_MODEL::AddPointModel& model = *SCREEN_MODEL::GetProgramScreenModel<SCREEN_MODEL::AddPointModel>();
  // Works on a copy: if the name cannot be made unique, the model keeps the typed one, and neither
  // the apply nor the follow-up runs.
  std::wstring name = model.Name.GetValue();
  if (!Commands::SurveyCommands::MakePointNameUnique(name)) {
    ShowMessageBox(Localization::Translate(eC_String(L"Point with such name already exists"), eC_String(L"Add Point")).Text,
                   0, 1);
    return;
  }
  model.Name.SetValue(name);
  apply_->Do();
}

}  // namespace MapScreenStuff
