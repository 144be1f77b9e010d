/*
 * Wraps a fixed list of satellite records as an epoch, and can invent such a list. The epoch and
 * its collection count their references separately, so a caller that holds the collection can go
 * on using it after the epoch is gone.
 */
#include "Screens/StatusScreens/SatelliteListEpoch.h"

#include <cstdint>
#include <utility>

class SatelliteListEpoch::Collection : public WQRM::ISatelliteCollection {
 public:
  explicit Collection(std::vector<WQRM::SatellitePtr> records) : records_(std::move(records)) {}
  int AddRef() override { return ++references_; }
  int Release() override {
    const int left = --references_;
    // The count starts at 0 and the first holder raises it to 1, so the object must be created
    // with new and held by a counted pointer. The result is kept in a local because no member may
    // be read after the delete.
    if (left == 0) delete this;
    return left;
  }
  int GetCount() const override { return static_cast<int>(records_.size()); }
  const WQRM::GnssSatellite* GetItem(int index) const override {
    // An index out of range answers null. A valid one gives a plain pointer that the collection
    // still owns.
    return index >= 0 && index < GetCount() ? records_[static_cast<std::size_t>(index)].get() : nullptr;
  }

 private:
  std::vector<WQRM::SatellitePtr> records_;
  std::atomic<int> references_{0};
};

SatelliteListEpoch::SatelliteListEpoch(std::vector<WQRM::SatellitePtr> satellites)
    : satellites_(new Collection(std::move(satellites))) {}

int SatelliteListEpoch::Release() {
  const int left = --references_;
  if (left == 0) delete this;
  return left;
}

boost::intrusive_ptr<WQRM::ISatelliteCollection> SatelliteListEpoch::GetSatellites() { return satellites_; }

// Everything follows from i, so each call gives the same values. For i = 5 that is the second
// GLONASS satellite, at elevation 5 + 185 % 85 = 20 and azimuth 265.
boost::intrusive_ptr<WQRM::IEpoch> SatelliteListEpoch::MakeSample(int count) {
  static const int systems[] = {WQRM::kSystemGps, WQRM::kSystemGlonass, WQRM::kSystemGalileo, WQRM::kSystemSbas};
  std::vector<WQRM::SatellitePtr> records;
  for (int i = 0; i < count; ++i) {
    WQRM::SatellitePtr record = WQRM::SatelliteRecord::Acquire();
    const int system = systems[i % 4];
    const int number = i / 4 + 1;
    record->SetSystem(system);
    if (system == WQRM::kSystemGlonass)
      record->SetSlotNumber(static_cast<std::uint8_t>(number));
    else
      record->SetNumberOrChannel(static_cast<std::int16_t>(system == WQRM::kSystemSbas ? 119 + number : number));
    record->SetKind(i % 5 == 4 ? 0 : 1);
    record->SetElevation(static_cast<std::int8_t>(5 + (i * 37) % 85));
    record->SetAzimuth(static_cast<std::uint16_t>((i * 53) % 360));
    for (int slot = 0; slot < 5; ++slot) record->SetCn0(slot, static_cast<std::uint8_t>(slot == 4 ? 255 : 25 + (i + 7 * slot) % 30));
    records.push_back(record);
  }
  return boost::intrusive_ptr<WQRM::IEpoch>(new SatelliteListEpoch(std::move(records)));
}
