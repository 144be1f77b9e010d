#include "Spectrum/Environment/EnvironmentAnalysisCreation.h"

#include "Devices/GnssReceiver/WQReceiver.h"
#include "Spectrum/Environment/EnvironmentAnalysis.h"

namespace WQRM {

std::shared_ptr<EnvironmentAnalysis> CreateEnvironmentAnalysis(WQReceiver& receiver) {
  return std::make_shared<EnvironmentAnalysis>(receiver, receiver.GetHost().spectrumRadios);
}

}  // namespace WQRM
