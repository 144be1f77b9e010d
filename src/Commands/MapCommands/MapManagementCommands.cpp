/*
 * Carries out the map management actions with the shared data-access steps and the installed
 * environment. Naming and renaming load the screen models through PrepareNameEditor, which also
 * hands over the follow-up command, and that second step reads the edited texts back from the same
 * models. Creating a map takes its name and abbreviation from the two settings NewMapNameStep2
 * writes, not from the models. Opening and creating end the survey before they change the current
 * map, then bring coordinate systems, selected object and remembered map name in line with it.
 */
#include "Commands/MapCommands/MapManagementCommands.h"

#include <exception>
#include <string>

#include "Commands/MapCommands/CommandSettings.h"
#include "Commands/MapCommands/MapAccessSteps.h"
#include "Commands/MapCommands/MapCommandPorts.h"
#include "Commands/MapCommands/MapNameCheck.h"
#include "GuiKit/Core/CGUITrace.h"
#include "Localization/Translate.h"
#include "MapAccess/MapObject.h"

namespace Commands {

namespace {

const char kDbName[] = "Stng/Maps/DbName";
const char kDbAbbreviation[] = "Stng/Maps/DbAbrv";
const char kReportSource[] = "src/Commands/MapCommands";

// The name editor's two models loaded, the keyboard told which command its OK runs; then the
// switch of the caller's base opens the keyboard.
bool PrepareNameEditor(const std::wstring& name, const std::wstring& abbreviation, CGUICommand* okCommand) {
  // The new command is wrapped first, so it already has its holder when the function leaves early
  // for want of models.
  CGUICommandPtr ok(okCommand);
  IMapScreenModels* models = GetMapCommandEnvironment().models;
  if (models == nullptr) return false;
  models->SetEditedNames(name, abbreviation);
  // The old names are read back from the editor rather than taken from the arguments, so both
  // pairs start out equal even if the model changes a text when it stores it.
  models->SetOldNames(models->GetEditedName(), models->GetEditedAbbreviation());
  models->SetNameKeyboardArgs(ok);
  return true;
}

// Renames and deletes report nothing on failure: a refused name is dropped without a word.
bool RefuseName(const std::wstring& name) { return !IsAcceptableMapName(name); }

void StopAndEndSurvey() {
  if (ISurveyCommandsPort* survey = GetMapCommandEnvironment().survey) survey->StopAndEndSurvey();
}

void ClearSelectedObject(IMapScreenModels* models) {
  if (models != nullptr) models->ClearSelectedObjectId();
}

// After the current map changed: its name in the memory storage. False when it cannot be read.
bool RememberCurrentMapName(IMapScreenModels* models) {
  _MapAnticorruptionLayer_::MapObject map;
  if (!ReadCurrentMap(map)) return false;
  if (models != nullptr) models->SetCurrentMapName(map.Name.Value);
  return true;
}

}  // namespace

void NewMapName::Do() {
  // The editor starts with the name and abbreviation last stored in the settings. Without screen
  // models nothing is prepared and the keyboard stays closed.
  if (PrepareNameEditor(GetSettingText(kDbName), GetSettingText(kDbAbbreviation), new NewMapNameStep2())) {
    SwitchToScreen::Do();
  }
}

void NewMapNameStep2::Do() {
  if (IMapScreenModels* models = GetMapCommandEnvironment().models) {
    const std::wstring name = models->GetEditedName();
    const std::wstring abbreviation = models->GetEditedAbbreviation();
    // The texts are stored as typed; the name is checked later, in AddMapCommand::Create, before
    // it reaches a map command.
    SetSettingText(kDbName, name);
    SetSettingText(kDbAbbreviation, abbreviation);
  }
  BackScreenCommand::Do();
}

void RenameMap::Do() {
  const std::wstring name = mapName.ToWide();
  std::wstring abbreviation;
  _MapAnticorruptionLayer_::MapObject map;
  // A map that cannot be read does not stop the rename: the editor then opens with the name and an
  // empty abbreviation.
  if (ReadMapByName(name, map)) abbreviation = map.BriefName.Value;
  if (PrepareNameEditor(name, abbreviation, new RenameMapStep2())) SwitchToScreen::Do();
}

void RenameMapStep2::Do() {
  if (IMapScreenModels* models = GetMapCommandEnvironment().models) {
    // The old name identifies the stored map to rename. It comes from the models because this
    // command is a separate object and has no access to RenameMap's mapName.
    const std::wstring oldName = models->GetOldName();
    const std::wstring newName = models->GetEditedName();
    const std::wstring newAbbreviation = models->GetEditedAbbreviation();
    // The old name came from the map list, the new one from the keyboard: both are checked,
    // so neither can name a folder outside the maps root.
    if (!RefuseName(oldName) && !RefuseName(newName)) RenameStoredMap(oldName, newName, newAbbreviation);
  }
  BackScreenCommand::Do();
}

void DeleteMap::Do() {
  const std::wstring name = mapName.ToWide();
  if (!RefuseName(name)) DeleteStoredMap(name);
  // The screen goes back whether the map was deleted, refused or could not be deleted.
  BackScreenCommand::Do();
}

void OpenMapScreen::Do() {
  // The survey is ended before the name is looked at, so it stays ended even when the name is
  // refused or the map cannot be chosen.
  StopAndEndSurvey();
  const std::wstring name = mapName.ToWide();
  if (RefuseName(name) || !ChooseCurrentMapByName(name)) return;
  // A chosen map must also be connected before its coordinate systems are loaded. From here on an
  // early return keeps the present screen, although the current map has already been changed.
  if (!IsCurrentMapUsable()) return;
  const MapCommandEnvironment& environment = GetMapCommandEnvironment();
  if (environment.coordSystems != nullptr) environment.coordSystems->LoadCurMapCoordSys();
  ClearSelectedObject(environment.models);
  // The map screen opens only if the new map's name could be read; the selected object's id is
  // cleared by then, as it belonged to the map before.
  if (RememberCurrentMapName(environment.models)) SwitchToScreen::Do();
}

void AddMapCommand::Do() {
  // An exception from any step of the creation ends here as three trace entries and does not reach
  // the caller. Steps already done, such as ending the survey, are not undone.
  try {
    Create();
  } catch (const std::exception& e) {
    // The kit trace's readers know this report by its fixed place, whatever this file's lines.
    CGUITrace& trace = CGUITrace::Instance();
    trace.Error("An unhanded exception occured in command\n", kReportSource, 660);
    trace.Error(eC_String(std::string(e.what()), eC_String::Utf8), kReportSource, 661);
    trace.Error("\n", kReportSource, 662);
  }
}

void AddMapCommand::Create() {
  const MapCommandEnvironment& environment = GetMapCommandEnvironment();
  std::wstring previousName;
  std::wstring previousAbbreviation;
  // The present map is noted before the attempt, as it is what a failed creation returns to. If it
  // is not connected or cannot be read, previousName stays empty and there is nothing to return
  // to.
  if (IsCurrentMapUsable()) {
    _MapAnticorruptionLayer_::MapObject map;
    if (ReadCurrentMap(map)) {
      previousName = map.Name.Value;
      previousAbbreviation = map.BriefName.Value;
    }
  }
  StopAndEndSurvey();

  const std::wstring abbreviation = GetSettingText(kDbAbbreviation);
  const std::wstring name = GetSettingText(kDbName);
  // A refused name does not reach AddStoredMap and is handled just like a creation that failed.
  const bool created = !RefuseName(name) && AddStoredMap(name, abbreviation);

  eC_String error;
  if (!created) {
    error = Localization::Translate("Create error map", "Map Commands").Text;
    // Goes back to the map noted above. If creating "B" fails while "A" was open, "A" is chosen
    // again and both settings return to the values of "A"; with no earlier map the settings keep
    // the name that was tried.
    if (!previousName.empty()) {
      ChooseCurrentMapByName(previousName);
      SetSettingText(kDbName, previousName);
      SetSettingText(kDbAbbreviation, previousAbbreviation);
    }
  }

  // This part also runs after a failed creation, then for whichever map is current. The selection
  // is cleared and a polyline or polygon being drawn is cancelled in that case too.
  if (IsCurrentMapUsable()) {
    if (environment.coordSystems != nullptr) {
      environment.coordSystems->AddCoordSysToCurMap();
      environment.coordSystems->AddLayerCoordSysToCurMap();
    }
    ClearSelectedObject(environment.models);
    RememberCurrentMapName(environment.models);
    if (environment.controller != nullptr && environment.controller->IsDrawingPoly()) {
      environment.controller->CancelDraw();
    }
  }

  // The text is set only after a failure, and it decides the ending: empty opens the map screen,
  // otherwise the message is shown and the screen stays. Without screen services the failure
  // passes without a message.
  if (error.IsEmpty()) {
    SwitchToScreen::Do();
  } else if (IScreenServices* services = GetScreenServices()) {
    services->ShowMessageBox(error, 0.0f, 1);
  }
}

}  // namespace Commands
