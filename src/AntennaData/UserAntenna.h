#pragma once
// An antenna the user defined because the antenna database does not hold it: its identifier and
// name, radius and measure-point height, and per band whether it is present and its phase-centre
// offsets. Radius, height and offsets are millimetres, as the antenna settings hold them.

#include <string>

struct BandOffset {
  bool Exists = false;
  double Dn = 0.0;
  double De = 0.0;
  double Du = 0.0;
};

struct UserAntenna {
  explicit UserAntenna(const std::wstring& id) : Id(id) {}

  std::wstring Id;
  std::wstring Name;
  double Radius = 0.0;
  double MeasurePointHeight = 0.0;
  BandOffset L1;
  BandOffset L2;
  BandOffset L5;
};
