#pragma once
// `yq-tool antenna`: the antenna database and the user antennas from outside.
//   list [--db FILE]                      the external antenna list's database rows (Id, manufacturer)
//   lookup NAME [--db FILE]               the antenna chosen for NAME: Id, how it matched and its score,
//                                         radius, height and the absolute L1/L2/L5 offsets (mm);
//                                         exit 1 when nothing matched
//   user add --id USER_ANTENNA_N --name NAME [--radius R] [--mph H] [--l1|--l2|--l5 DN,DE,DU]
//   user list                             the user antennas of the data folder (YQ_DATA_DIR)
//   user delete ID
// The database is "antennas.db3" of the program folder (YQ_PROGRAM_DIR) unless --db names one.
// Exit 0 done, 1 failed, 2 bad arguments.

#include "ToolGroup.h"

namespace YqTool {

extern const char* const kAntennaUsage;

int RunAntennaGroup(const Arguments& args, std::ostream& out, std::ostream& err);

}  // namespace YqTool
