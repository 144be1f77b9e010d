/*
 * Two fixed tables that have to agree: the models with the parameters each one carries, and the
 * EPSG projection methods with the pairs that turn parameter codes into script names. A method
 * leads by its model id to an entry of the model table, and the names its pairs yield are that
 * entry's parameters apart from the ellipsoid's three. Models that are no projection, such as the
 * seven-parameter shift and the unit change, stand in the model table alone.
 */
#include "ModelVocabulary.h"

namespace {

// No EPSG code pair below yields these three, so their values have to come from the base system's
// ellipsoid and prime meridian, not from the projection's parameters.
const std::vector<ModelParameter> kEllipsoid = {{"PAR_SEMI_MAJOR_AXIS", "LENGTH"},
                                                {"PAR_FLATTENING", "SCALE"},
                                                {"PAR_PRIME_MERIDIAN_GREENWICH_LONGITUDE", "ANGLE"}};

// Takes its list by value, so the shared lists stay unchanged, and appends the three at the end:
// five natural-origin parameters become eight. It reads kEllipsoid, a global filled at start-up,
// so the model table must not be requested before this file's globals are initialised.
std::vector<ModelParameter> withEllipsoid(std::vector<ModelParameter> parameters) {
  parameters.insert(parameters.end(), kEllipsoid.begin(), kEllipsoid.end());
  return parameters;
}

const std::vector<ModelParameter> kNaturalOrigin = {{"PAR_LATITUDE_OF_NATURAL_ORIGIN", "ANGLE"},
                                                    {"PAR_LONGITUDE_OF_NATURAL_ORIGIN", "ANGLE"},
                                                    {"PAR_SCALE_FACTOR_AT_NATURAL_ORIGIN", "SCALE"},
                                                    {"PAR_FALSE_EASTING", "LENGTH"},
                                                    {"PAR_FALSE_NORTHING", "LENGTH"}};

// Has to yield the same five names as kNaturalOrigin; a name in only one of the two would leave a
// parameter without a value or a value without a parameter.
const std::vector<std::pair<const char*, const char*>> kNaturalOriginCodes = {
    {"8801", "PAR_LATITUDE_OF_NATURAL_ORIGIN"},
    {"8802", "PAR_LONGITUDE_OF_NATURAL_ORIGIN"},
    {"8805", "PAR_SCALE_FACTOR_AT_NATURAL_ORIGIN"},
    {"8806", "PAR_FALSE_EASTING"},
    {"8807", "PAR_FALSE_NORTHING"}};

// Code 8805 is absent here just as the scale factor is absent from kOriginWithoutScale, because
// the methods using this pair of lists define no scale at the origin.
const std::vector<std::pair<const char*, const char*>> kOriginWithoutScaleCodes = {
    {"8801", "PAR_LATITUDE_OF_NATURAL_ORIGIN"},
    {"8802", "PAR_LONGITUDE_OF_NATURAL_ORIGIN"},
    {"8806", "PAR_FALSE_EASTING"},
    {"8807", "PAR_FALSE_NORTHING"}};

const std::vector<ModelParameter> kOriginWithoutScale = {{"PAR_LATITUDE_OF_NATURAL_ORIGIN", "ANGLE"},
                                                         {"PAR_LONGITUDE_OF_NATURAL_ORIGIN", "ANGLE"},
                                                         {"PAR_FALSE_EASTING", "LENGTH"},
                                                         {"PAR_FALSE_NORTHING", "LENGTH"}};

}  // namespace

// The seven-parameter shift spells out a source and a target ellipsoid instead of using
// withEllipsoid, which gives 7 + 6 = 13 parameters. The unit type TEXT marks a value that is a
// file name, so code handling unit types has to expect it beside ANGLE, LENGTH and SCALE.
const std::vector<ModelDefinition>& catalogueModels() {
  // Built once, on the first call, so references to the table and its entries stay valid until the
  // program ends.
  static const std::vector<ModelDefinition> models = {
      {kSevenParameterModel,
       {{"PAR_X_AXIS_TRANSLATION", "LENGTH"},
        {"PAR_Y_AXIS_TRANSLATION", "LENGTH"},
        {"PAR_Z_AXIS_TRANSLATION", "LENGTH"},
        {"PAR_X_AXIS_ROTATION", "ANGLE"},
        {"PAR_Y_AXIS_ROTATION", "ANGLE"},
        {"PAR_Z_AXIS_ROTATION", "ANGLE"},
        {"PAR_SCALE_DIFFERENCE", "SCALE"},
        {"PAR_SEMI_MAJOR_AXIS_SOURCE", "LENGTH"},
        {"PAR_FLATTENING_SOURCE", "SCALE"},
        {"PAR_PRIME_MERIDIAN_GREENWICH_LONGITUDE_SOURCE", "ANGLE"},
        {"PAR_SEMI_MAJOR_AXIS_TARGET", "LENGTH"},
        {"PAR_FLATTENING_TARGET", "SCALE"},
        {"PAR_PRIME_MERIDIAN_GREENWICH_LONGITUDE_TARGET", "ANGLE"}}},
      {"MPR_TRANSVERSE_MERCATOR", withEllipsoid(kNaturalOrigin)},
      {"MPR_TRANSVERSE_MERCATOR_SOUTH_ORIENTATED", withEllipsoid(kNaturalOrigin)},
      {"MPR_LAMBERT_CONIC_CONFORMAL_1SP", withEllipsoid(kNaturalOrigin)},
      {"MPR_LAMBERT_CONIC_CONFORMAL_2SP", withEllipsoid({{"PAR_LATITUDE_OF_FALSE_ORIGIN", "ANGLE"},
                                                         {"PAR_LONGITUDE_OF_FALSE_ORIGIN", "ANGLE"},
                                                         {"PAR_LATITUDE_OF_1ST_STANDARD_PARALLEL", "ANGLE"},
                                                         {"PAR_LATITUDE_OF_2ND_STANDARD_PARALLEL", "ANGLE"},
                                                         {"PAR_EASTING_AT_FALSE_ORIGIN", "LENGTH"},
                                                         {"PAR_NORTHING_AT_FALSE_ORIGIN", "LENGTH"}})},
      {"MPR_MERCATOR_1SP", withEllipsoid(kNaturalOrigin)},
      {"MPR_CASSINI_SOLDNER", withEllipsoid(kOriginWithoutScale)},
      {"MPR_LAMBERT_AZIMUTHAL_EQUAL_AREA", withEllipsoid(kOriginWithoutScale)},
      {"MPR_POLAR_STEREOGRAPHIC_VARIANT_A", withEllipsoid(kNaturalOrigin)},
      {"MPR_OBLIQUE_STEREOGRAPHIC_70", withEllipsoid(kNaturalOrigin)},
      {"MPR_KROVAK_OBLIQUE_CONIC_CONFORMAL",
       withEllipsoid({{"PAR_LATITUDE_OF_PROJECTION_CENTRE", "ANGLE"},
                      {"PAR_LONGITUDE_OF_PROJECTION_CENTRE", "ANGLE"},
                      {"PAR_AZIMUTH_OF_INITIAL_LINE", "ANGLE"},
                      {"PAR_LATITUDE_OF_PSEUDO_STANDARD_PARALLEL", "ANGLE"},
                      {"PAR_SCALE_FACTOR_ON_PSEUDO_STANDARD_PARALLEL", "SCALE"},
                      {"PAR_EASTING_AT_PROJECTION_CENTRE", "LENGTH"},
                      {"PAR_NORTHING_AT_PROJECTION_CENTRE", "LENGTH"}})},
      {kUnitOfMeasureModel,
       {{"PAR_X_FACTOR", "SCALE"},
        {"PAR_Y_FACTOR", "SCALE"},
        {"PAR_Z_FACTOR", "SCALE"},
        {"PAR_X_OFFSET", "LENGTH"},
        {"PAR_Y_OFFSET", "LENGTH"},
        {"PAR_Z_OFFSET", "LENGTH"}}},
      {kEgm96Model, {{"PAR_GEOID_MODEL_FILE", "TEXT"}}},
      {kNtv2Model, {{"PAR_LATITUDE_AND_LONGITUDE_DIFFERENCE_FILE", "TEXT"}}},
      {kSwissModel, withEllipsoid({{"PAR_LATITUDE_OF_PROJECTION_CENTRE", "ANGLE"},
                                   {"PAR_LONGITUDE_OF_PROJECTION_CENTRE", "ANGLE"},
                                   {"PAR_NORTHING_AT_PROJECTION_CENTRE", "LENGTH"},
                                   {"PAR_EASTING_AT_PROJECTION_CENTRE", "LENGTH"}})},
  };
  return models;
}

// A parameter code has a meaning only within its method: 8806 yields PAR_FALSE_EASTING for 9807
// but PAR_EASTING_AT_PROJECTION_CENTRE for 9819. A new method needs a model in catalogueModels
// with the same names, and explicit axes unless its outputs are northing and easting.
const std::vector<ProjectionMethod>& projectionMethods() {
  static const std::vector<ProjectionMethod> methods = {
      {"9807", "MPR_TRANSVERSE_MERCATOR", kNaturalOriginCodes},
      // South Africa's Lo zones: southing and westing, both counted from the natural origin.
      {"9808", "MPR_TRANSVERSE_MERCATOR_SOUTH_ORIENTATED", kNaturalOriginCodes, "S_W_H"},
      {"9801", "MPR_LAMBERT_CONIC_CONFORMAL_1SP", kNaturalOriginCodes},
      {"9802",
       "MPR_LAMBERT_CONIC_CONFORMAL_2SP",
       {{"8821", "PAR_LATITUDE_OF_FALSE_ORIGIN"},
        {"8822", "PAR_LONGITUDE_OF_FALSE_ORIGIN"},
        {"8823", "PAR_LATITUDE_OF_1ST_STANDARD_PARALLEL"},
        {"8824", "PAR_LATITUDE_OF_2ND_STANDARD_PARALLEL"},
        {"8826", "PAR_EASTING_AT_FALSE_ORIGIN"},
        {"8827", "PAR_NORTHING_AT_FALSE_ORIGIN"}}},
      {"9804", "MPR_MERCATOR_1SP", kNaturalOriginCodes},
      {"9806", "MPR_CASSINI_SOLDNER", kOriginWithoutScaleCodes},
      {"9820", "MPR_LAMBERT_AZIMUTHAL_EQUAL_AREA", kOriginWithoutScaleCodes},
      {"9810", "MPR_POLAR_STEREOGRAPHIC_VARIANT_A", kNaturalOriginCodes},
      // EPSG's oblique stereographic is the double projection (conformal sphere first) with the
      // EPSG constants; the single ellipsoidal form differs by decimetres.
      {"9809", "MPR_OBLIQUE_STEREOGRAPHIC_70", kNaturalOriginCodes},
      // Krovak in its original form: southing and westing, longitude counted from the base
      // system's prime meridian.
      {"9819",
       "MPR_KROVAK_OBLIQUE_CONIC_CONFORMAL",
       {{"8811", "PAR_LATITUDE_OF_PROJECTION_CENTRE"},
        {"8833", "PAR_LONGITUDE_OF_PROJECTION_CENTRE"},
        {"1036", "PAR_AZIMUTH_OF_INITIAL_LINE"},
        {"8818", "PAR_LATITUDE_OF_PSEUDO_STANDARD_PARALLEL"},
        {"8819", "PAR_SCALE_FACTOR_ON_PSEUDO_STANDARD_PARALLEL"},
        {"8806", "PAR_EASTING_AT_PROJECTION_CENTRE"},
        {"8807", "PAR_NORTHING_AT_PROJECTION_CENTRE"}},
       "S_W_H"},
      // Hotine variant B is taken only in its Swiss form (azimuth and skew angle 90 degrees, scale
      // 1), which the Swiss map grid model computes.
      {"9815",
       kSwissModel,
       {{"8811", "PAR_LATITUDE_OF_PROJECTION_CENTRE"},
        {"8812", "PAR_LONGITUDE_OF_PROJECTION_CENTRE"},
        {"8817", "PAR_NORTHING_AT_PROJECTION_CENTRE"},
        {"8816", "PAR_EASTING_AT_PROJECTION_CENTRE"}}},
  };
  return methods;
}

// Returns null for a method the table does not hold, which callers have to test before use. A hit
// compares the method code alone: for 9815 it does not show that azimuth, skew angle and scale
// have the Swiss values.
const ProjectionMethod* findProjectionMethod(const std::string& epsgMethod) {
  for (const auto& method : projectionMethods()) {
    // The loop variable has to be a reference, so that the address returned is the table entry's
    // and not that of a copy gone after the pass.
    if (epsgMethod == method.epsgMethod) return &method;
  }
  return nullptr;
}
