#pragma once
// Receives the board's spectrum message "sP" on the reading thread while a measurement runs and
// counts the samples against the number expected, for the progress the screens show.

#include <memory>
#include <mutex>

#include "ReceiverConnection/Listeners.h"
#include "ReceiverServices/Analysis/IFSpectrumSnapshot.h"

namespace WQRM {

class IFSpectrumListener : public IGnssMessageListener {
 public:
  IFSpectrumListener() : snapshot_(std::make_shared<IFSpectrumSnapshot>()) {}

  void OnMessage(const boost::intrusive_ptr<IGnssMessage>& message) override;
  // Starts accepting messages for a new measurement of `expected` samples.
  void Start(int expected);
  void Stop();
  int GetReceivedCount();
  int GetExpectedCount();
  std::shared_ptr<IFSpectrumSnapshot> GetCurrentSnapshot();

 private:
  std::mutex lock_;
  bool active_ = false;
  int received_ = 0;
  int expected_ = 0;
  std::shared_ptr<IFSpectrumSnapshot> snapshot_;
};

}  // namespace WQRM
