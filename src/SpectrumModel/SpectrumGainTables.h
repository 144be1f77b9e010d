#pragma once
// The gain of each antenna input per band, and the attenuation per unit of cable length per band
// for the known cable types, as the spectrum reader stores them with each band. The gains start
// from fixed defaults and follow the board's own calibration once it reports one.

#include <map>
#include <string>
#include <vector>

namespace WQRM {

class SpectrumGainTables {
 public:
  SpectrumGainTables();

  // "Int" or "Ext".
  static std::wstring GetAntennaInputName(bool internal);
  void SetInputGain(const std::wstring& input, int band, double value) { gains_[input][band] = value; }
  void SetCableAttenuation(const std::wstring& cableType, int band, double value) {
    cables_[cableType][band] = value;
  }
  // 0 for a band without an entry.
  double GetInputGain(bool internal, int band) const;
  // 0 for the internal antenna (no cable), an unknown cable type (names are compared exactly) or band.
  double GetCableLoss(bool internal, int band, const std::wstring& cableType, double length) const;
  // The board's list for one input, element k for band k; elements of magnitude 1e-9 or less (NaN
  // too) keep the band's gain. True when at least one gain was stored.
  bool UpdateInputGains(bool internal, const std::vector<double>& values);

 private:
  using BandValues = std::map<int, double>;
  static double Find(const std::map<std::wstring, BandValues>& table, const std::wstring& name, int band);

  std::map<std::wstring, BandValues> gains_;
  std::map<std::wstring, BandValues> cables_;
};

}  // namespace WQRM
