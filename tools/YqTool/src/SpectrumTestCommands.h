#pragma once
// The stored spectrum tests of yq-tool's spectrum group: a reading recorded as a test into the
// start map of a data folder, and the band summary of a stored test.

#include <ostream>

#include "ToolGroup.h"

namespace WQRM {
class IFSpectrumSnapshot;
}

namespace YqTool {

// Takes "--map DIR" out of the arguments into `folder`; false when the option has no folder.
bool TakeMapFolder(Arguments& args, std::string& folder, std::ostream& err);

// A new test with one measurement of the snapshot (a record per GPS/GLONASS L1/L2 band with its
// AGC mean and RMS) in the start map of the data folder; prints the test's identifier.
int RecordSpectrumTest(const std::string& folder, const WQRM::IFSpectrumSnapshot& snapshot, std::ostream& out,
                       std::ostream& err);

// spectrum summary --map DIR --test GUID [--antenna 0|1] [--ibir 0|1]: the description line, then
// the five band rows tab-separated.
int ShowSpectrumSummary(const Arguments& args, std::ostream& out, std::ostream& err);

}  // namespace YqTool
