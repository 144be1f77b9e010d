#pragma once
// The brindlet command:
//   brindlet list [--root DIR]
//   brindlet create (--device /dev/sdX | --image FILE) --folder DIR [--yes] [--machine] [--root DIR]
// A device must be a removable disk that holds no mounted file system; without --yes the command
// names the device, its size and model and erases it only after the answer "YES". Exit codes:
// 0 done, 1 the run failed, 2 usage or refused target, 3 not confirmed.

#include "DiskLister.h"
#include "ToolRunner.h"

#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace Brindlet {

namespace ExitCode {
constexpr int Done = 0;
constexpr int RunFailed = 1;
constexpr int Refused = 2;
constexpr int NotConfirmed = 3;
}  // namespace ExitCode

int RunCommandLine(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
                   IToolRunner& runner);

}  // namespace Brindlet
