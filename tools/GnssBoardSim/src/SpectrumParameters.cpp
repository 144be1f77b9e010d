/*
 * Supplies the starting values of the spectrum parameters from one table that is built on the
 * first call and shared by later ones.
 */
#include "SpectrumParameters.h"

namespace GnssSim {

const std::vector<ParameterDefinition>& SpectrumParameters() {
  using K = ValueKind;
  // A braced list is held as one K::Text string with six entries, one per band.
  static const std::vector<ParameterDefinition> table = {
      {"spectr/frq0", "{-1579.51,1223.51,1172.36,1598.0,1242.0,1198.0}", K::Text, {}},
      {"spectr/frq_step", "5000", K::Integer, {}},
      {"spectr/resampl", "2", K::Integer, {}},
      {"spectr/agc/mean", "{20,22,24,26,28,30}", K::Text, {}},
      {"spectr/agc/rms", "{1.5,1.6,1.7,1.8,1.9,2.0}", K::Text, {}},
      {"spectr/mean", "{31.5,30.25,29,33.75,32.5,28}", K::Text, {}},
      {"spectr/calib", "{0,0,0,0,0,0}", K::Text, {}},
      {"spectr/calibext", "{0,0,0,0,0,0}", K::Text, {}},
  };
  return table;
}

}  // namespace GnssSim
