#pragma once
// An epoch that holds nothing but its satellites. The screen gallery and the benchmark show the
// satellites pop-up over it where no receiver is connected.

#include <atomic>
#include <vector>

#include "ReceiverData/Epochs/IEpoch.h"
#include "ReceiverData/Epochs/IEpochSolution.h"
#include "ReceiverData/Epochs/SatelliteRecord.h"

class SatelliteListEpoch : public WQRM::IEpoch {
 public:
  explicit SatelliteListEpoch(std::vector<WQRM::SatellitePtr> satellites);

  int AddRef() override { return ++references_; }
  int Release() override;
  int GetMessageCount() override { return 0; }
  void GetMessage(boost::intrusive_ptr<WQRM::IGnssMessage>& out, int) override { out.reset(); }
  void GetRecord(boost::intrusive_ptr<WQRM::IEpochRecord>& out) override { out.reset(); }
  boost::intrusive_ptr<WQRM::IEpochSolution> GetSolution() override { return nullptr; }
  boost::intrusive_ptr<WQRM::ISatelliteCollection> GetSatellites() override;

  // `count` satellites over GPS, GLONASS, Galileo and SBAS at spread elevations and azimuths, one
  // in five not tracked, the signals across the C/N0 grades.
  static boost::intrusive_ptr<WQRM::IEpoch> MakeSample(int count);

 private:
  class Collection;
  boost::intrusive_ptr<Collection> satellites_;
  std::atomic<int> references_{0};
};
