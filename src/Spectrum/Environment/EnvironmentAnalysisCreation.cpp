/*
 * Builds the analysis on this receiver, held by reference, with the host's radio states, which may
 * be null.
 */
#include "Spectrum/Environment/EnvironmentAnalysisCreation.h"

#include "Devices/GnssReceiver/WQReceiver.h"
#include "Spectrum/Environment/EnvironmentAnalysis.h"

namespace WQRM {

std::shared_ptr<EnvironmentAnalysis> WQReceiver::CreateEnvironmentAnalysis() {
  return std::make_shared<EnvironmentAnalysis>(*this, GetHost().spectrumRadios);
}

}  // namespace WQRM
