#pragma once
// The two settings of a receiver model that the pole correction reads: the antenna (pole) height
// ("/mpar/ant/height", metres) and the orientation switch ("/mpar/pos/orient"). Each is read under
// its own lock, so a concurrent change is seen before or after, never half-written.

#include <mutex>

namespace WQRM {

class IPoleSettings {
 public:
  virtual double GetAntennaHeight() const = 0;
  virtual bool GetOrientation() const = 0;

 protected:
  virtual ~IPoleSettings() = default;
};

// The settings as two guarded values; the receiver model's state keeps one (or implements the
// interface itself). Defaults: height 0 (no correction), orientation on.
class PoleSettings : public IPoleSettings {
 public:
  double GetAntennaHeight() const override {
    std::lock_guard<std::mutex> guard(heightLock_);
    return height_;
  }
  bool GetOrientation() const override {
    std::lock_guard<std::mutex> guard(orientationLock_);
    return orientation_;
  }
  void SetAntennaHeight(double metres) {
    std::lock_guard<std::mutex> guard(heightLock_);
    height_ = metres;
  }
  void SetOrientation(bool on) {
    std::lock_guard<std::mutex> guard(orientationLock_);
    orientation_ = on;
  }

 private:
  mutable std::mutex heightLock_;
  mutable std::mutex orientationLock_;
  double height_ = 0.0;
  bool orientation_ = true;
};

}  // namespace WQRM
