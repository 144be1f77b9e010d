// The receiver's creators of the GNSS analysis. They are members of the receiver, but the analysis
// builds on the receiver, so their bodies live with the analysis: the receiver's own library
// never depends on this one. The environment analysis's creator lives with it likewise.

#include "GnssReceiver/WQReceiver.h"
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

}  // namespace WQRM
