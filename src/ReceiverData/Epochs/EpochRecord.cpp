#include "ReceiverData/Epochs/EpochRecord.h"

#include <limits>
#include <stdexcept>


namespace WQRM {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

}  // namespace

EpochRecord::EpochRecord() : solution_(*this) { Reset(); }

EpochRecord::~EpochRecord() = default;

boost::intrusive_ptr<EpochRecord> EpochRecord::Acquire() {
  return boost::intrusive_ptr<EpochRecord>(EpochRecordPool::Instance().Acquire());
}

int EpochRecord::Release() {
  const int count = --references_;
  if (count > 0) return count;
  references_ = 0;
  Reset();
  EpochRecordPool::Instance().Release(this);
  return 0;
}

const WQSatellite* EpochRecord::GetSatelliteAt(int position) const {
  if (position < 0 || position >= GetSatelliteCount()) return nullptr;
  return satellites_[static_cast<std::size_t>(position)].get();
}

const WQSatellite* EpochRecord::FindSatellite(std::int16_t index) const {
  const auto found = indexMap_.find(index);
  return found == indexMap_.end() ? nullptr : GetSatelliteAt(found->second);
}

void EpochRecord::AddSatellite(SatellitePtr satellite) {
  if (!satellite) return;
  indexMap_.emplace(satellite->GetIndex(), GetSatelliteCount());
  satellite->SetOwner(this);
  satellites_.push_back(std::move(satellite));
}

SatellitePtr EpochRecord::SatelliteAt(int position) const {
  if (position < 0 || position >= GetSatelliteCount()) throw std::out_of_range("array index out of range");
  return satellites_[static_cast<std::size_t>(position)];
}

int EpochRecord::CountOf(const std::vector<int>& counts, int code) {
  if (code == kSystemSbasGroup) return counts[kSystemSbas] + counts[kSystemSbasB] + counts[kSystemSbasA];
  if (code < 0 || code >= kSystemCodes) return 0;
  return counts[static_cast<std::size_t>(code)];
}

void EpochRecord::Bump(std::vector<int>& counts, int code) {
  if (code < 0 || code >= kSystemCodes) return;
  ++counts[static_cast<std::size_t>(code)];
}

void EpochRecord::Reset() {
  references_ = 0;
  dataLinks_.clear();
  baseStationId_ = 0;
  ggaQuality_ = 0;
  flags_ = 0;
  correctionAge_ = kNaN;
  attitude_.fill(kNaN);
  satellites_.clear();
  indexMap_.clear();
  tracked_.assign(kSystemCodes, 0);
  used_.assign(kSystemCodes, 0);
  time_.Reset();
  position_.Reset();
  velocity_.Reset();
  course_.Reset();
  dop_.Reset();
  counts_.fill(0);
  positionSource_ = PositionSource::None;
  solution_.Reset();
}

}  // namespace WQRM
