#pragma once
// Stores the results of the environment (spectrum) analysis in the current map: a new test, and
// measurements of the receiver's current state (five channels) into it.

#include <string>

#include "Utils/Text/Guid.h"

namespace MapAccess {

// The test's name is the title ("Stng/Gnss/Spectrum/Title"), "_" and the local time of day as
// hhmmss; the receiver's name ("Stng/Gnss/ReceiverName") and identification come with it. The
// identifier is written into `testId` whether or not the store took the test.
void CreateSpectrumTest(GUID& testId);
// The clock of the name, for tests: hours, minutes and seconds of the local time of day.
struct TimeOfDay {
  int hours = 0;
  int minutes = 0;
  int seconds = 0;
};
void CreateSpectrumTest(GUID& testId, const std::wstring& title, const std::wstring& receiverName,
                        const TimeOfDay& now);

// Nothing for the nil identifier, or without snapshot and statistics.
void RecordSpectrumMeasurement(const GUID& testId);

}  // namespace MapAccess
