#pragma once
// `yq-tool screens <subcommand>`: the registered screens of the program.
//
//   list                              id and untranslated title of every registered screen,
//                                     tab-separated, by id
//   shoot [--out DIR] [--ids A,B,..]  runs the program headless (800 x 480) over a temporary
//                                     device root and draws every registered screen (or the
//                                     listed ids) in its first look and in every state that
//                                     `ShootStates` holds for it: DIR/<id>-<state>.png and
//                                     DIR/index.html (default DIR: "screens")
//   check [--ids ..] [--reviewed FILE] the layout check of the same pictures (ScreensCheckCommand.h)
//
// shoot exits 0 when every screen was drawn, 1 when a screen could not be created or shown or
// drew a blank frame (the gallery still lists it with the reason), 2 for bad arguments.

#include "ToolGroup.h"

namespace YqTool {

extern const char* const kScreensUsage;

// "A,B,..." of decimal screen ids; false for anything else.
bool ParseScreenIds(const std::string& text, std::vector<int>& ids);

int RunScreensGroup(const Arguments& args, std::ostream& out, std::ostream& err);

}  // namespace YqTool
