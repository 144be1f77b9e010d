/*
 * Carries results between runs through the receiver: a new analysis starts with the kept snapshot
 * if there is one, and keeping an analysis stores its current snapshot.
 */
#include "ReceiverServices/Analysis/ReceiverAnalysisCreation.h"

#include "Devices/GnssReceiver/WQReceiver.h"
#include "ReceiverServices/Analysis/GnssAnalysis.h"

namespace WQRM {

std::shared_ptr<GnssAnalysis> WQReceiver::CreateGnssAnalysis() {
  auto analysis = std::make_shared<GnssAnalysis>(*this);
  if (std::shared_ptr<GnssAnalysisSnapshot> kept = GetKeptAnalysisData())
    analysis->SetSnapshot(std::move(kept));
  return analysis;
}

void WQReceiver::KeepAnalysisData(const std::shared_ptr<GnssAnalysis>& analysis) {
  // The typed null pointer selects the snapshot overload, so a null analysis passes on a null
  // snapshot.
  KeepAnalysisData(analysis ? analysis->GetSnapshot() : std::shared_ptr<GnssAnalysisSnapshot>());
}

}  // namespace WQRM
