#pragma once
// The GNSS analysis of a receiver. The analysis builds on the receiver, so it is made here rather
// than by the receiver: the receiver keeps only the last snapshot, and the analysis belongs to
// whoever asked for it.

#include <memory>

namespace WQRM {

class GnssAnalysis;
class WQReceiver;

// An analysis over the receiver; it starts with the snapshot the receiver kept, if any.
std::shared_ptr<GnssAnalysis> CreateGnssAnalysis(WQReceiver& receiver);
// Keeps the analysis's last snapshot in the receiver (none when the analysis is empty).
void KeepAnalysisData(WQReceiver& receiver, const std::shared_ptr<GnssAnalysis>& analysis);

}  // namespace WQRM
