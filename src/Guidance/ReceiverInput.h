#pragma once
// The receiver side of tractor guidance. The listeners run on the receiver data thread and only
// copy the latest "PV", "MR" and "~~" bodies under their own locks; the takes consume the copies
// on the GUI thread under the same locks, so a take never sees a half-written record.

#include <array>
#include <cstdint>
#include <mutex>

#include "ReceiverConnection/Listeners.h"

namespace WQRM {
class IReceiverModel;
}

namespace Guidance {

class CappedLog;
struct EngineParameters;

#pragma pack(push, 1)
struct PvBody {
  double x, y, z;
  float positionSigma;
  float vx, vy, vz;
  float velocitySigma;
  std::uint8_t solutionType;  // 0 none, 4 fixed RTK
};
struct MrBody {
  std::uint8_t unused[4];
  float q00, q01, q02, q12;
};
#pragma pack(pop)
static_assert(sizeof(PvBody) == 45, "PV body is 45 bytes");
static_assert(sizeof(MrBody) == 20, "MR body is 20 bytes");

// Running circular mean over a window.
struct AngleSmoother {
  unsigned window = 10;
  unsigned count = 0;
  double mean = 0;
};
double SmoothAngle(AngleSmoother& smoother, double angle);

class ReceiverInput {
 public:
  static ReceiverInput& Instance();

  // "~~", "PV", "MR" of the receiver's own format; false without a receiver model.
  bool SubscribeListeners(WQRM::IReceiverModel* model);

  // True when a new, accepted position was delivered; a stale one answers solution type 0.
  bool TakePosition(std::array<double, 3>& position, std::array<float, 3>& velocity, int& solutionType,
                    bool useOnlyFixed);
  // Heading in [0, 2 pi), smoothed.
  bool TakeHeading(std::array<float, 4>& rotation, float& heading);
  // For the 3D surface view: no change test, no fixed-only filter; consumes the same counters.
  void TakePositionAndRotation(int& solutionType, std::array<double, 3>& position, std::array<double, 3>& velocity,
                               int& rotationValid, std::array<double, 4>& rotation);
  std::uint32_t ReceiverTime();
  // The field view's trace file: the takes append their trace lines while it is open and the
  // parameters' logging and traceActive are both on. nullptr (the default) traces nothing.
  void SetTracing(CappedLog* traceFile, const EngineParameters* parameters) {
    traceFile_ = traceFile;
    traceParameters_ = parameters;
  }

  WQRM::IGnssMessageListener& PvListener() { return pv_; }
  WQRM::IGnssMessageListener& MrListener() { return mr_; }
  WQRM::IGnssMessageListener& TimeListener() { return time_; }
  AngleSmoother& HeadingSmoother() { return smoother_; }

 private:
  class PVListener : public WQRM::IGnssMessageListener {
   public:
    void OnMessage(const boost::intrusive_ptr<WQRM::IGnssMessage>& message) override;
    std::mutex lock;
    PvBody body{};
    int fresh = 0;
  };
  class MRListener : public WQRM::IGnssMessageListener {
   public:
    void OnMessage(const boost::intrusive_ptr<WQRM::IGnssMessage>& message) override;
    std::mutex lock;
    MrBody body{};
    int fresh = 0;
  };
  class RTListener : public WQRM::IGnssMessageListener {
   public:
    void OnMessage(const boost::intrusive_ptr<WQRM::IGnssMessage>& message) override;
    std::mutex lock;
    std::uint32_t time = 0;
  };

  PVListener pv_;
  MRListener mr_;
  RTListener time_;
  std::array<double, 3> lastPosition_{-1, -1, -1};
  std::array<float, 3> lastVelocity_{-1, -1, -1};
  AngleSmoother smoother_;
  CappedLog* traceFile_ = nullptr;
  const EngineParameters* traceParameters_ = nullptr;

  bool Tracing() const;
};

}  // namespace Guidance
