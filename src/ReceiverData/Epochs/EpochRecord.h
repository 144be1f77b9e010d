#pragma once
// The pooled implementation of the decoded epoch. A raw epoch takes one from the pool on its first
// GetRecord, the builder fills it once, listeners read it; the last Release resets it and returns
// it to the pool.

#include <atomic>
#include <map>
#include <vector>

#include <boost/intrusive_ptr.hpp>
#include <boost/pool/pool_alloc.hpp>

#include "ReceiverData/Epochs/EpochSolution.h"
#include "ReceiverData/Epochs/EpochSubRecords.h"
#include "ReceiverData/Epochs/IEpochRecord.h"
#include "ReceiverData/Epochs/SatelliteRecord.h"
#include "ReceiverData/Messages/RecyclingPool.h"

namespace WQRM {

// Which decoder gave the geodetic position (the solution type of the consumers depends on it).
enum class PositionSource { None, Receiver, Nmea };

class EpochRecord : public IEpochRecord {
 public:
  static constexpr int kSystemCodes = 9;

  EpochRecord();
  virtual ~EpochRecord();
  EpochRecord(const EpochRecord&) = delete;
  EpochRecord& operator=(const EpochRecord&) = delete;

  static boost::intrusive_ptr<EpochRecord> Acquire();

  int AddRef() override { return ++references_; }
  int Release() override;
  bool HasFlags(std::uint32_t mask) const override { return (flags_ & mask) == mask; }
  const IEpochTime& GetTime() const override { return time_; }
  const IEpochPosition& GetPosition() const override { return position_; }
  const IEpochVelocity& GetVelocity() const override { return velocity_; }
  const IEpochCourse& GetCourse() const override { return course_; }
  const double* GetAttitude() const override { return attitude_.data(); }
  IEpochDop& GetDop() override { return dop_; }
  double GetCorrectionAge() const override { return correctionAge_; }
  std::int32_t GetBaseStationId() const override { return baseStationId_; }
  int GetSatelliteCount() const override { return static_cast<int>(satellites_.size()); }
  int GetTrackedBySystem(int code) const override { return CountOf(tracked_, code); }
  int GetUsedBySystem(int code) const override { return CountOf(used_, code); }
  const WQSatellite* GetSatelliteAt(int position) const override;
  const WQSatellite* FindSatellite(std::int16_t index) const override;
  int GetInViewCount1() const override { return counts_[0]; }
  int GetInViewCount2() const override { return counts_[3]; }
  int GetCountB1() const override { return counts_[1]; }
  int GetCountB2() const override { return counts_[4]; }
  int GetInUseCount1() const override { return counts_[2]; }
  int GetInUseCount2() const override { return counts_[5]; }
  int GetGgaQuality() const override { return ggaQuality_; }
  const std::vector<DataLinkRecord>& GetDataLinks() const override { return dataLinks_; }

  // Takes its own reference and makes itself the satellite's owner.
  void AddSatellite(SatellitePtr satellite);
  // Throws std::out_of_range "array index out of range" outside the list.
  SatellitePtr SatelliteAt(int position) const;
  void Reset();
  int GetReferenceCount() const { return references_.load(); }

  // What the decoders write.
  void SetFlags(std::uint32_t mask) { flags_ |= mask; }
  std::uint32_t GetFlags() const { return flags_; }
  EpochTimeRecord& TimeRecord() { return time_; }
  const EpochTimeRecord& GetTimeRecord() const { return time_; }
  EpochPositionRecord& PositionRecord() { return position_; }
  EpochVelocityRecord& VelocityRecord() { return velocity_; }
  EpochCourseRecord& CourseRecord() { return course_; }
  EpochDopRecord& DopRecordImpl() { return dop_; }
  std::array<double, 3>& Attitude() { return attitude_; }
  void SetCorrectionAge(double seconds) { correctionAge_ = seconds; }
  void SetBaseStationId(std::int32_t id) { baseStationId_ = id; }
  void SetGgaQuality(int quality) { ggaQuality_ = quality; }
  std::vector<DataLinkRecord>& DataLinks() { return dataLinks_; }
  // In order: in view, B and in use of the first system, then the same of the second.
  std::array<int, 6>& Counts() { return counts_; }
  void CountTracked(int code) { Bump(tracked_, code); }
  void CountUsed(int code) { Bump(used_, code); }
  void SetPositionSource(PositionSource source) { positionSource_ = source; }
  PositionSource GetPositionSource() const { return positionSource_; }
  EpochSolution& Solution() { return solution_; }

 private:
  using IndexMap = std::map<std::int16_t, int, std::less<std::int16_t>,
                            boost::fast_pool_allocator<std::pair<const std::int16_t, int>>>;

  static int CountOf(const std::vector<int>& counts, int code);
  static void Bump(std::vector<int>& counts, int code);

  std::uint32_t flags_ = 0;
  EpochTimeRecord time_;
  EpochPositionRecord position_;
  EpochVelocityRecord velocity_;
  EpochCourseRecord course_;
  EpochDopRecord dop_;
  double correctionAge_ = 0.0;
  std::int32_t baseStationId_ = 0;
  int ggaQuality_ = 0;
  std::vector<DataLinkRecord> dataLinks_;
  std::array<int, 6> counts_{};
  std::vector<int> tracked_;
  std::vector<int> used_;
  std::vector<SatellitePtr> satellites_;
  IndexMap indexMap_;
  std::array<double, 3> attitude_{};
  PositionSource positionSource_ = PositionSource::None;
  EpochSolution solution_;
  std::atomic<int> references_{0};
};

using EpochRecordPool = RecyclingPool<EpochRecord>;
using EpochRecordPtr = boost::intrusive_ptr<EpochRecord>;

}  // namespace WQRM
