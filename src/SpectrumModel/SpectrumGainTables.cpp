#include "SpectrumModel/SpectrumGainTables.h"

#include <cmath>

namespace WQRM {

SpectrumGainTables::SpectrumGainTables() {
  static const double gains[] = {44.0, 42.0, 45.0, 43.0, 45.0, 42.0};
  for (const bool internal : {true, false})
    for (int band = 1; band <= 6; ++band) SetInputGain(GetAntennaInputName(internal), band, gains[band - 1]);
  struct Cable {
    const wchar_t* type;
    double perBand[6];
  };
  static const Cable cables[] = {
      {L"RG174/U", {1.6, 1.4, 1.38, 1.6, 1.4, 1.4}},
      {L"RG316/U", {1.25, 1.02, 1.02, 1.25, 1.02, 1.02}},
      {L"RG58C/U", {1.03, 0.86, 0.83, 1.03, 0.86, 0.86}},
      {L"RG213/U", {0.35, 0.28, 0.28, 0.35, 0.28, 0.28}},
  };
  for (const Cable& cable : cables)
    for (int band = 1; band <= 6; ++band) SetCableAttenuation(cable.type, band, cable.perBand[band - 1]);
}

std::wstring SpectrumGainTables::GetAntennaInputName(bool internal) { return internal ? L"Int" : L"Ext"; }

double SpectrumGainTables::Find(const std::map<std::wstring, BandValues>& table, const std::wstring& name,
                                int band) {
  const auto entry = table.find(name);
  if (entry == table.end()) return 0.0;
  const auto value = entry->second.find(band);
  return value == entry->second.end() ? 0.0 : value->second;
}

double SpectrumGainTables::GetInputGain(bool internal, int band) const {
  return Find(gains_, GetAntennaInputName(internal), band);
}

double SpectrumGainTables::GetCableLoss(bool internal, int band, const std::wstring& cableType,
                                        double length) const {
  if (internal) return 0.0;
  return Find(cables_, cableType, band) * length;
}

bool SpectrumGainTables::UpdateInputGains(bool internal, const std::vector<double>& values) {
  bool stored = false;
  for (std::size_t k = 0; k < values.size(); ++k) {
    if (!(std::fabs(values[k]) > 1e-9)) continue;
    SetInputGain(GetAntennaInputName(internal), static_cast<int>(k + 1), values[k]);
    stored = true;
  }
  return stored;
}

}  // namespace WQRM
