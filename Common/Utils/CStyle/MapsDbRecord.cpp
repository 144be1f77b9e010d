/*
 * Stamps records from the same clock reading that MjdTimeNow gives callers.
 */
#include "Utils/CStyle/MapsDbRecord.h"

#include "Utils/Time/Mjd.h"

namespace Util {

double MjdTimeNow() { return NowMjd(); }

}  // namespace Util

void MapsDbRecord::SetTimeNow() { time_ = Util::MjdTimeNow(); }
