#pragma once
// Cycle-slip statistics of one band and one choice of satellite systems, grouped by SNR bin: fed
// with the receiver's epochs (on its epoch thread), read by the screens through the cycle-slip
// model (on the GUI thread). A slip is a lock counter lower than the one the same satellite had
// in its last countable epoch.

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "ReceiverData/Epochs/IEpoch.h"
#include "ReceiverData/Epochs/WQSatellite.h"
#include "ScreenModel/Receiver/CycleSlipStat.h"
#include "Utils/Generic/TSynch.h"

namespace SCREEN_MODEL {

// SNR in receiver units; 255 is no value.
using SnrGetter = std::function<unsigned(const WQRM::GnssSatellite&)>;
// 0xFFFF is no value.
using LockCounterGetter = std::function<std::uint16_t(const WQRM::GnssSatellite&)>;

unsigned SnrGetterL1(const WQRM::GnssSatellite& satellite);        // "EC"
unsigned SnrGetterL2(const WQRM::GnssSatellite& satellite);        // "E2"
std::uint16_t LockCounterGetterL1(const WQRM::GnssSatellite& satellite);  // "SC"
std::uint16_t LockCounterGetterL2(const WQRM::GnssSatellite& satellite);  // "S2"

class CycleSlipsListener : public WQRM::IEpochListener, public Util::TSynch<CycleSlipsListener> {
 public:
  CycleSlipsListener();
  ~CycleSlipsListener() override = default;
  CycleSlipsListener(const CycleSlipsListener&) = delete;
  CycleSlipsListener& operator=(const CycleSlipsListener&) = delete;

  void OnEpoch(const boost::intrusive_ptr<WQRM::IEpoch>& epoch) override;

  void Start();
  bool IsStarted() const;
  // Empties counters, remembered lock counters and bins, then rebuilds the configured bins.
  void Reset();
  void AddSnrBin(int edge);
  void SetSnrGetter(SnrGetter getter);
  void SetLockCounterGetter(LockCounterGetter getter);
  // The bins in ascending edge order, replacing the caller's contents.
  void GetStatistics(std::vector<CycleSlipStat>& out) const;
  int GetEpochCount() const;
  double GetAverageSnr() const;

  // Written by the model only while it configures the listener, before registering it.
  int band = 0;  // 0 L1, 1 L2
  bool useGps = true;
  bool useGlonass = true;

 private:
  // A GPS and a GLONASS satellite may share a number; each keeps its own counter.
  using SatelliteKey = std::pair<int, int>;  // system, number

  bool IsCountable(const WQRM::GnssSatellite& satellite) const;
  // The bin with the greatest edge not above the value (the lowest bin below every edge); null
  // without bins.
  CycleSlipStat* FindBin(unsigned snr);
  void ClearLocked();

  SnrGetter snrGetter_;
  LockCounterGetter lockCounterGetter_;
  std::map<SatelliteKey, int> lastCounters_;
  std::map<double, CycleSlipStat> bins_;
  std::set<int> binEdges_;

  int epochCount_ = 0;
  long long snrSum_ = 0;
  int snrCount_ = 0;
  bool started_ = false;
};

}  // namespace SCREEN_MODEL
