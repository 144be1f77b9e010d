#pragma once
// A coordinate record of a shape. Dilution-of-precision and RMS values are never NaN: a NaN given
// to their setters is kept as 0, so every stored record carries a number there.

#include "MapTableMapping/DbMap2/Coords.h"

namespace MapDomainModel {
namespace MapStructure {

class Coordinate : public DbMap2::Coords::object_type {
 public:
  ~Coordinate() override = default;

  void SetHDOP(double value) override;
  void SetVDOP(double value) override;
  void SetTDOP(double value) override;
  void SetHRMS(double value) override;
  void SetVRMS(double value) override;
};

}  // namespace MapStructure
}  // namespace MapDomainModel
