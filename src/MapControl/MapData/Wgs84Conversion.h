#pragma once
// The position a layer's renderer gets for a stored coordinate.

#include <functional>

#include "Cartavel/ValueTypes.h"

namespace MapControl {

// Coordinate kinds of the renderer's layers.
namespace PositionKind {
constexpr int Invalid = 0;
constexpr int Wgs84 = 1;
constexpr int Local = 2;
}  // namespace PositionKind

// From the coordinate's own system into WGS-84: latitude and longitude in radians, height.
// False when the system cannot be transformed.
using ToWgs84Transform = std::function<bool(double x1, double x2, double x3, double& latitude,
                                            double& longitude, double& height)>;

// For a WGS-84 layer (kind 1): a coordinate stored in WGS-84 (or with no system) as it is, in
// degrees; any other converted through the transform into degrees. A failed or missing transform
// gives kind 0, so that metres of a projected system are never drawn as degrees. A local layer
// (kind 2) takes the stored values as they are; any other kind gives kind 0.
Cartavel::MarshalUnivCoord ConvertToWgs84(double x1, double x2, double x3, bool storedInWgs84,
                                          const ToWgs84Transform& transform, int layerKind);

}  // namespace MapControl
