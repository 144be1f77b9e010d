#pragma once
// A made-up spectrum result for the screen gallery: GPS L1, GPS L2 and GLN L1 with a smooth
// noise floor, one interference peak per band and a short run of missing samples, and the figures
// the header lines and the analyzer's table show.

#include <memory>

namespace WQRM {
class IFSpectrumSnapshot;
struct GnssAnalysisSnapshot;
}  // namespace WQRM

namespace SpectrumScreens {

std::shared_ptr<WQRM::IFSpectrumSnapshot> MakeDemoSpectrum(int samples);
std::shared_ptr<WQRM::GnssAnalysisSnapshot> MakeDemoGnssResult();

}  // namespace SpectrumScreens
