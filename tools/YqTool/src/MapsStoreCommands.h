#pragma once
// Subcommands of `yq-tool maps` that go straight to the map files through the mapping library:
//
//   orm-read <map folder>        every per-map table of "<map folder>/data.db", one line per
//                                table: name, rows read, "ok" or "failed"; exit 1 when any table
//                                failed
//   codes list                   the feature codes of "Code.db3" in the data folder, one name a line
//   codes add <name> [<symbol>]  a new code; exit 1 when the name is already stored
//   codes find <text>            the codes whose name holds the text, in the storage's order

#include "ToolGroup.h"

namespace YqTool {

int RunMapsOrmRead(const Arguments& args, std::ostream& out, std::ostream& err);
int RunMapsCodes(const Arguments& args, std::ostream& out, std::ostream& err);

}  // namespace YqTool
