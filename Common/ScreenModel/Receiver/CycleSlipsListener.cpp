/*
 * Turns each receiver epoch into per-bin satellite counts, shares and cycle slips. OnEpoch
 * collects the satellites of the chosen systems, counts them into the bins, updates the shares,
 * and then compares lock counters with those remembered from earlier epochs. The getters decide
 * which band is read, and a satellite lacking either value is left out of both passes. One lock
 * guards bins, counters and getters, as epochs and screen reads come from different threads.
 */
#include "ScreenModel/Receiver/CycleSlipsListener.h"

#include "ScreenModel/Receiver/SatelliteLists.h"

namespace SCREEN_MODEL {

namespace {
constexpr unsigned kNoSnr = 255;
constexpr std::uint16_t kNoCounter = 0xFFFF;

unsigned SnrByte(const WQRM::GnssSatellite& satellite, int slot) {
  const std::uint8_t* values = satellite.GetSnrValues();
  return values != nullptr ? values[slot] : kNoSnr;
}
}  // namespace

unsigned SnrGetterL1(const WQRM::GnssSatellite& satellite) { return SnrByte(satellite, 0); }
unsigned SnrGetterL2(const WQRM::GnssSatellite& satellite) { return SnrByte(satellite, 3); }
std::uint16_t LockCounterGetterL1(const WQRM::GnssSatellite& satellite) { return satellite.GetLockCounterSC(); }
std::uint16_t LockCounterGetterL2(const WQRM::GnssSatellite& satellite) { return satellite.GetLockCounterS2(); }

CycleSlipsListener::CycleSlipsListener()
    : snrGetter_([](const WQRM::GnssSatellite&) { return 0u; }),
      lockCounterGetter_([](const WQRM::GnssSatellite&) { return std::uint16_t{0}; }) {
  ScopedLock guard(*this);
  ClearLocked();
}

bool CycleSlipsListener::IsCountable(const WQRM::GnssSatellite& satellite) const {
  return lockCounterGetter_(satellite) != kNoCounter && snrGetter_(satellite) != kNoSnr;
}

CycleSlipStat* CycleSlipsListener::FindBin(unsigned snr) {
  if (bins_.empty()) return nullptr;
  // upper_bound gives the first edge above the value, and one step back gives the bin that holds
  // it. With edges 0, 20, 25 and 30, a value of 27 finds 30 and steps back to 25; a value of 40
  // finds the end and steps back to 30.
  auto bin = bins_.upper_bound(static_cast<double>(snr));
  if (bin != bins_.begin()) --bin;
  return &bin->second;
}

void CycleSlipsListener::OnEpoch(const boost::intrusive_ptr<WQRM::IEpoch>& epoch) {
  SatelliteList satellites;
  CollectSatellites(epoch, useGps, useGlonass, satellites);

  ScopedLock guard(*this);
  // Only the epoch count waits for Start; the bins and the SNR sum fill from every epoch
  // delivered.
  if (started_) ++epochCount_;
  for (auto& bin : bins_) bin.second.satsInEpoch = 0;

  for (const WQRM::GnssSatellite* satellite : satellites) {
    if (!IsCountable(*satellite)) continue;
    const unsigned snr = snrGetter_(*satellite);
    if (CycleSlipStat* bin = FindBin(snr)) {
      ++bin->satsInEpoch;
      ++bin->satEpochs;
    }
    snrSum_ += snr;
    ++snrCount_;
  }

  // Shares need the total over all bins, so they follow the counting pass: bins with 30 and 10
  // observations get 75 and 25 percent. The check on the total avoids a division by zero.
  long long total = 0;
  for (auto& bin : bins_) {
    if (bin.second.satsInEpoch > 0) ++bin.second.epochsWithSats;
    total += bin.second.satEpochs;
  }
  if (total > 0)
    for (auto& bin : bins_) bin.second.satPercent = bin.second.satEpochs * 100.0 / static_cast<double>(total);

  for (const WQRM::GnssSatellite* satellite : satellites) {
    if (!IsCountable(*satellite)) continue;
    const int counter = lockCounterGetter_(*satellite);
    const SatelliteKey key(satellite->GetSystem(), satellite->GetNumber());
    auto last = lastCounters_.find(key);
    // A drop from 120 to 3 is a slip, while an equal or higher counter is not. A satellite seen
    // for the first time has nothing to compare with and only has its counter stored. The slip
    // goes to the bin of the present SNR.
    if (last != lastCounters_.end() && counter < last->second) {
      if (CycleSlipStat* bin = FindBin(snrGetter_(*satellite))) ++bin->slips;
    }
    lastCounters_[key] = counter;
  }
}

void CycleSlipsListener::Start() {
  ScopedLock guard(*this);
  started_ = true;
}

bool CycleSlipsListener::IsStarted() const {
  ScopedLock guard(*this);
  return started_;
}

void CycleSlipsListener::Reset() {
  ScopedLock guard(*this);
  ClearLocked();
}

// The caller must hold the lock. The configured edges and the started flag survive, so counting
// goes on with the same bins, all at zero.
void CycleSlipsListener::ClearLocked() {
  lastCounters_.clear();
  bins_.clear();
  epochCount_ = 0;
  snrSum_ = 0;
  snrCount_ = 0;
  for (int edge : binEdges_) bins_[static_cast<double>(edge)].snrBin = edge;
}

void CycleSlipsListener::AddSnrBin(int edge) {
  ScopedLock guard(*this);
  binEdges_.insert(edge);
  bins_[static_cast<double>(edge)].snrBin = edge;
}

void CycleSlipsListener::SetSnrGetter(SnrGetter getter) {
  ScopedLock guard(*this);
  snrGetter_ = std::move(getter);
}

void CycleSlipsListener::SetLockCounterGetter(LockCounterGetter getter) {
  ScopedLock guard(*this);
  lockCounterGetter_ = std::move(getter);
}

void CycleSlipsListener::GetStatistics(std::vector<CycleSlipStat>& out) const {
  ScopedLock guard(*this);
  out.clear();
  for (const auto& bin : bins_) out.push_back(bin.second);
}

int CycleSlipsListener::GetEpochCount() const {
  ScopedLock guard(*this);
  return epochCount_;
}

double CycleSlipsListener::GetAverageSnr() const {
  ScopedLock guard(*this);
  return snrCount_ == 0 ? 0.0 : static_cast<double>(snrSum_) / snrCount_;
}

}  // namespace SCREEN_MODEL
