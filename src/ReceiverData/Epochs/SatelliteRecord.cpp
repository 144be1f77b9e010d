#include "ReceiverData/Epochs/SatelliteRecord.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "ReceiverData/Epochs/EpochRecord.h"

namespace WQRM {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kGpsL1 = 1575420000.0;
constexpr double kGpsL2 = 1227600000.0;
constexpr double kL5 = 1176450000.0;
constexpr double kGlonassL1Base = 1602000000.0;
constexpr double kGlonassL1Step = 562500.0;
constexpr double kGlonassL2Base = 1246000000.0;
constexpr double kGlonassL2Step = 437500.0;
constexpr int kGlonassChannelOffset = 45;
constexpr int kGalileoOffset = 70;
// Band of each signal slot: index into the three carrier frequencies.
constexpr int kSlotBand[kSignalSlots] = {0, 0, 1, 1, 2};

bool IsSbasCode(int code) { return code == kSystemSbas || code == kSystemSbasB || code == kSystemSbasA; }

int SystemOfIndex(int index) {
  if (index <= 37) return kSystemGps;
  if (index <= 70) return kSystemGlonass;
  if (index <= 119) return kSystemGalileo;
  if (index == 120 || index == 124 || index == 126) return kSystemSbasA;
  if (index == 133 || index == 135 || index == 138) return kSystemSbasB;
  if (index <= 138) return kSystemSbas;
  if (index >= 193 && index <= 197) return kSystemQzss;
  return kSystemNone;
}

}  // namespace

SatellitePtr SatelliteRecord::Acquire() { return SatellitePtr(SatelliteRecordPool::Instance().Acquire()); }

int SatelliteRecord::Release() {
  const int count = --references_;
  if (count > 0) return count;
  references_ = 0;
  Reset();
  SatelliteRecordPool::Instance().Release(this);
  return 0;
}

bool SatelliteRecord::IsSbas() const { return IsSbasCode(system_); }

std::int16_t SatelliteRecord::GetNumber() const {
  return system_ == kSystemGlonass ? static_cast<std::int16_t>(slot_) : numberOrChannel_;
}

std::int16_t SatelliteRecord::GetFrequencyChannel() const {
  return system_ == kSystemGlonass ? numberOrChannel_ : 0;
}

bool SatelliteRecord::IsUsed() const { return status_ <= 3 || (status_ >= 45 && status_ <= 62); }

bool* SatelliteRecord::GetUsedSignals(bool flags[kSignalSlots]) const {
  for (int i = 0; i < kSignalSlots; ++i) flags[i] = false;
  switch (status_) {
    case '3':
      flags[0] = true;
      break;
    case '4':
      flags[1] = true;
      break;
    case '5':
      flags[3] = true;
      break;
    case '6':
      flags[1] = flags[3] = true;
      break;
    case '7':
      flags[0] = flags[3] = true;
      break;
    case '8':
      flags[2] = true;
      break;
    case '9':
      flags[1] = flags[2] = true;
      break;
    case ':':
      flags[0] = flags[2] = true;
      break;
    default:
      break;
  }
  return flags;
}

const double* SatelliteRecord::GetFrequencies() const {
  std::lock_guard<std::mutex> guard(computedLock_);
  if (frequencies_) return frequencies_->data();
  auto f = std::make_shared<Frequencies>(Frequencies{kNaN, kNaN, kNaN});
  if (IsSbas()) {
    (*f)[0] = kGpsL1;
    (*f)[2] = kL5;
  } else if (system_ == kSystemGps) {
    *f = {kGpsL1, kGpsL2, kL5};
  } else if (system_ == kSystemGlonass && numberOrChannel_ != kNoIndex) {
    // A GLONASS satellite known only by its NMEA number has no channel, and so no frequencies.
    (*f)[0] = kGlonassL1Base + numberOrChannel_ * kGlonassL1Step;
    (*f)[1] = kGlonassL2Base + numberOrChannel_ * kGlonassL2Step;
  } else if (system_ == kSystemGalileo) {
    (*f)[0] = kGpsL1;
    (*f)[2] = kL5;
  }
  frequencies_ = f;
  return frequencies_->data();
}

double SatelliteRecord::ClockDrift() const {
  if (!owner_) return kNaN;
  const std::uint32_t word = owner_->GetTimeRecord().clockWords[0];
  float drift = 0.0f;
  std::memcpy(&drift, &word, sizeof drift);
  return drift;
}

const double* SatelliteRecord::GetCorrectedDopplers() const {
  const double* frequencies = GetFrequencies();
  std::lock_guard<std::mutex> guard(computedLock_);
  if (correctedDopplers_) return correctedDopplers_->data();
  auto corrected = std::make_shared<SlotDoubles>(dopplers_);
  const double drift = ClockDrift();
  for (int i = 0; i < kSignalSlots; ++i) {
    double& value = (*corrected)[static_cast<std::size_t>(i)];
    if (value == 0.0) continue;
    value -= drift * frequencies[kSlotBand[i]];
  }
  correctedDopplers_ = corrected;
  return correctedDopplers_->data();
}

void SatelliteRecord::SetIndex(int index) {
  index_ = static_cast<std::int16_t>(index);
  numberOrChannel_ = static_cast<std::int16_t>(index);
  system_ = SystemOfIndex(index_);
  if (system_ == kSystemGlonass) numberOrChannel_ = static_cast<std::int16_t>(index_ - kGlonassChannelOffset);
  if (system_ == kSystemGalileo) numberOrChannel_ = static_cast<std::int16_t>(index_ - kGalileoOffset);
}

void SatelliteRecord::Reset() {
  references_ = 0;
  system_ = kSystemNone;
  index_ = kNoIndex;
  numberOrChannel_ = kNoIndex;
  slot_ = kNoSlot;
  solutionType_ = 0;
  status_ = 255;
  kind_ = 1;
  name_.clear();
  elevation_ = 127;
  azimuth_ = 0xFFFF;
  cycleSlipsL1_ = 0xFFFF;
  cycleSlipsL2_ = 0xFFFF;
  signalWords_.fill(-1);
  signalDoublesA_.fill(kNaN);
  signalDoublesB_.fill(kNaN);
  dopplers_.fill(kNaN);
  signalValues_.fill(SignalValueWithFlag{std::numeric_limits<float>::quiet_NaN(), 255});
  cn0_.fill(255);
  {
    std::lock_guard<std::mutex> guard(computedLock_);
    frequencies_.reset();
    correctedDopplers_.reset();
  }
  owner_ = nullptr;
}

}  // namespace WQRM
