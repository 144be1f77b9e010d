#pragma once
// Satellite identities from NMEA 0183 satellite numbers, which differ from the receiver's own
// satellite indices: 1-32 GPS, 33-64 SBAS (PRN = number + 87), 65-96 GLONASS (slot = number - 64),
// 193-197 QZSS; SBAS PRNs 120-158 given as they are are taken too. Any other number has no system.
// A GLONASS satellite keeps its NMEA number as index; its frequency channel is unknown.

namespace WQRM {

class SatelliteRecord;

void SetNmeaSatelliteNumber(SatelliteRecord& satellite, int number);

}  // namespace WQRM
