/*
 * Keeps one process-wide map from upper-case element names to builder functions, beside a fixed
 * list of the names the script language defines. Static registrations fill the map through add;
 * the script reader asks find for a builder and, when there is none, isModelElement whether the
 * name belongs to the language. Because list and map are separate, a listed name may have no row,
 * and missingModels reports those. The map has no lock, so add and take must not overlap with
 * lookups on other threads.
 */
#include "factory/ModelTable.h"

#include <algorithm>
#include <iterator>

#include "core/TextCodec.h"

namespace SpacialReferencing::Scripts {
namespace {

// Every model element of the script language, in the order of the language's model table.
constexpr std::string_view kModelElements[] = {
    "MDL_GEODETIC",
    "MDL_UNIT_OF_MEASURE",
    "MDL_IDENTICAL",
    "MDL_NONE",
    "MDL_POSITION_VECTOR_7_PARAM_TRANSFORMATION",
    "MDL_HELMERT",
    "MDL_NADCON",
    "MDL_NTV2",
    "MDL_VERTICAL_OFFSET",
    "MDL_VERTCON",
    "MDL_GEOGRAPHIC3D_TO_GRAVITYRELATEDHEIGHT_EGM",
    "MDL_GEOGRAPHIC3D_TO_GRAVITYRELATEDHEIGHT_US",
    "MDL_UKOOA_P6_SEISMIC_BIN_GRID_TRANSFORMATION",
    "MPR_LAMBERT_CONIC_CONFORMAL_1SP",
    "MPR_LAMBERT_CONIC_CONFORMAL_2SP",
    "MPR_LAMBERT_CONIC_CONFORMAL_2SP_BELGIUM",
    "MPR_MERCATOR_1SP",
    "MPR_CASSINI_SOLDNER",
    "MPR_TRANSVERSE_MERCATOR",
    "MPR_TRANSVERSE_MERCATOR_MULTIZONE",
    "MPR_TRANSVERSE_MERCATOR_SOUTH_ORIENTATED",
    "MPR_OBLIQUE_STEREOGRAPHIC",
    "MPR_POLAR_STEREOGRAPHIC_VARIANT_A",
    "MPR_HOTINE_OBLIQUE_MERCATOR",
    "MPR_OBLIQUE_MERCATOR",
    "MPR_LAMBERT_CONIC_NEAR_CONFORMAL",
    "MPR_KROVAK_OBLIQUE_CONIC_CONFORMAL",
    "MPR_LAMBERT_AZIMUTHAL_EQUAL_AREA",
    "MPR_LAMBERT_AZIMUTHAL_EQUAL_AREA_SPHERICAL",
    "MPR_LAMBERT_CONIC_CONFORMAL_WEST_ORIENTATED",
    "MPR_HYPERBOLIC_CASSINI_SOLDNER",
    "MPR_OBLIQUE_MERCATOR_2_POINTS",
    "MPR_STD_SPC27",
    "MPR_STD_SPC83",
    "MDL_GRID_PLANE_LOCALIZATION",
    "MDL_GRID_GEOID",
    "MDL_GEOGRAPHIC3D_GEOID",
    "MDL_GEODETIC_LOCALIZATION",
    "MDL_SCRIPT",
    "MPR_SWISS_MAP_GRID",
    "MDL_GRID_2D_DIGITAL_MODEL",
    "MDL_GEODETIC_2D_DIGITAL_MODEL",
    "MDL_GRID_PLANE_AND_VERTICAL_LOCALIZATION",
    "MPR_STEREOGRAPHIC_LEBANON",
    "MPR_KROVAK_OBLIQUE_CONIC_CONFORMAL_V2",
    "MPR_OBLIQUE_STEREOGRAPHIC_70",
    "MDL_TRANS_DAT_RO",
    "MDL_ROMANIAN_QGEOID",
    "MPR_STEREOGRAPHIC_NETHERLANDS",
    "MPR_HUNGARIAN_EOV_PROJECTION",
    // Written by the script writer for a change of prime meridian inside a geoid block.
    "MDL_LONGITUDE_ROTATION",
};

}  // namespace

ModelTable& ModelTable::instance() {
  // A function-local static is built on the first call, so registrations in other source files can
  // use the table during static initialisation, whatever order those files are initialised in.
  static ModelTable table;
  return table;
}

void ModelTable::add(std::string_view element, ModelBuilder builder) {
  // Assignment rather than insertion: registering a name twice keeps the later builder, and
  // "mdl_ntv2" shares the row of "MDL_NTV2".
  rows_[Text::toUpperAscii(element)] = builder;
}

ModelBuilder ModelTable::take(std::string_view element) {
  const auto found = rows_.find(Text::toUpperAscii(element));
  if (found == rows_.end()) return nullptr;
  // The pointer is copied out first because erase invalidates the iterator.
  const ModelBuilder builder = found->second;
  rows_.erase(found);
  return builder;
}

ModelBuilder ModelTable::find(std::string_view element) const {
  const auto found = rows_.find(Text::toUpperAscii(element));
  return found == rows_.end() ? nullptr : found->second;
}

bool ModelTable::isModelElement(std::string_view element) {
  const std::string upper = Text::toUpperAscii(element);
  return std::find(std::begin(kModelElements), std::end(kModelElements), upper) != std::end(kModelElements);
}

std::vector<std::string> ModelTable::missingModels() const {
  std::vector<std::string> missing;
  for (std::string_view element : kModelElements) {
    // The listed names are upper case like the stored keys, so they need no folding here; the
    // result keeps the list's order.
    if (rows_.count(std::string(element)) == 0) missing.emplace_back(element);
  }
  return missing;
}

}  // namespace SpacialReferencing::Scripts
