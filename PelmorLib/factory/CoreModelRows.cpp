// Model table rows of the transformation object model: datums, localizations and the elementary
// models. Parameters are handed to the constructors in the order of each row.
#include <memory>

#include "PelmorLib/PelmorGeodetic.h"
#include "PelmorLib/PelmorGeodeticLocalization.h"
#include "PelmorLib/PelmorGridPlaneAndVerticalLocalization.h"
#include "PelmorLib/PelmorGridPlaneLocalization.h"
#include "PelmorLib/PelmorHelmert.h"
#include "PelmorLib/PelmorIdentical.h"
#include "PelmorLib/PelmorNone.h"
#include "PelmorLib/PelmorPositionVector7ParamTransformation.h"
#include "PelmorLib/PelmorScript.h"
#include "PelmorLib/PelmorSwissMapGrid.h"
#include "PelmorLib/PelmorUkooaP6SeismicBinGridTransformation.h"
#include "PelmorLib/PelmorUnitOfMeasure.h"
#include "factory/ModelTable.h"

namespace SpacialReferencing::Scripts {
namespace {

using Model = std::unique_ptr<PelmorBase>;

// Reads the unsuffixed ellipsoid parameters, such as "PAR_SEMI_MAJOR_AXIS", because this model has
// one ellipsoid and not a source and a target.
Model geodetic(const ModelParameters& p) {
  const auto el = p.ellipsoid();
  return std::make_unique<PelmorGeodetic>(el.semiMajorAxis, el.flattening, el.primeMeridian);
}

// The three factors come before the three offsets. A missing parameter reads as 0, and for a
// factor that is not neutral: without PAR_X_FACTOR the model receives 0, not 1.
Model unitOfMeasure(const ModelParameters& p) {
  return std::make_unique<PelmorUnitOfMeasure>(p.number("PAR_X_FACTOR"), p.number("PAR_Y_FACTOR"),
                                               p.number("PAR_Z_FACTOR"), p.number("PAR_X_OFFSET"),
                                               p.number("PAR_Y_OFFSET"), p.number("PAR_Z_OFFSET"));
}

// Takes the parameters only to have the same signature as the other builders in the table; nothing
// is read from them.
Model identical(const ModelParameters&) { return std::make_unique<PelmorIdentical>(); }

Model none(const ModelParameters&) { return std::make_unique<PelmorNone>(); }

// Serves each model class whose constructor takes three translations, three rotations, the scale
// difference and then two ellipsoids, the source first. The class is the template argument, so
// models that differ only in how they use these values share one reading of the parameters.
template <typename Shift>
Model sevenParameters(const ModelParameters& p) {
  // The suffix is appended to each ellipsoid name, so this reads "PAR_SEMI_MAJOR_AXIS_SOURCE",
  // "PAR_FLATTENING_SOURCE" and "PAR_PRIME_MERIDIAN_GREENWICH_LONGITUDE_SOURCE".
  const auto source = p.ellipsoid("_SOURCE");
  const auto target = p.ellipsoid("_TARGET");
  return std::make_unique<Shift>(
      p.number("PAR_X_AXIS_TRANSLATION"), p.number("PAR_Y_AXIS_TRANSLATION"),
      p.number("PAR_Z_AXIS_TRANSLATION"), p.number("PAR_X_AXIS_ROTATION"), p.number("PAR_Y_AXIS_ROTATION"),
      p.number("PAR_Z_AXIS_ROTATION"), p.number("PAR_SCALE_DIFFERENCE"), source.semiMajorAxis,
      source.flattening, source.primeMeridian, target.semiMajorAxis, target.flattening, target.primeMeridian);
}

Model seismicBinGrid(const ModelParameters& p) {
  return std::make_unique<PelmorUkooaP6SeismicBinGridTransformation>(
      p.number("PAR_BIN_GRID_ORIGIN_I"), p.number("PAR_BIN_GRID_ORIGIN_J"),
      p.number("PAR_BIN_GRID_ORIGIN_EASTING"), p.number("PAR_BIN_GRID_ORIGIN_NORTHING"),
      p.number("PAR_SCALE_FACTOR_OF_BIN_GRID"), p.number("PAR_BIN_WIDTH_ON_I_AXIS"),
      p.number("PAR_BIN_WIDTH_ON_J_AXIS"), p.number("PAR_MAP_GRID_BEARING_OF_BIN_GRID_J_AXIS"),
      p.number("PAR_BIN_NODE_INCREMENT_ON_I_AXIS"), p.number("PAR_BIN_NODE_INCREMENT_ON_J_AXIS"));
}

// Northing offset comes first, then easting. The scale is given as a difference, so the 0 read for
// a missing parameter stands for no change of scale.
Model gridPlaneLocalization(const ModelParameters& p) {
  return std::make_unique<PelmorGridPlaneLocalization>(
      p.number("PAR_NORTHING_OFFSET"), p.number("PAR_EASTING_OFFSET"),
      p.number("PAR_ROTATION_ANGLE_OF_SOURCE_COORDINATE_REFERENCE_SYSTEM_AXES"),
      p.number("PAR_SCALE_DIFFERENCE"));
}

// The evaluation point stands before the vertical offset and the inclinations, whereas
// gridPlaneAndVerticalLocalization passes it last; an argument list copied from one to the other
// would compile with its values misplaced. The two ellipsoids close the list, source before
// target.
Model geodeticLocalization(const ModelParameters& p) {
  const auto source = p.ellipsoid("_SOURCE");
  const auto target = p.ellipsoid("_TARGET");
  return std::make_unique<PelmorGeodeticLocalization>(
      p.number("PAR_LATITUDE_OFFSET"), p.number("PAR_LONGITUDE_OFFSET"),
      p.number("PAR_ROTATION_ANGLE_OF_SOURCE_COORDINATE_REFERENCE_SYSTEM_AXES"),
      p.number("PAR_SCALE_DIFFERENCE"), p.number("PAR_ORDINATE_1_OF_EVALUATION_POINT"),
      p.number("PAR_ORDINATE_2_OF_EVALUATION_POINT"), p.number("PAR_VERTICAL_OFFSET"),
      p.number("PAR_INCLINATION_IN_NORTHING"), p.number("PAR_INCLINATION_IN_EASTING"), source.semiMajorAxis,
      source.flattening, source.primeMeridian, target.semiMajorAxis, target.flattening, target.primeMeridian);
}

// The text is a temporary whose characters live until the constructor has returned, so a model
// that needs the script later has to hold its own copy.
Model script(const ModelParameters& p) {
  return std::make_unique<PelmorScript>(p.text("PAR_SCRIPT").c_str());
}

// Does not fit the shared natural-origin builders: the parameters are named after the projection
// centre, there is no scale factor, and the northing goes before the easting. The single ellipsoid
// follows as usual.
Model swissMapGrid(const ModelParameters& p) {
  const auto el = p.ellipsoid();
  return std::make_unique<PelmorSwissMapGrid>(
      p.number("PAR_LATITUDE_OF_PROJECTION_CENTRE"), p.number("PAR_LONGITUDE_OF_PROJECTION_CENTRE"),
      p.number("PAR_NORTHING_AT_PROJECTION_CENTRE"), p.number("PAR_EASTING_AT_PROJECTION_CENTRE"),
      el.semiMajorAxis, el.flattening, el.primeMeridian);
}

// Starts with the same four arguments as gridPlaneLocalization, then adds the vertical offset, the
// inclinations in northing and easting, and last the evaluation point. No ellipsoid is read.
Model gridPlaneAndVerticalLocalization(const ModelParameters& p) {
  return std::make_unique<PelmorGridPlaneAndVerticalLocalization>(
      p.number("PAR_NORTHING_OFFSET"), p.number("PAR_EASTING_OFFSET"),
      p.number("PAR_ROTATION_ANGLE_OF_SOURCE_COORDINATE_REFERENCE_SYSTEM_AXES"),
      p.number("PAR_SCALE_DIFFERENCE"), p.number("PAR_VERTICAL_OFFSET"),
      p.number("PAR_INCLINATION_IN_NORTHING"), p.number("PAR_INCLINATION_IN_EASTING"),
      p.number("PAR_ORDINATE_1_OF_EVALUATION_POINT"), p.number("PAR_ORDINATE_2_OF_EVALUATION_POINT"));
}

// Ties each model name to the builder that reads its parameters. sevenParameters appears once per
// class it is instantiated for. A new model needs a builder of the same signature and a row here;
// note that the Swiss grid's name begins with MPR_ and not MDL_.
const ModelRegistration kRows[] = {
    {"MDL_GEODETIC", geodetic},
    {"MDL_UNIT_OF_MEASURE", unitOfMeasure},
    {"MDL_IDENTICAL", identical},
    {"MDL_NONE", none},
    {"MDL_POSITION_VECTOR_7_PARAM_TRANSFORMATION", sevenParameters<PelmorPositionVector7ParamTransformation>},
    {"MDL_HELMERT", sevenParameters<PelmorHelmert>},
    {"MDL_UKOOA_P6_SEISMIC_BIN_GRID_TRANSFORMATION", seismicBinGrid},
    {"MDL_GRID_PLANE_LOCALIZATION", gridPlaneLocalization},
    {"MDL_GEODETIC_LOCALIZATION", geodeticLocalization},
    {"MDL_SCRIPT", script},
    {"MPR_SWISS_MAP_GRID", swissMapGrid},
    {"MDL_GRID_PLANE_AND_VERTICAL_LOCALIZATION", gridPlaneAndVerticalLocalization},
};

}  // namespace
}  // namespace SpacialReferencing::Scripts
