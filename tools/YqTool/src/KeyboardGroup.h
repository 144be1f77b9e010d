#pragma once
// `yq-tool keyboard type SETTING TEXT`: the keyboard request of a setting, the text entered as
// automation enters it, and the accept, all without a window, over the settings of the data
// folder. Prints the stored value (masked for a secret), or the keyboard's message with exit code 1.

#include "ToolGroup.h"

namespace YqTool {

extern const char* const kKeyboardUsage;

int RunKeyboardGroup(const Arguments& args, std::ostream& out, std::ostream& err);

}  // namespace YqTool
