#pragma once
// The environment analysis of a receiver. The analysis builds on the receiver, the GNSS analysis
// and the spectrum reading, so it is made here: neither the receiver nor the receiver services
// know this library.

#include <memory>

namespace WQRM {

class EnvironmentAnalysis;
class WQReceiver;

// An analysis over the receiver with the receiver's radio states.
std::shared_ptr<EnvironmentAnalysis> CreateEnvironmentAnalysis(WQReceiver& receiver);

}  // namespace WQRM
