#pragma once
// The satellites of an epoch as ordered lists, the SNR of a satellite by signal code, and the two
// output-message sets that carry the SNR and lock-counter data.

#include <vector>

#include <boost/intrusive_ptr.hpp>

#include "ReceiverData/Epochs/IEpoch.h"
#include "ReceiverData/Epochs/WQSatellite.h"

namespace SCREEN_MODEL {

class IReceiverLink;

// Non-owning; valid while the caller holds the epoch.
using SatelliteList = std::vector<const WQRM::GnssSatellite*>;

// Valid satellites first, then by system code, then by order number.
bool SatelliteOrder(const WQRM::GnssSatellite* a, const WQRM::GnssSatellite* b);

// Appends every satellite with a system (code not 0), then sorts the whole list.
void CollectAllSatellites(const boost::intrusive_ptr<WQRM::IEpoch>& epoch, SatelliteList& out);
// Appends the valid GPS (with useGps) and GLONASS (with useGlonass) satellites, then sorts the
// whole list.
void CollectSatellites(const boost::intrusive_ptr<WQRM::IEpoch>& epoch, bool useGps, bool useGlonass,
                       SatelliteList& out);

// 1..5 for GPS, 6..10 for every other system, for the signal codes 1, 2, 3, 4, 6; 0 otherwise.
int GetSignalIndex(const WQRM::GnssSatellite& satellite, int signal);
// The SNR byte of the signal code (1 "EC", 2 "E1", 3 "E2", 4 "E3", 6 "E5"); 0 for another code.
unsigned GetSignalSnr(const WQRM::GnssSatellite& satellite, int signal);

// "sc", "s2", "s3", "SC", "S2" on or off; the link's result (nonzero on success).
int EnableRecorderMessageSet(IReceiverLink& link, bool on);
// "SC", "S2" on or off.
int EnableCycleSlipMessages(IReceiverLink& link, bool on);
// The same over the device manager's receiver.
int EnableRecorderMessageSet(bool on);
int EnableCycleSlipMessages(bool on);

}  // namespace SCREEN_MODEL
