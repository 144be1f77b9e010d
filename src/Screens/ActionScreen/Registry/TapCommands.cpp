/*
 * Maps tile names to factories for the commands that run when a tile is tapped. The registry walks
 * the table after each layout and calls a factory for a tile that exists but has no command, so a
 * re-created tile gets a fresh command object. Most entries switch to a numbered screen; the
 * others open an editor, post a list or run a command of the action screen.
 */
#include "Screens/ActionScreen/Registry/TapCommands.h"

#include "Commands/SettingEdits/SettingEditCommands.h"
#include "Commands/SurveyCommands/SurveyCommands.h"
#include "Commands/SwitchToScreen.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "ScreenFramework/Binders/BindingCommand.h"
#include "Screens/ActionScreen/Commands/ActionScreenCommands.h"

namespace ActionScreen {

namespace {

// The screen number is a template argument so that each instance is a function without parameters,
// as the table needs.
template <int Screen>
CGUICommandPtr SwitchTo() {
  return CGUICommandPtr(new Commands::SwitchToScreen(Screen, nullptr, Commands::kForward));
}

// The result tiles' tap: the map-point list ("Map Points", "To Map"), posted to run after the tap.
class CallSelectPointScreenCmd : public CGUICommand {
 public:
  void Do() override {
    // An empty handle means there is no list to show, and then nothing is queued.
    if (CGUICommandPtr list = Commands::SurveyCommands::MakeMapPointsListCommand())
      CGUICommandHandler::Instance().AddCommand(list);
  }
};

// Fits command classes that can be constructed without arguments; others need a lambda in the
// table.
template <class T>
CGUICommandPtr New() {
  return CGUICommandPtr(new T());
}

// The setting's value editor; when the editor applies, the edited settings are applied and the
// screen goes back.
CGUICommandPtr EditSetting(const char* setting) {
  // Kept under its own type until the setting and the follow-up are in place, then returned as a
  // general command.
  auto* edit = new BindingCommand();
  edit->SetSettingId(setting);
  edit->SetFollowUpCommand(
      CGUICommandPtr(new Commands::ApplySettingsCommand(CGUICommandPtr(new Commands::BackScreenCommand()))));
  return CGUICommandPtr(edit);
}

// Takes over the inner command. Cameras and CLRScreen pass one, while Back passes an empty handle.
CGUICommandPtr CentrePanel(CGUICommandPtr inner) { return CGUICommandPtr(new CenterControlsCommand(std::move(inner))); }

// Names must match the kind table exactly, since an entry without a matching tile is skipped
// silently. Variants of one slot share a target: the three timers open 272 and the four link tiles
// 268, so a tap leads to the same screen whichever variant is shown. Delay, Position and
// SurveyManaging - Empty have no entry and get no command from here.
const std::vector<TapCommand> kTapCommands = {
    {L"Manual Timer", &SwitchTo<272>},
    {L"Timed Timer", &SwitchTo<272>},
    {L"Accuracy Timer", &SwitchTo<272>},
    {L"Satellites", &SwitchTo<294>},
    {L"SurveyState", &SwitchTo<306>},
    {L"Antenna", [] { return EditSetting("Stng/Antenna/measured_height"); }},
    {L"Microphone", &SwitchTo<311>},
    {L"Memory", &SwitchTo<311>},
    {L"Epoch Number", &SwitchTo<4>},
    {L"Epoch Number - Short", &SwitchTo<4>},
    {L"RTK", &SwitchTo<236>},
    {L"RTK - Short", &SwitchTo<236>},
    {L"Receiver", &SwitchTo<268>},
    {L"Transmitter", &SwitchTo<268>},
    {L"Receiver and Transmitter", &SwitchTo<268>},
    {L"Neither Receiver nor Transmitter", &SwitchTo<268>},
    {L"Coordinate", &New<CallSelectPointScreenCmd>},
    {L"Parcel Result", &New<CallSelectPointScreenCmd>},
    {L"NEU", &New<CallSelectPointScreenCmd>},
    {L"Trajectory", &New<CallSelectPointScreenCmd>},
    {L"STAKELINE", &New<CallSelectPointScreenCmd>},
    {L"Empty Coordinate", &New<CallSelectPointScreenCmd>},
    {L"Inclinometer Values", &SwitchTo<287>},
    {L"Azimuth Compass", &SwitchTo<286>},
    {L"Map", &New<MapControlCommand>},
    {L"Center Controls - Cameras", [] { return CentrePanel(New<CameraButtonCommand>()); }},
    {L"Center Controls - RTKSettings", &SwitchTo<313>},
    {L"Center Controls - MountingMethod", &SwitchTo<210>},
    {L"Center Controls - Spectrum", &SwitchTo<97>},
    {L"Center Controls - Accuracy", &SwitchTo<250>},
    {L"Center Controls - ElevationMask", [] { return EditSetting("Stng/Gnss/elevation_mask"); }},
    {L"Center Controls - Warnings", &SwitchTo<447>},
    {L"Center Controls - CLRScreen",
     [] { return CentrePanel(New<Commands::ActionScreenCommands::ClearBtnCommand>()); }},
    {L"Center Controls - Back", [] { return CentrePanel(CGUICommandPtr()); }},
    {L"SurveyManaging - Start", &New<StartCommand>},
    {L"SurveyManaging - Stop", &New<StopCommand>},
    {L"SurveyManaging - Parcel", &New<ParcelCommand>},
    {L"SurveyManaging - StopAndGo", &New<StopAndGoCommand>},
};

}  // namespace

// Returns the table itself; the commands do not exist until a factory in it is called.
const std::vector<TapCommand>& TapCommands() { return kTapCommands; }

}  // namespace ActionScreen
