/*
 * Turns the measuring controls and survey choices into calls on the survey engine and into screen
 * switches. Commands reach the engine and the screens through one shared environment, which has to
 * be set before they run; where a part is null, the steps that need it are skipped. The smart
 * start and stop wrap the plain ones and add the auto-starter, deciding by the tilt setting and
 * the survey type. Factories that depend on the type read it when the command is made, so such a
 * command should not be kept after the type changes.
 */
#include "Commands/SurveyCommands/SurveyCommands.h"

#include <string>

#include "Commands/ApplicationCommands.h"
#include "Commands/MapCommands/AddPointCommands.h"
#include "Commands/MapCommands/CommandSettings.h"
#include "Commands/MapCommands/MapManagementCommands.h"
#include "Commands/MapCommands/PointCommands.h"
#include "Commands/SurveyCommands/SurveyCommandPorts.h"
#include "Commands/SwitchToScreen.h"
#include "Core/Settings/SettingAccessors.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "Localization/Translate.h"
#include "MapAccess/MapDataAccess.h"
#include "Survey/PointNames.h"
#include "Utils/Logging/Log.h"

namespace Commands {
namespace SurveyCommands {

namespace {

// The first four are survey types as GetSurveyType numbers them; SurveyScreenCommandForType
// switches on the same numbers.
constexpr int kFixedBaseType = 10;
constexpr int kParcelType = 2;
constexpr int kStopAndGoType = 5;
constexpr int kAutoStopAndGoType = 6;
constexpr int kSpectrumScreenId = 97;

// A function-local static is built on first use, so setting the environment does not depend on
// start-up order. It holds raw pointers only: whoever installs them keeps ownership and must reset
// them before the objects die.
SurveyCommandEnvironment& Environment() {
  static SurveyCommandEnvironment environment;
  return environment;
}

ISurveyControl* Survey() { return Environment().survey; }

// Gives 0 without an engine, the same as without a current action, and 0 matches none of the types
// handled below.
int SurveyType() { return Survey() != nullptr ? Survey()->GetSurveyType() : 0; }
bool IsStopAndGo(int type) { return type == kStopAndGoType || type == kAutoStopAndGoType; }
bool TiltWanted() { return Settings::GetValueBoolById("Stng/Gnss/MountingMethod/AutoStartStopByTilt"); }
std::wstring SpectrumPeriod() { return GetSettingText("Stng/Gnss/Spectrum/SpectrumPeriod"); }

void DiscardPendingInput() {
  if (ISurveyScreens* screens = Environment().screens) screens->DiscardPendingInput();
}

eC_String Tr(const char* text) { return Localization::Translate(text, "Commands").Text; }
std::wstring TrWide(const char* text) { return Tr(text).ToWide(); }

CGUICommandPtr Switch(int screenId, int mode) { return CGUICommandPtr(new SwitchToScreen(screenId, nullptr, mode)); }

}  // namespace

void SetSurveyCommandEnvironment(const SurveyCommandEnvironment& environment) { Environment() = environment; }
const SurveyCommandEnvironment& GetSurveyCommandEnvironment() { return Environment(); }

// Changes name in place, so after false it may hold a candidate that was never confirmed free. A
// failed map query also gives false and is not taken as a free name.
bool MakePointNameUnique(std::wstring& name) {
  auto factory = MapAccess::GetMapCommandFactory();
  if (!factory) return false;
  bool taken = false;
  if (!MapAccess::ExecuteMapCommand(factory->GetShapeCommands()->IsPointNameAlreadyExist_CurMap(name, &taken))) {
    return false;
  }
  if (!taken) return true;
  // A taken name takes the next free one of its series, a gap included ("P7" with P7, P8 and P40
  // taken gives "P9"); a map holds fewer names than the walk's bound.
  SURVEY::IncrementName(name);
  // Starts at 1 because the query above counts too: at most kMaxNameQueries queries in all.
  for (int i = 1; i < SURVEY::kMaxNameQueries; ++i) {
    bool exists = false;
    if (!MapAccess::ExecuteMapCommand(factory->GetShapeCommands()->IsPointNameAlreadyExist_CurMap(name, &exists))) {
      return false;
    }
    if (!exists) return true;
    SURVEY::IncrementName(name);
  }
  return false;
}

void ShowSpectrumAnalysis() {
  // The request goes in before the switch is posted, so it is already set when the screen opens.
  if (ISurveyScreens* screens = Environment().screens) screens->RequestSpectrumAnalysis();
  CGUICommandHandler::Instance().AddCommand(Switch(kSpectrumScreenId, kForward));
}

void StartPointCommand::Execute() {
  ISurveyControl* survey = Survey();
  // A start during a running survey is ignored, so the delay is not armed a second time.
  if (survey == nullptr || survey->IsSurveyStarted()) return;
  const int type = survey->GetSurveyType();
  // Only type 5 gets the prefix here, not type 6, although IsStopAndGo covers both.
  if (type == kStopAndGoType) {
    survey->ApplyPrefixToPointName();
  } else if (type == kFixedBaseType && !survey->SendFixedBaseReference()) {
    // The refusal is only reported; the start delay below is armed all the same.
    if (IScreenServices* services = GetScreenServices()) {
      services->ShowMessageBox(Localization::Translate("can't set reference position to receiver", "No name group").Text,
                               0.0f, 1);
    }
  }
  survey->ArmStartDelay(static_cast<float>(Settings::GetValue<int>("Stng/Gnss/Duration/Delay")));
  const std::wstring period = SpectrumPeriod();
  // The period text doubles as a switch: -1 asks for the spectrum at the start, -2 at the stop, -3
  // at both, and other values at neither.
  if (period == L"-1" || period == L"-3") ShowSpectrumAnalysis();
}

void StopPointCommand::Execute() {
  ISurveyControl* survey = Survey();
  if (survey == nullptr) return;
  // A stop during the start's delay only calls the countdown off, and one without an epoch
  // stores nothing: neither has more to show than the screens already do.
  if (!survey->StopSurvey()) return;
  survey->ShowAndClearCollectedErrors();
  const std::wstring period = SpectrumPeriod();
  if (period == L"-2" || period == L"-3") ShowSpectrumAnalysis();
}

// With tilt on, a stop-and-go survey is started at once and the auto-starter armed as well, while
// another type is only armed and waits for it. With tilt off the start is immediate. Do is called
// directly instead of posting, so the start comes before the arming and the discarding of input.
void SmartStartPointCommand::Execute() {
  if (TiltWanted()) {
    if (IsStopAndGo(SurveyType())) MakeStartPointCommand()->Do();
    if (Survey() != nullptr) Survey()->ArmAutoStarter();
  } else {
    MakeStartPointCommand()->Do();
  }
  DiscardPendingInput();
}

void SmartStopPointCommand::Execute() {
  bool needsStop = true;
  ISurveyControl* survey = Survey();
  // Asks the engine as well as the setting, so a starter armed before the setting was turned off
  // is still disarmed.
  if (TiltWanted() || (survey != nullptr && survey->IsAutoStarterArmed())) {
    if (survey != nullptr) survey->DisarmAutoStarter();
    // For type 5 the starter is disarmed and the survey stopped too; for type 1 disarming is all
    // that happens.
    needsStop = IsStopAndGo(SurveyType());
  }
  if (needsStop) MakeStopPointCommand()->Do();
  DiscardPendingInput();
}

void ClearCommand::Execute() {
  if (Survey() != nullptr) Survey()->ClearSurvey();
}

void StopANDGoCommand::Execute() {
  // A toggle: state 2 goes to mode 1, and any other state goes to mode 2.
  if (ISurveyControl* survey = Survey()) survey->ChangeStopAndGoMode(survey->GetStopAndGoState() == 2 ? 1 : 2);
  DiscardPendingInput();
}

void StopANDGoStationaryCommand::Execute() {
  if (Survey() != nullptr) Survey()->ChangeStopAndGoMode(1);
}

void StopANDGoMovingCommand::Execute() {
  if (Survey() != nullptr) Survey()->ChangeStopAndGoMode(2);
}

void EndParcelSurvey::Do() {
  if (Survey() != nullptr) Survey()->EndSurvey();
  DiscardPendingInput();
}

SurveyApplySettings::SurveyApplySettings() : ApplySettingsCommand(Switch(kActionScreenId, kForward)) {}

void SurveyApplySettings::Execute() {
  ISurveyControl* survey = Survey();
  if (survey == nullptr) return;
  // With a remeasure target the search for a free name is skipped and the name setting stays as it
  // is.
  if (!survey->HasRemeasureTarget()) {
    const std::string key = survey->GetPointNameSetting();
    std::wstring name = GetSettingText(key);
    // The setting has not been written yet, so returning here leaves settings, screen and survey
    // as they were.
    if (!MakePointNameUnique(name)) {
      CGUICommandHandler::Instance().AddCommand(
          CGUICommandPtr(new ShowMessageBoxCommand(eC_String("Point with such name already exists"))));
      return;
    }
    // Written ahead of the base call, so the screen's model is asked with the free name already in
    // place.
    SetSettingText(key, name);
  }
  ApplySettingsCommand::Execute();
  survey->ClearSurvey();
}

CGUICommandPtr MakeStartPointCommand() { return CGUICommandPtr(new StartPointCommand()); }
CGUICommandPtr MakeStopPointCommand() { return CGUICommandPtr(new StopPointCommand()); }
CGUICommandPtr MakeSmartStartPointCommand() { return CGUICommandPtr(new SmartStartPointCommand()); }
CGUICommandPtr MakeSmartStopPointCommand() { return CGUICommandPtr(new SmartStopPointCommand()); }
CGUICommandPtr MakeClearCommand() { return CGUICommandPtr(new ClearCommand()); }

// Null for a type with no end of its own, such as 1, so a caller has to check. A parcel ends only
// behind a question, while stop-and-go gets the toggle between standing and moving.
CGUICommandPtr MakeEndCommand() {
  const int type = SurveyType();
  if (type == kParcelType) {
    return MakeQuestionCommand(CGUICommandPtr(new EndParcelSurvey()), Tr("End Parcel"),
                               Tr("Do you really want to end this parcel?"), Tr("Continue Parcel"), Tr("End Parcel"),
                               true);
  }
  if (IsStopAndGo(type)) return CGUICommandPtr(new StopANDGoCommand());
  return CGUICommandPtr();
}

// Outside stop-and-go, standing still means measuring: this gives the start, and MakeMovingCommand
// gives the stop.
CGUICommandPtr MakeStationaryCommand() {
  if (IsStopAndGo(SurveyType())) return CGUICommandPtr(new StopANDGoStationaryCommand());
  return MakeStartPointCommand();
}

CGUICommandPtr MakeMovingCommand() {
  if (IsStopAndGo(SurveyType())) return CGUICommandPtr(new StopANDGoMovingCommand());
  return MakeStopPointCommand();
}

CGUICommandPtr MakeSurveyScreenCommand() { return SurveyScreenCommandForType(SurveyType()); }

// Null for 0 and for numbers without a case, such as 3. Most types go to a fixed screen in back
// mode; type 10 is entered forward.
CGUICommandPtr SurveyScreenCommandForType(int type) {
  switch (type) {
    case 1:
      return Switch(220, kBack);
    case 2:
      return Switch(218, kBack);
    case 4:
      return Switch(414, kBack);
    case 5:
      return Switch(378, kBack);
    case 6:
      return Switch(14, kBack);
    case 7:
    case 8:
    case 9:
      return MakeStakeTargetCommand(type);
    case 10:
      return MakeFixedBaseStationScreenCommand();
    case 11:
      return Switch(209, kBack);
    case 12:
    case 13:
    case 14:
      return Switch(215, kBack);
    default:
      return CGUICommandPtr();
  }
}

CGUICommandPtr MakeFixedBaseStationScreenCommand() { return Switch(16, kForward); }

// Prepares the choice at once, not when the command runs, so a command made and never run still
// leaves its request behind. Types 7 and 9 share the list and the receiver and differ only in the
// title; type 8 has its own screen, and other types give null.
CGUICommandPtr MakeStakeTargetCommand(int type) {
  ISurveyScreens* screens = Environment().screens;
  if (type == 7 || type == 9) {
    if (screens != nullptr) {
      screens->PreparePointList(TrWide(type == 7 ? "Stake-out Points" : "Stake Survey Points"), kActionScreenId,
                                TrWide("Select"), PointChoice::kStakePointTarget);
    }
    // The callback is empty because the list's request was already made above.
    return CGUICommandPtr(new SwitchToPointsListCommand([] {}));
  }
  if (type == 8) {
    if (screens != nullptr) screens->PrepareStakeLineChoice();
    return Switch(366, kBack);
  }
  return CGUICommandPtr();
}

// Uses the same list as the stake targets, but the chosen point goes to the map. This request too
// is made while the command is built.
CGUICommandPtr MakeMapPointsListCommand() {
  if (ISurveyScreens* screens = Environment().screens) {
    screens->PreparePointList(TrWide("Map Points"), kMapScreenId, TrWide("To Map"), PointChoice::kMapObjectToShow);
  }
  return CGUICommandPtr(new SwitchToPointsListCommand([] {}));
}

CGUICommandPtr MakeViewScreenCommand() { return Switch(445, kBack); }
CGUICommandPtr MakeAntennaAndActionCommand() { return Switch(7, kBack); }

}  // namespace SurveyCommands
}  // namespace Commands
