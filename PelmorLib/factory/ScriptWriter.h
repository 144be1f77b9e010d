#pragma once

#include <string>

#include "crsdb/CrsRecords.h"

namespace SpacialReferencing {
class PelmorFactoryExtension;
}

namespace SpacialReferencing::Scripts {

// Writes one step of a transformation script from catalogue rows, in the grammar the script
// reader accepts. A missing row never fails a writer: it only leaves the values that depend on it
// empty (the geoid block alone is dropped when it has no source or no vertical step). Values are
// written as stored: numbers with 15 significant digits ("%.15lg"), text values escaped.
class ScriptWriter {
 public:
  explicit ScriptWriter(PelmorFactoryExtension& holder) : holder_(holder) {}

  // The model element of a stored transformation; "MDL_SCRIPT" rows nest their stored script.
  // Ellipsoid parameters without a stored value come from the source and target systems.
  std::string writeTransformationElement(const CrsAdapters::TransformationRecord& row, bool forward);
  std::string writeScriptElement(const CrsAdapters::TransformationRecord& row, bool forward);
  // The projection element of a GRID system; its ellipsoid comes from the base system.
  std::string writeProjectionElement(const std::string& transformationId,
                                     const CrsAdapters::CoordinateSystemRecord& baseSystem, bool forward);
  // Geodetic <-> earth-centred conversion on the system's ellipsoid and prime meridian.
  std::string writeGeodeticElement(const CrsAdapters::CoordinateSystemRecord& system, bool forward);
  // The GEOID_ADAPTER block of a height change between `horizontal`/`vertical` and the geoid
  // transformation named; `geoidSystem` receives the geoid's horizontal system and
  // `fallbackScript` the joint adapter from the point's system to it. The block's first joint
  // adapter is the placeholder "GEOID_JOINT_ADAPTER".
  std::string writeGeoidAdapter(bool forward, const CrsAdapters::CoordinateSystemRecord& horizontal,
                                const CrsAdapters::CoordinateSystemRecord& vertical,
                                const std::string& geoidTransformationId,
                                CrsAdapters::CoordinateSystemRecord& geoidSystem,
                                std::string& fallbackScript);

  std::string localizedName(const std::string& objectId, const std::string& language);

  static std::string writeNoTransformationEntry(bool selected);

 private:
  struct Ellipsoid {
    bool found = false;
    double semiMajorAxis = 0.0;
    double flattening = 0.0;
    bool primeMeridianFound = false;
    double primeMeridian = 0.0;
  };
  Ellipsoid ellipsoidOf(const CrsAdapters::CoordinateSystemRecord& system);
  double primeMeridianOf(const CrsAdapters::CoordinateSystemRecord& system);
  template <typename Defaults>
  std::string parameterAttributes(const CrsAdapters::TransformationRecord& row, const Defaults& defaultFor);
  std::string fallbackAdapter(const CrsAdapters::CoordinateSystemRecord& horizontal,
                              const CrsAdapters::CoordinateSystemRecord& geoidSystem);

  PelmorFactoryExtension& holder_;
};

}  // namespace SpacialReferencing::Scripts
