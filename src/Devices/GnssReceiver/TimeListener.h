#pragma once
// Keeps the program's UTC clock on the GNSS board's time: the "ZDA" sentences of the command port,
// looked at no more than once a minute. The host clock is never set; the program-wide wall-clock
// offset moves instead. A time that is not a real calendar time or lies before the board's era is
// logged and ignored, so a garbled or spoofed sentence never moves the clock.

#include <cstdint>
#include <functional>
#include <vector>

#include "Devices/GnssReceiver/IReceiverModelRegisterable.h"
#include "Utils/Time/SystemTime.h"

namespace WQRM {

class TimeListener : public IGnssMessageListener, public IReceiverModelRegisterable {
 public:
  static constexpr std::int64_t kIntervalMs = 60000;
  static constexpr int kFirstPlausibleYear = 2020;
  static constexpr int kLastPlausibleYear = 2099;

  // `setPowerBoardClock` (may be empty) is called with each time set when `isRodellYQ`.
  TimeListener(std::function<std::int64_t()> nowMs, bool isRodellYQ,
               std::function<void(const SYSTEMTIME&)> setPowerBoardClock);
  ~TimeListener() override = default;

  int Register(ReceiverModelPtr model) override;
  void Unregister(ReceiverModelPtr model) override;
  void OnMessage(const boost::intrusive_ptr<IGnssMessage>& message) override;

  // A calendar time the clock may be set to.
  static bool IsPlausible(const SYSTEMTIME& time);

 private:
  std::function<std::int64_t()> nowMs_;
  bool isRodellYQ_;
  std::function<void(const SYSTEMTIME&)> setPowerBoardClock_;
  std::vector<char> sentence_;
  std::int64_t lastCheckTime_ = 0;
};

}  // namespace WQRM
