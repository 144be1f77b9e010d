/*
 * Filters an epoch's satellites into sorted lists of raw pointers, looks up a satellite's SNR byte
 * and display index by signal code, and switches two fixed groups of board messages through a
 * receiver link. Both collecting functions differ only in the predicate they hand to Collect, and
 * both switches only in the message names they hand to Switch.
 */
#include "ScreenModel/Receiver/SatelliteLists.h"

#include <algorithm>
#include <initializer_list>

#include "ScreenModel/Receiver/ReceiverLink.h"

namespace SCREEN_MODEL {

namespace {

constexpr int kBoardFormat = 2;

// Signal code to the slot of the satellite's SNR bytes ([0] "EC", [1] "E1", [2] "E3", [3] "E2",
// [4] "E5"); -1 for a code without one.
int SnrSlot(int signal) {
  // Codes 3 and 4 cross over: code 3 ("E2") reads byte 3 and code 4 ("E3") reads byte 2. Code 5
  // has no slot, so code 6 takes byte 4.
  switch (signal) {
    case 1: return 0;
    case 2: return 1;
    case 3: return 3;
    case 4: return 2;
    case 6: return 4;
    default: return -1;
  }
}

template <class Keep>
void Collect(const boost::intrusive_ptr<WQRM::IEpoch>& epoch, SatelliteList& out, Keep keep) {
  // Without an epoch or a satellite collection nothing is appended, yet the sort below still runs
  // over whatever the caller already had in the list.
  if (epoch) {
    boost::intrusive_ptr<WQRM::ISatelliteCollection> satellites = epoch->GetSatellites();
    if (satellites) {
      const int count = satellites->GetCount();
      for (int i = 0; i < count; ++i) {
        const WQRM::GnssSatellite* satellite = satellites->GetItem(i);
        if (satellite != nullptr && keep(*satellite)) out.push_back(satellite);
      }
    }
  }
  std::sort(out.begin(), out.end(), SatelliteOrder);
}

int Switch(IReceiverLink& link, bool on, std::initializer_list<const char*> ids) {
  MessageList list;
  for (const char* id : ids) list.Add(kBoardFormat, id, 0);
  return link.SwitchMessages(list, on);
}

}  // namespace

bool SatelliteOrder(const WQRM::GnssSatellite* a, const WQRM::GnssSatellite* b) {
  // Each key decides only when the ones before it are equal, which gives std::sort the consistent
  // ordering it requires. The pointers are not checked, so lists must hold no nulls; Collect skips
  // them.
  if (a->IsValid() != b->IsValid()) return a->IsValid();
  if (a->GetSystem() != b->GetSystem()) return a->GetSystem() < b->GetSystem();
  return a->GetOrderNumber() < b->GetOrderNumber();
}

void CollectAllSatellites(const boost::intrusive_ptr<WQRM::IEpoch>& epoch, SatelliteList& out) {
  Collect(epoch, out, [](const WQRM::GnssSatellite& s) { return s.GetSystem() != WQRM::kSystemNone; });
}

void CollectSatellites(const boost::intrusive_ptr<WQRM::IEpoch>& epoch, bool useGps, bool useGlonass,
                       SatelliteList& out) {
  Collect(epoch, out, [&](const WQRM::GnssSatellite& s) {
    return s.IsValid() && ((s.GetSystem() == WQRM::kSystemGps && useGps) ||
                           (s.GetSystem() == WQRM::kSystemGlonass && useGlonass));
  });
}

int GetSignalIndex(const WQRM::GnssSatellite& satellite, int signal) {
  int index = 0;
  switch (signal) {
    case 1: index = 1; break;
    case 2: index = 2; break;
    case 3: index = 3; break;
    case 4: index = 4; break;
    case 6: index = 5; break;
    default: return 0;
  }
  // Here the index follows the code order, unlike SnrSlot: code 4 gives 4 for GPS and 9 for
  // another system, code 6 gives 5 or 10.
  return satellite.GetSystem() == WQRM::kSystemGps ? index : index + 5;
}

unsigned GetSignalSnr(const WQRM::GnssSatellite& satellite, int signal) {
  const int slot = SnrSlot(signal);
  if (slot < 0) return 0;
  const std::uint8_t* values = satellite.GetSnrValues();
  // A missing SNR table gives 0, the same answer as an unknown signal code.
  return values != nullptr ? values[slot] : 0;
}

int EnableRecorderMessageSet(IReceiverLink& link, bool on) {
  return Switch(link, on, {"sc", "s2", "s3", "SC", "S2"});
}

int EnableCycleSlipMessages(IReceiverLink& link, bool on) { return Switch(link, on, {"SC", "S2"}); }

int EnableRecorderMessageSet(bool on) { return EnableRecorderMessageSet(*DeviceManagerReceiverLink(), on); }

int EnableCycleSlipMessages(bool on) { return EnableCycleSlipMessages(*DeviceManagerReceiverLink(), on); }

}  // namespace SCREEN_MODEL
