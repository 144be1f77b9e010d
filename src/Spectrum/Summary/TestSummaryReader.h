#pragma once
// Reads one stored spectrum test of the current map into a band summary, optionally only the
// measurements of one antenna connection or one interference-rejection setting, and describes
// the test in one line for the summary screens.

#include <string>

#include "Spectrum/Summary/BandSummary.h"
#include "Utils/Text/Guid.h"

namespace WQRM {

constexpr int kNoFilter = -1;

// False when the test cannot be read; the summary and the description are then unchanged.
// `antennaFilter`: 1 external antenna, 0 any other connection; `ibirFilter`: 1 on, 0 off.
bool ReadTestSummary(const GUID& testId, int antennaFilter, int ibirFilter, BandSummary& summary,
                     std::wstring& description);

}  // namespace WQRM
