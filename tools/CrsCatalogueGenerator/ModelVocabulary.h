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
};

const std::vector<ModelDefinition>& catalogueModels();
const std::vector<ProjectionMethod>& projectionMethods();
const ProjectionMethod* findProjectionMethod(const std::string& epsgMethod);

constexpr const char kSevenParameterModel[] = "MDL_POSITION_VECTOR_7_PARAM_TRANSFORMATION";
constexpr const char kSwissModel[] = "MPR_SWISS_MAP_GRID";
