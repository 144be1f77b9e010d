#pragma once
// What the tests and benchmarks read of a grid model beyond its conversions: whether it has its
// grid and, for NTv2, its sub-grids. The grid classes name this struct their friend; nothing
// outside the library's tests and benchmarks defines it.

#include "PelmorLib/PelmorNadcon.h"
#include "PelmorLib/PelmorNtv2.h"

namespace SpacialReferencing {

struct GridInspection {
  template <typename Model>
  static bool hasGrid(const Model& model) {
    return model.grid_ != nullptr;
  }
  static bool hasGrid(const PelmorNadcon& model) { return model.grids_ != nullptr; }
  static int subGridCount(const PelmorNtv2& model) { return model.subGridCount(); }
  static bool shiftAt(const PelmorNtv2& model, double latitude, double longitude, double& latitudeShift,
                      double& longitudeShift) {
    return model.shiftAt(latitude, longitude, latitudeShift, longitudeShift);
  }
};

}  // namespace SpacialReferencing
