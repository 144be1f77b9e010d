#pragma once
// NMEA 0183 sentences of one epoch. GLONASS satellites carry the NMEA numbers 65-88 (64 + slot)
// in GSV and GSA, as the standard says; GPS satellites their PRN.

#include "EpochSnapshot.h"

#include <string>
#include <vector>

namespace GnssSim {

// "$" + body + "*" + two upper-case hex digits + CR LF; `corrupt` spoils the check digits.
std::string FrameSentence(const std::string& body, bool corrupt = false);

// The sentences of one type ("GGA", "GSA", "GSV", "RMC", "ZDA", "VTG", "GLL") for the epoch;
// empty for a type the board does not output.
std::vector<std::string> EncodeNmea(const std::string& type, const EpochSnapshot& epoch);

int NmeaSatelliteNumber(const SatelliteState& satellite);

}  // namespace GnssSim
