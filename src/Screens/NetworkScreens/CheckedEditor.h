#pragma once
// The command that opens a setting's editor with a check of the typed text.

#include <string>

#include "GuiKit/Commands/CGUICommand.h"
#include "Screens/NetworkScreens/EntryChecks.h"

namespace NetworkScreens {

// The editor of the setting (list editor or keyboard as its view says); a typed text passes
// the check before it is stored.
CGUICommandPtr MakeCheckedEditor(const std::string& settingId, EntryKind check);

}  // namespace NetworkScreens
