#pragma once
// One capture of the board's cycle-slip lines on a receiver model: the board's console is
// pointed at the model's port (its previous value kept and written back at the end), the
// "CycleSlip" detector is added to the model's stream detectors and enabled, and a Listener_CSS
// hears every message of that format. Made by the data recorder for the time of a capture.

#include <memory>
#include <string>
#include <vector>

#include "ReceiverConnection/IReceiverModel.h"
#include "ReceiverServices/Recording/Listener_CSS.h"

namespace WQRM {

class CycleSlipCapture {
 public:
  static constexpr int kTimeoutMs = 3000;

  explicit CycleSlipCapture(ReceiverModelPtr model) : model_(std::move(model)) {}
  ~CycleSlipCapture() { Stop(); }
  CycleSlipCapture(const CycleSlipCapture&) = delete;
  CycleSlipCapture& operator=(const CycleSlipCapture&) = delete;

  // False, leaving nothing behind, when the model is not connected or the board refuses a
  // parameter exchange.
  bool Start();
  // Empties the records and asks the board for the lines ("rtk/cs" = "1").
  bool Restart();
  void CopyRecords(std::vector<CycleSlipRecord>& out);
  // The listener off the model, the detector disabled, the console given back.
  void Stop();
  bool IsRunning() const { return listener_ != nullptr; }
  Listener_CSS* GetListener() { return listener_.get(); }

 private:
  ReceiverModelPtr model_;
  std::unique_ptr<Listener_CSS> listener_;
  std::string console_;
  bool consoleKept_ = false;
};

}  // namespace WQRM
