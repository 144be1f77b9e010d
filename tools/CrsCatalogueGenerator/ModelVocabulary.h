#pragma once

#include <string>
#include <vector>

// The script models the catalogue uses and the EPSG methods they stand for.

struct ModelParameter {
  const char* id;        // PAR_... of the script language
  const char* unitType;  // "ANGLE", "LENGTH", "SCALE"
};

struct ModelDefinition {
  const char* modelId;                     // MDL_... / MPR_...
  std::vector<ModelParameter> parameters;  // every parameter the model's element carries
};

// A projection method: which EPSG parameter codes give which script parameters.
struct ProjectionMethod {
  const char* epsgMethod;
  const char* modelId;
  std::vector<std::pair<const char*, const char*>> epsgToScript;  // EPSG parameter code -> PAR_...
  // The axes the model's first two outputs stand for: "N_E_H" (northing, easting) or, for the
  // south-orientated models, "S_W_H" (southing, westing).
  const char* axes = "N_E_H";
};

const std::vector<ModelDefinition>& catalogueModels();
const std::vector<ProjectionMethod>& projectionMethods();
const ProjectionMethod* findProjectionMethod(const std::string& epsgMethod);

constexpr const char kSevenParameterModel[] = "MDL_POSITION_VECTOR_7_PARAM_TRANSFORMATION";
constexpr const char kSwissModel[] = "MPR_SWISS_MAP_GRID";
// Scales grid coordinates from metres into another length unit (feet systems).
constexpr const char kUnitOfMeasureModel[] = "MDL_UNIT_OF_MEASURE";
// A latitude and longitude shift over the NTv2 grid file the parameter names.
constexpr const char kNtv2Model[] = "MDL_NTV2";
// Ellipsoidal to EGM96 heights over the geoid file the parameter names.
constexpr const char kEgm96Model[] = "MDL_GEOGRAPHIC3D_TO_GRAVITYRELATEDHEIGHT_EGM";
