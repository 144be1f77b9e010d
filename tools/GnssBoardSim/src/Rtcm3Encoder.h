#pragma once
// RTCM 3 messages of a simulated reference station: 1004 (GPS L1/L2 observables), 1006 (station
// position with antenna height), 1008 (antenna descriptor and serial number) and 1012 (GLONASS
// L1/L2 observables), each in its transport frame (0xD3, 10-bit length, CRC-24Q).

#include "EpochSnapshot.h"

#include <string>

namespace GnssSim {

struct StationInfo {
  int stationId = 0;
  double antennaHeightM = 0;
  std::string antennaDescriptor;
  std::string antennaSerial;
};

std::string FrameRtcm3(const std::string& payload, bool corrupt = false);

// 1004 and 1012 carry one epoch's observations; a decoder joins them into one epoch while the
// synchronous GNSS flag says that another observation message of the same epoch follows.
bool IsRtcm3Observation(int type);

// The payload of one message type; empty for a type the station does not send.
// `moreObservationsFollow` sets the synchronous GNSS flag of the observation messages.
std::string EncodeRtcm3Payload(int type, const EpochSnapshot& epoch, const StationInfo& station,
                               bool moreObservationsFollow = false);

}  // namespace GnssSim
