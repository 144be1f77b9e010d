// The receiver's creators of the analyses. They are members of the receiver, but the analyses
// build on the receiver, so their bodies live with the analyses: the receiver's own library
// never depends on this one.

#include "GnssReceiver/WQReceiver.h"
#include "ReceiverServices/Analysis/EnvironmentAnalysis.h"
#include "ReceiverServices/Analysis/GnssAnalysis.h"

namespace WQRM {

std::shared_ptr<GnssAnalysis> WQReceiver::CreateGnssAnalysis() {
  auto analysis = std::make_shared<GnssAnalysis>(*this);
  if (std::shared_ptr<GnssAnalysisSnapshot> kept = GetKeptAnalysisData()) analysis->SetSnapshot(std::move(kept));
  return analysis;
}

void WQReceiver::KeepAnalysisData(const std::shared_ptr<GnssAnalysis>& analysis) {
  KeepAnalysisData(analysis ? analysis->GetSnapshot() : nullptr);
}

std::shared_ptr<EnvironmentAnalysis> WQReceiver::CreateEnvironmentAnalysis() {
  return std::make_shared<EnvironmentAnalysis>(*this, host_.spectrumRadios);
}

}  // namespace WQRM
