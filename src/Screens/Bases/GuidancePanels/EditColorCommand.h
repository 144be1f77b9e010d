#pragma once
// The switch to 114 "Edit Colors" for one "r;g;b" setting: the tractor colour sets and the hydro
// colour screen open the same editor with their own settings, so the switch and its arguments
// sit below both.

#include <string>
#include <utility>

#include "Commands/ScreenServices.h"
#include "GuiKit/Commands/CGUICommand.h"

// The setting 114 edits, with the switch to it.
class CKP4ScreenParamsGuidanceColors : public ScreenArgs {
 public:
  explicit CKP4ScreenParamsGuidanceColors(std::string settingId) : settingId(std::move(settingId)) {}
  std::string settingId;
};

namespace GuidanceCommands {

constexpr int kEditColorsScreenId = 114;

CGUICommandPtr MakeEditColorCommand(const std::string& settingId);

}  // namespace GuidanceCommands
