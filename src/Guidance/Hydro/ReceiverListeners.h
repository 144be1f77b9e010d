#pragma once
// The four hydro listeners ("PV", "PG", "VG", "BL") and the bundle that subscribes them. A
// listener keeps its last good body and republishes it when a short one arrives.

#include <cstdint>
#include <functional>
#include <mutex>

#include "Guidance/Hydro/FixRecords.h"
#include "Guidance/ReceiverInput.h"
#include "ReceiverConnection/IReceiverModel.h"

namespace HydroGuidance {

using PvBody = Guidance::PvBody;

#pragma pack(push, 1)
struct PgBody {
  double latitude, longitude, height;
  float positionSigma;
  std::uint8_t solutionType;
};
struct VgBody {
  float v0, v1, v2;
  std::uint8_t unused[4];
};
struct BlBody {
  double x, y, z;
  float sigma;
  std::uint8_t solutionType;
  std::uint8_t unused[4];
};
#pragma pack(pop)
static_assert(sizeof(PgBody) == 29, "PG body is 29 bytes");
static_assert(sizeof(VgBody) == 16, "VG body is 16 bytes");
static_assert(sizeof(BlBody) == 33, "BL body is 33 bytes");

// Copies the first record of a message's body when it is long enough; false keeps the old copy.
bool CopyFirstRecord(const boost::intrusive_ptr<WQRM::IGnssMessage>& message, void* record, int size);

template <typename Body>
class HGListener : public WQRM::IGnssMessageListener {
 public:
  explicit HGListener(FixRecords& records) : records_(records) {}
  void OnMessage(const boost::intrusive_ptr<WQRM::IGnssMessage>& message) override {
    std::lock_guard<std::mutex> guard(lock_);
    CopyFirstRecord(message, &body_, static_cast<int>(sizeof(Body)));
    Publish();
  }

 private:
  void Publish();
  FixRecords& records_;
  std::mutex lock_;
  Body body_{};
};

template <>
void HGListener<PvBody>::Publish();
template <>
void HGListener<PgBody>::Publish();
template <>
void HGListener<VgBody>::Publish();
template <>
void HGListener<BlBody>::Publish();

using HGPVListener = HGListener<PvBody>;
using HGPGListener = HGListener<PgBody>;
using HGVGListener = HGListener<VgBody>;
using HGBLListener = HGListener<BlBody>;

class ReceiverListeners {
 public:
  static constexpr const char* kHeadingModePath = "/par/pos/pd/hd/mode";
  static constexpr int kParameterTimeoutMs = 3000;
  // The receiver model of the moment (null when there is none).
  using ModelLookup = std::function<WQRM::ReceiverModelPtr()>;

  // The program's lookup of the receiver model: the device manager's receiver, installed by the
  // hydro screens as they start (this library does not reach the device manager). Until then the
  // lookup finds no model.
  static void SetProgramModelLookup(ModelLookup lookup);

  // Both subscribe at once; the first over the program's lookup and records.
  ReceiverListeners();
  ReceiverListeners(ModelLookup lookup, FixRecords& records = FixRecords::Instance());
  // Unsubscribes before the listeners go, so no message reaches a destroyed listener.
  ~ReceiverListeners();
  ReceiverListeners(const ReceiverListeners&) = delete;
  ReceiverListeners& operator=(const ReceiverListeners&) = delete;

  // True when "PV", "PG" and "VG" are subscribed; a repeated call retries only the failed ones.
  bool Subscribe();
  // True when none of "PV", "PG", "VG" is left subscribed. Without a receiver model nothing is
  // removed and the flags stay, so a later call can still remove them.
  bool Unsubscribe();

  bool IsSubscribed(int index) const { return subscribed_[index]; }
  WQRM::IGnssMessageListener& Listener(int index);

 private:
  ModelLookup lookup_;
  HGPVListener pv_;
  HGPGListener pg_;
  HGVGListener vg_;
  HGBLListener bl_;
  bool subscribed_[4] = {false, false, false, false};
};

}  // namespace HydroGuidance
