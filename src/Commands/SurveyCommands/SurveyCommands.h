#pragma once
// The commands behind the measuring controls (Start, Stop, Clear, End of the action screens and
// the auto-starter's events), their factories by survey type, the survey screen of each type,
// the parcel question, the spectrum requests and the stake target choice.

#include <string>

#include "Commands/BasicCommand.h"
#include "Commands/SettingEdits/SettingEditCommands.h"
#include "GuiKit/Commands/CGUICommand.h"
#include "Survey/SurveyStateQueries.h"

namespace Commands {
namespace SurveyCommands {

class StartPointCommand : public BasicCommand {
 public:
  void Execute() override;
};
class StopPointCommand : public BasicCommand {
 public:
  void Execute() override;
};
class SmartStartPointCommand : public BasicCommand {
 public:
  void Execute() override;
};
class SmartStopPointCommand : public BasicCommand {
 public:
  void Execute() override;
};
class ClearCommand : public BasicCommand {
 public:
  void Execute() override;
};
class StopANDGoCommand : public BasicCommand {
 public:
  void Execute() override;
};
class StopANDGoStationaryCommand : public BasicCommand {
 public:
  void Execute() override;
};
class StopANDGoMovingCommand : public BasicCommand {
 public:
  void Execute() override;
};
class EndParcelSurvey : public CGUICommand {
 public:
  void Do() override;
};
// Leaves a survey setup screen with OK: a free point name, the edited settings applied, the
// survey cleared.
class SurveyApplySettings : public ApplySettingsCommand {
 public:
  using ApplySettingsCommand::ApplySettingsCommand;
  // Goes on to the action screen once the settings are applied.
  SurveyApplySettings();
  void Execute() override;
};

// The spectrum screen requested and its switch posted.
void ShowSpectrumAnalysis();
// The point name made free in the current map by the survey's rule (a taken name continues after
// the largest number of its series); false when no free name was found or the map cannot be asked.
bool MakePointNameUnique(std::wstring& name);

CGUICommandPtr MakeStartPointCommand();
CGUICommandPtr MakeStopPointCommand();
CGUICommandPtr MakeSmartStartPointCommand();
CGUICommandPtr MakeSmartStopPointCommand();
CGUICommandPtr MakeClearCommand();
CGUICommandPtr MakeEndCommand();
CGUICommandPtr MakeStationaryCommand();
CGUICommandPtr MakeMovingCommand();
CGUICommandPtr MakeSurveyScreenCommand();
CGUICommandPtr SurveyScreenCommandForType(int type);
CGUICommandPtr MakeStakeTargetCommand(int type);
// The fixed base station's form (16), entered forward.
CGUICommandPtr MakeFixedBaseStationScreenCommand();
CGUICommandPtr MakeMapPointsListCommand();
CGUICommandPtr MakeViewScreenCommand();
CGUICommandPtr MakeAntennaAndActionCommand();

}  // namespace SurveyCommands
}  // namespace Commands
