#pragma once
// The GNSS board's receiver model as the parameter access the Korda models (GSM modem,
// communication board) take: "print" and "set" pass straight through, and the adapter holds one reference to the
// receiver model for as long as it lives.

#include "ReceiverConnection/IReceiverModel.h"
#include "DeviceModel/UHF_Model/IReceiverParameters.h"

#include <atomic>

namespace ModemFirmware {

class ReceiverModelParameters final : public IReceiverParameters {
 public:
  // A new adapter with one reference held by the result.
  static ReceiverParametersPtr Create(WQRM::ReceiverModelPtr model);

  int AddRef() override { return ++references_; }
  int Release() override;
  bool GetParameter(const std::string& path, std::string& out, int timeoutMs) override;
  bool SetParameter(const std::string& path, const std::string& value, int timeoutMs) override;

 private:
  explicit ReceiverModelParameters(WQRM::ReceiverModelPtr model) : model_(std::move(model)) {}
  ~ReceiverModelParameters() override = default;

  WQRM::ReceiverModelPtr model_;
  std::atomic<int> references_{0};
};

}  // namespace ModemFirmware
