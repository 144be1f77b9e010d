#include "ReceiverServices/Analysis/ReceiverAnalysisCreation.h"

#include "Devices/GnssReceiver/WQReceiver.h"
#include "ReceiverServices/Analysis/GnssAnalysis.h"

namespace WQRM {

std::shared_ptr<GnssAnalysis> CreateGnssAnalysis(WQReceiver& receiver) {
  auto analysis = std::make_shared<GnssAnalysis>(receiver);
  if (std::shared_ptr<GnssAnalysisSnapshot> kept = receiver.GetKeptAnalysisData())
    analysis->SetSnapshot(std::move(kept));
  return analysis;
}

void KeepAnalysisData(WQReceiver& receiver, const std::shared_ptr<GnssAnalysis>& analysis) {
  receiver.KeepAnalysisData(analysis ? analysis->GetSnapshot() : nullptr);
}

}  // namespace WQRM
