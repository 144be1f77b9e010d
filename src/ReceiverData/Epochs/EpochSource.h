#pragma once
// What the epochs of one receiver model share: the model's pole settings and the satellite index
// list of the last "SI" message its epochs carried. Epochs without "SI" use that list, so it must
// belong to the receiver: an epoch of one port never gets the satellites of another. The model
// owns one source and the epoch assembler binds every raw epoch to it.

#include <cstdint>
#include <mutex>
#include <vector>

#include "ReceiverData/Epochs/IPoleSettings.h"

namespace WQRM {

class EpochSource {
 public:
  explicit EpochSource(const IPoleSettings* settings = nullptr) : settings_(settings) {}
  EpochSource(const EpochSource&) = delete;
  EpochSource& operator=(const EpochSource&) = delete;

  // Not owned; must outlive the epochs built with this source.
  void SetPoleSettings(const IPoleSettings* settings) {
    std::lock_guard<std::mutex> guard(lock_);
    settings_ = settings;
  }
  const IPoleSettings* GetPoleSettings() const {
    std::lock_guard<std::mutex> guard(lock_);
    return settings_;
  }

  // Replaces the remembered list with the body of an "SI" message.
  void RememberSatelliteIndices(const unsigned char* indices, int count) {
    std::lock_guard<std::mutex> guard(lock_);
    satelliteIndices_.assign(indices, indices + (count > 0 ? count : 0));
  }
  std::vector<std::uint8_t> GetSatelliteIndices() const {
    std::lock_guard<std::mutex> guard(lock_);
    return satelliteIndices_;
  }
  // After a reconnect the receiver may track other satellites.
  void ForgetSatelliteIndices() {
    std::lock_guard<std::mutex> guard(lock_);
    satelliteIndices_.clear();
  }

 private:
  mutable std::mutex lock_;
  const IPoleSettings* settings_;
  std::vector<std::uint8_t> satelliteIndices_;
};

}  // namespace WQRM
