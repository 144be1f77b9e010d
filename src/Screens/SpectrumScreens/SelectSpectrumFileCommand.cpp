/*
 * Stores the chosen test's id in the settings and then runs the base class's screen switch, so the
 * id is already set when the switch starts.
 */
#include "Screens/SpectrumScreens/SelectSpectrumFileCommand.h"

#include "Core/Settings/SettingAccessors.h"
#include "Screens/SpectrumScreens/SpectrumScreenIds.h"

SelectSpectrumFileCommand::SelectSpectrumFileCommand()
    : Commands::SwitchToScreen(SpectrumScreenIds::kSelectAnalysis, nullptr, Commands::kForward) {}

void SelectSpectrumFileCommand::Do() {
  Settings::SetValueTextById("Stng/Gnss/Spectrum/Analysis/SpectraID", Util::GuidToBracedWString(testId_),
                             Settings::kStoreAndMap);
  Commands::SwitchToScreen::Do();
}
