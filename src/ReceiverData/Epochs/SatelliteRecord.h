#pragma once
// The pooled implementation of a satellite of one epoch. A decoder takes a record from the pool,
// sets its index (which decides the system), fills fields and adds it to an epoch record, which
// holds it; the last Release resets the record and returns it to the pool.

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include <boost/intrusive_ptr.hpp>

#include "ReceiverData/Epochs/WQSatellite.h"
#include "ReceiverData/Messages/RecyclingPool.h"

namespace WQRM {

class EpochRecord;

class SatelliteRecord : public WQSatellite {
 public:
  static constexpr std::int16_t kNoIndex = 32767;
  static constexpr std::uint8_t kNoSlot = 255;

  SatelliteRecord() { Reset(); }
  ~SatelliteRecord() override = default;
  SatelliteRecord(const SatelliteRecord&) = delete;
  SatelliteRecord& operator=(const SatelliteRecord&) = delete;

  // A record from the pool with one reference for the caller; null when there is no memory.
  static boost::intrusive_ptr<SatelliteRecord> Acquire();

  int GetSystem() const override { return system_; }
  bool IsSbas() const override;
  std::int16_t GetIndex() const override { return index_; }
  std::int16_t GetNumber() const override;
  std::int16_t GetFrequencyChannel() const override;
  const double* GetFrequencies() const override;
  int GetSolutionType() const override { return solutionType_; }
  std::uint8_t GetStatus() const override { return status_; }
  bool IsStatusAccepted() const override { return status_ != 6 && status_ != 10; }
  std::uint8_t GetKind() const override { return kind_; }
  bool IsUsed() const override;
  bool* GetUsedSignals(bool flags[kSignalSlots]) const override;
  const std::string& GetName() const override { return name_; }
  std::int8_t GetElevation() const override { return elevation_; }
  std::uint16_t GetAzimuth() const override { return azimuth_; }
  std::uint16_t GetCycleSlipsL1() const override { return cycleSlipsL1_; }
  std::uint16_t GetCycleSlipsL2() const override { return cycleSlipsL2_; }
  const std::int32_t* GetSignalWords() const override { return signalWords_.data(); }
  const double* GetSignalDoublesA() const override { return signalDoublesA_.data(); }
  const SignalValueWithFlag* GetSignalValuesWithFlags() const override { return signalValues_.data(); }
  const double* GetSignalDoublesB() const override { return signalDoublesB_.data(); }
  const double* GetDopplers() const override { return dopplers_.data(); }
  const double* GetCorrectedDopplers() const override;
  const std::uint8_t* GetCn0() const override { return cn0_.data(); }

  int AddRef() { return ++references_; }
  int Release();
  int GetReferenceCount() const { return references_.load(); }

  // Stores the index in the index and number fields and derives the system from it.
  void SetIndex(int index);
  void Reset();

  // Writers used by the decoders while the record is being filled.
  void SetSystem(int code) { system_ = code; }
  void SetRawIndex(std::int16_t index) { index_ = index; }
  void SetNumberOrChannel(std::int16_t value) { numberOrChannel_ = value; }
  void SetSlotNumber(std::uint8_t slot) { slot_ = slot; }
  void SetSolutionType(int type) { solutionType_ = type; }
  void SetStatus(std::uint8_t status) { status_ = status; }
  void SetKind(std::uint8_t kind) { kind_ = kind; }
  void SetElevation(std::int8_t degrees) { elevation_ = degrees; }
  void SetAzimuth(std::uint16_t degrees) { azimuth_ = degrees; }
  void SetCycleSlipsL1(std::uint16_t value) { cycleSlipsL1_ = value; }
  void SetCycleSlipsL2(std::uint16_t value) { cycleSlipsL2_ = value; }
  void SetSignalWord(int slot, std::int32_t word) { signalWords_.at(static_cast<std::size_t>(slot)) = word; }
  void SetDoppler(int slot, double hz) { dopplers_.at(static_cast<std::size_t>(slot)) = hz; }
  void SetCn0(int slot, std::uint8_t value) { cn0_.at(static_cast<std::size_t>(slot)) = value; }
  void SetOwner(const EpochRecord* owner) { owner_ = owner; }
  std::int16_t GetNumberOrChannel() const { return numberOrChannel_; }
  std::uint8_t GetSlotNumber() const { return slot_; }

  friend void intrusive_ptr_add_ref(SatelliteRecord* s) { s->AddRef(); }
  friend void intrusive_ptr_release(SatelliteRecord* s) { s->Release(); }

 private:
  using Frequencies = std::array<double, 3>;
  using SlotDoubles = std::array<double, kSignalSlots>;

  double ClockDrift() const;

  int system_ = 0;
  std::int16_t index_ = kNoIndex;
  std::int16_t numberOrChannel_ = kNoIndex;
  std::uint8_t slot_ = kNoSlot;
  int solutionType_ = 0;
  std::uint8_t status_ = 255;
  std::uint8_t kind_ = 1;
  std::string name_;
  std::int8_t elevation_ = 127;
  std::uint16_t azimuth_ = 0xFFFF;
  std::uint16_t cycleSlipsL1_ = 0xFFFF;
  std::uint16_t cycleSlipsL2_ = 0xFFFF;
  std::array<std::int32_t, kSignalSlots> signalWords_{};
  SlotDoubles signalDoublesA_{};
  std::array<SignalValueWithFlag, kSignalSlots> signalValues_{};
  SlotDoubles signalDoublesB_{};
  SlotDoubles dopplers_{};
  std::array<std::uint8_t, kSignalSlots> cn0_{};
  const EpochRecord* owner_ = nullptr;

  // Made on the first request (readers on several threads may ask at once) and kept until Reset.
  mutable std::mutex computedLock_;
  mutable std::shared_ptr<const Frequencies> frequencies_;
  mutable std::shared_ptr<const SlotDoubles> correctedDopplers_;

  std::atomic<int> references_{0};
};

using SatelliteRecordPool = RecyclingPool<SatelliteRecord>;
using SatellitePtr = boost::intrusive_ptr<SatelliteRecord>;

}  // namespace WQRM
