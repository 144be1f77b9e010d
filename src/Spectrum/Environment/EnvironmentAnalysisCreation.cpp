// The receiver's creator of the environment analysis. It is a member of the receiver, but the
// analysis builds on the receiver, the GNSS analysis and the spectrum reading, so its body lives
// here: neither the receiver's library nor the receiver services depend on this one.

#include "GnssReceiver/WQReceiver.h"
#include "Spectrum/Environment/EnvironmentAnalysis.h"

namespace WQRM {

std::shared_ptr<EnvironmentAnalysis> WQReceiver::CreateEnvironmentAnalysis() {
  return std::make_shared<EnvironmentAnalysis>(*this, host_.spectrumRadios);
}

}  // namespace WQRM
