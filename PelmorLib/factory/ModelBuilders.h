#pragma once

#include <memory>

#include "PelmorLib/PelmorBase.h"
#include "factory/ModelParameters.h"

// Script builders that several model rows share.
namespace SpacialReferencing::Scripts {

// The projections whose constructor takes the natural origin (latitude, longitude, scale factor,
// false easting, false northing) followed by the ellipsoid (semi-major axis, flattening, prime
// meridian).
template <typename Model>
std::unique_ptr<PelmorBase> naturalOriginModel(const ModelParameters& p) {
  const auto o = p.naturalOrigin();
  const auto el = p.ellipsoid();
  return std::make_unique<Model>(o.latitude, o.longitude, o.scaleFactor, o.falseEasting, o.falseNorthing,
                                 el.semiMajorAxis, el.flattening, el.primeMeridian);
}

// The projections whose constructor takes the natural origin without a scale factor (latitude,
// longitude, false easting, false northing) followed by the ellipsoid.
template <typename Model>
std::unique_ptr<PelmorBase> unscaledOriginModel(const ModelParameters& p) {
  const auto o = p.naturalOrigin();
  const auto el = p.ellipsoid();
  return std::make_unique<Model>(o.latitude, o.longitude, o.falseEasting, o.falseNorthing, el.semiMajorAxis,
                                 el.flattening, el.primeMeridian);
}

// The geoid models, built from the one file that "PAR_GEOID_MODEL_FILE" names.
template <typename Model>
std::unique_ptr<PelmorBase> geoidFileModel(const ModelParameters& p) {
  return std::make_unique<Model>(p.text("PAR_GEOID_MODEL_FILE").c_str());
}

}  // namespace SpacialReferencing::Scripts
