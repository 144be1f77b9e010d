#pragma once
// The receiver messages that carry text lists: "DL" (data links), "gs" (satellites with their
// place in the sky) and "ns" (GLONASS satellites by slot). Tokens are the runs of characters
// other than ",", "@", "{" and "}"; tokens 1 and 2 are skipped, token 3 is the item count, then
// come the items. Each parser answers true when the whole list was read; on a missing token the
// items read so far stay and it answers false.

#include <string>
#include <vector>

#include "ReceiverData/Epochs/IEpochRecord.h"

namespace WQRM {

class EpochRecord;

bool ParseDataLinkList(const std::vector<char>& body, std::vector<DataLinkRecord>& list);
// Satellites of kind 0 whose system follows from the index; items with an elevation above 90 or
// an azimuth above 360 are dropped.
bool ParseSatelliteList(const std::vector<char>& body, EpochRecord& epoch);
// Satellites of system 2 with the slot number and the index stored as they came.
bool ParseExtraSatelliteList(const std::vector<char>& body, EpochRecord& epoch);

}  // namespace WQRM
