/*
 * Turns catalogue rows into the XML elements that the script reader later builds models from. Each
 * writer looks up its rows through holder_, fills attributes from stored values or from the
 * constants of the systems involved, and returns the text. The prepared queries on holder_ are
 * shared by all calls, so each is reset after its rows are fetched. For geoid blocks,
 * writeGeoidAdapter combines a catalogue element with a bridge from fallbackAdapter and, if
 * needed, a vertical step; an empty string from either means that no usable block exists.
 */
#include "factory/ScriptWriter.h"

#include <optional>
#include <vector>

#include "crsdb/PelmorFactoryExtension.h"
#include "factory/ScriptText.h"

namespace SpacialReferencing::Scripts {
namespace {

using CrsAdapters::CoordinateSystemRecord;
using CrsAdapters::TransformationRecord;

const char kRotationStart[] = "\t\t\t\t<MDL_LONGITUDE_ROTATION PAR_LONGITUDE_OFFSET=\"";
const char kIdentityLine[] = "\t\t\t\t<MDL_IDENTICAL />\n";

// The element always runs forward, because the sign of the offset already carries the direction.
std::string rotationLine(double offset) {
  return std::string(kRotationStart) + formatNumber(offset) + "\" forward=\"true\" />\n";
}

// Starts with a space because it follows directly after the closing quote of the last attribute,
// and closes the element.
std::string elementEnd(bool forward) { return std::string(" forward=\"") + flagText(forward) + "\"/>\n"; }

}  // namespace

// Ellipsoid and prime meridian are looked up independently and carry separate flags, so one can be
// used when the other is missing. An unknown system leaves both flags at their defaults.
ScriptWriter::Ellipsoid ScriptWriter::ellipsoidOf(const CoordinateSystemRecord& system) {
  Ellipsoid result;
  if (!CrsAdapters::found(system)) return result;
  const auto ellipsoid = holder_.findEllipsoid(system.EllipsoidID);
  if (CrsAdapters::found(ellipsoid)) {
    result.found = true;
    result.semiMajorAxis = ellipsoid.SemiMajorAxis;
    result.flattening = ellipsoid.Flattening;
  }
  const auto meridian = holder_.findPrimeMeridian(system.PrimeMeridianID);
  if (CrsAdapters::found(meridian)) {
    result.primeMeridianFound = true;
    result.primeMeridian = meridian.GreenwichLongitude;
  }
  return result;
}

double ScriptWriter::primeMeridianOf(const CoordinateSystemRecord& system) {
  const auto meridian = holder_.findPrimeMeridian(system.PrimeMeridianID);
  // A missing meridian counts as 0, so it compares equal to a system on Greenwich and causes no
  // rotation.
  return CrsAdapters::found(meridian) ? meridian.GreenwichLongitude : 0.0;
}

// Writes one attribute for each parameter of the row's model, whether or not the row stores a
// value for it. A stored value wins over `defaultFor`; when neither gives one, the attribute stays
// as an empty pair of quotes.
template <typename Defaults>
std::string ScriptWriter::parameterAttributes(const TransformationRecord& row, const Defaults& defaultFor) {
  // All parameters are read before any value is looked up: the two adapters are independent,
  // but a complete list keeps the walk simple.
  std::vector<CrsAdapters::TransformationParameterRecord> parameters;
  if (holder_.parametersByModelId.bind(row.TransformationModelID)) {
    CrsAdapters::TransformationParameterRecord parameter;
    while (holder_.parametersByModelId.fetch(parameter)) parameters.push_back(parameter);
  }
  holder_.parametersByModelId.reset();

  std::string text;
  for (const auto& parameter : parameters) {
    text += " " + parameter.TransformationParameterID + "=\"";
    CrsAdapters::TransformationValueRecord value;
    holder_.valueByParameterId.bind(row.TransformationID, row.TransformationModelID,
                                    parameter.TransformationParameterID);
    const bool hasValue = holder_.valueByParameterId.fetch(value);
    holder_.valueByParameterId.reset();
    if (hasValue) {
      // An empty StringValue marks the value as numeric, so DoubleValue is written. Only text
      // needs escaping.
      text +=
          value.StringValue.empty() ? formatNumber(value.DoubleValue) : escapeXmlAttribute(value.StringValue);
    } else if (const std::optional<double> fallback = defaultFor(parameter.TransformationParameterID)) {
      text += formatNumber(*fallback);
    }
    text += "\"";
  }
  return text;
}

std::string ScriptWriter::writeTransformationElement(const TransformationRecord& row, bool forward) {
  // A stored script is embedded as XML, so it must not go through parameterAttributes, which would
  // escape it into an attribute.
  if (row.TransformationModelID == "MDL_SCRIPT") return writeScriptElement(row, forward);

  const Ellipsoid source =
      ellipsoidOf(holder_.findCoordinateSystem(row.SourceCoordinateSystemID, row.SourceCoordinateSystemZN));
  const Ellipsoid target =
      ellipsoidOf(holder_.findCoordinateSystem(row.TargetCoordinateSystemID, row.TargetCoordinateSystemZN));
  // Supplies constants for parameters the row leaves unset, each from its own side of the
  // transformation. With no stored PAR_FLATTENING_TARGET, for instance, the target system's
  // flattening is written. Returning nothing for an ellipsoid that was not found keeps a made-up 0
  // out of the script.
  const auto defaults = [&](const std::string& name) -> std::optional<double> {
    if (name == "PAR_SEMI_MAJOR_AXIS_SOURCE" && source.found) return source.semiMajorAxis;
    if (name == "PAR_FLATTENING_SOURCE" && source.found) return source.flattening;
    if (name == "PAR_PRIME_MERIDIAN_GREENWICH_LONGITUDE_SOURCE" && source.primeMeridianFound)
      return source.primeMeridian;
    if (name == "PAR_SEMI_MAJOR_AXIS_TARGET" && target.found) return target.semiMajorAxis;
    if (name == "PAR_FLATTENING_TARGET" && target.found) return target.flattening;
    if (name == "PAR_PRIME_MERIDIAN_GREENWICH_LONGITUDE_TARGET" && target.primeMeridianFound)
      return target.primeMeridian;
    return std::nullopt;
  };
  return "\t\t<" + row.TransformationModelID + parameterAttributes(row, defaults) + elementEnd(forward);
}

// The direction sits on the surrounding JOINT_ADAPTER, so the steps inside keep their own flags
// and the chain is inverted as a whole. Without a stored script the adapter is written empty.
std::string ScriptWriter::writeScriptElement(const TransformationRecord& row, bool forward) {
  CrsAdapters::TransformationValueRecord value;
  holder_.valueByParameterId.bind(row.TransformationID, row.TransformationModelID, "PAR_SCRIPT");
  const bool hasValue = holder_.valueByParameterId.fetch(value);
  holder_.valueByParameterId.reset();
  // The stored script is XML, nested as stored with its own line ends.
  std::string text = std::string("\t\t<JOINT_ADAPTER forward=\"") + flagText(forward) + "\">\n";
  if (hasValue && !value.StringValue.empty()) text += "\t\t\t" + value.StringValue;
  text += "\t\t</JOINT_ADAPTER>\n";
  return text;
}

std::string ScriptWriter::writeProjectionElement(const std::string& transformationId,
                                                 const CoordinateSystemRecord& baseSystem, bool forward) {
  const TransformationRecord row = holder_.findTransformation(transformationId);
  const Ellipsoid base = ellipsoidOf(baseSystem);
  // A projection has one ellipsoid, that of the geodetic base system, so these names carry no
  // source or target suffix.
  const auto defaults = [&](const std::string& name) -> std::optional<double> {
    if (name == "PAR_SEMI_MAJOR_AXIS" && base.found) return base.semiMajorAxis;
    if (name == "PAR_FLATTENING" && base.found) return base.flattening;
    if (name == "PAR_PRIME_MERIDIAN_GREENWICH_LONGITUDE" && base.primeMeridianFound)
      return base.primeMeridian;
    return std::nullopt;
  };
  return "\t\t<" + row.TransformationModelID + parameterAttributes(row, defaults) + elementEnd(forward);
}

std::string ScriptWriter::writeGeodeticElement(const CoordinateSystemRecord& system, bool forward) {
  // A constant missing from the catalogue is written as 0 (every catalogue system names its own).
  const Ellipsoid ellipsoid = ellipsoidOf(system);
  return "\t\t<MDL_GEODETIC PAR_SEMI_MAJOR_AXIS=\"" + formatNumber(ellipsoid.semiMajorAxis) +
         "\" PAR_FLATTENING=\"" + formatNumber(ellipsoid.flattening) +
         "\" PAR_PRIME_MERIDIAN_GREENWICH_LONGITUDE=\"" + formatNumber(ellipsoid.primeMeridian) + "\"" +
         elementEnd(forward);
}

// Builds the chain that takes horizontal coordinates from system h to system g, where the geoid is
// looked up. It handles geodetic and grid systems in the four combinations, plus any system paired
// with itself; other pairs give an empty string, which tells the caller that there is no bridge.
std::string ScriptWriter::fallbackAdapter(const CoordinateSystemRecord& h, const CoordinateSystemRecord& g) {
  std::string inner;
  const SystemKind hKind = systemKind(h);
  const SystemKind gKind = systemKind(g);
  const auto rotation = [&](double from, double to) {
    // The offset is the old meridian minus the new one. From 0.05 to 0.02 it is 0.03, so a
    // longitude of 0.10 becomes 0.13: both lie 0.15 from Greenwich.
    if (from != to) inner += rotationLine(from - to);
  };
  const auto projection = [&](const CoordinateSystemRecord& grid, bool forward) {
    const auto base = holder_.findCoordinateSystem(grid.BaseSystemID, grid.BaseSystemZN);
    inner += "\t\t\t\t" + writeProjectionElement(grid.ProjectionID, base, forward);
  };
  const auto baseOf = [&](const CoordinateSystemRecord& s) {
    return holder_.findCoordinateSystem(s.BaseSystemID, s.BaseSystemZN);
  };

  // Tested before the kinds, so two identical grids get an identity step instead of being
  // unprojected and projected again.
  if (sameSystem(h, g)) {
    inner = kIdentityLine;
  } else if (hKind == SystemKind::Geodetic && gKind == SystemKind::Geodetic) {
    const double pmH = primeMeridianOf(h);
    const double pmG = primeMeridianOf(g);
    inner = pmH != pmG ? rotationLine(pmH - pmG) : kIdentityLine;
  } else if (hKind == SystemKind::Geodetic && gKind == SystemKind::Grid) {
    // The rotation must come before the projection, which expects longitudes counted from the
    // meridian of the grid's base system.
    rotation(primeMeridianOf(h), primeMeridianOf(baseOf(g)));
    projection(g, true);
  } else if (hKind == SystemKind::Grid && gKind == SystemKind::Geodetic) {
    projection(h, false);
    rotation(primeMeridianOf(baseOf(h)), primeMeridianOf(g));
  } else if (hKind == SystemKind::Grid && gKind == SystemKind::Grid) {
    // Grid coordinates hold no longitude to rotate, so h is first unprojected to its base system;
    // the rotation then leads to the base of g, and the last step projects into g.
    projection(h, false);
    rotation(primeMeridianOf(baseOf(h)), primeMeridianOf(baseOf(g)));
    projection(g, true);
  } else {
    return std::string();
  }
  return "\t\t\t<JOINT_ADAPTER forward=\"true\">\n" + inner + "\t\t\t</JOINT_ADAPTER>\n";
}

// Returns an empty string when no block can be built, and callers must test that rather than the
// two output arguments: a missing geoid row leaves them untouched, while a missing vertical step
// leaves them already filled.
std::string ScriptWriter::writeGeoidAdapter(bool forward, const CoordinateSystemRecord& horizontal,
                                            const CoordinateSystemRecord& vertical,
                                            const std::string& geoidTransformationId,
                                            CoordinateSystemRecord& geoidSystem,
                                            std::string& fallbackScript) {
  const TransformationRecord geoid = holder_.findTransformation(geoidTransformationId);
  if (geoid.SourceCoordinateSystemID.empty()) return std::string();
  geoidSystem = holder_.findCoordinateSystem(geoid.SourceCoordinateSystemID, geoid.SourceCoordinateSystemZN);
  fallbackScript = fallbackAdapter(horizontal, geoidSystem);
  if (fallbackScript.empty()) return std::string();

  // The geoid step is always written forward, since `forward` on the enclosing GEOID_ADAPTER
  // decides the direction of the whole block.
  const std::string geoidElement = writeTransformationElement(geoid, true);
  // GEOID_JOINT_ADAPTER is a marker in the text, not an element, and the bridge is handed back
  // separately in fallbackScript. The reader skips plain text, so a marker left in place would
  // mean that the geoid is looked up without the bridge.
  std::string block = std::string("\t\t<GEOID_ADAPTER forward=\"") + flagText(forward) + "\">\n" +
                      "GEOID_JOINT_ADAPTER" + "\t\t\t<JOINT_ADAPTER forward=\"true\">\n" + "\t\t" +
                      geoidElement;

  const std::string& gvId = geoid.TargetVerticalSystemID;
  const std::string& gvZn = geoid.TargetVerticalSystemZN;
  // The geoid ends in its own vertical system, so a further step is needed when the wanted one
  // differs in either ID or ZN.
  if (vertical.CoordinateSystemID != gvId || vertical.CoordinateSystemZN != gvZn) {
    std::vector<TransformationRecord> rows;
    holder_.listTransformationsBetween("", "", gvId, gvZn, "", "", vertical.CoordinateSystemID,
                                       vertical.CoordinateSystemZN, rows);
    std::string step;
    if (!rows.empty()) {
      step = writeTransformationElement(rows.front(), true);
    } else {
      // Tries the catalogue the other way round. If the geoid ends in V1, V2 is wanted and only V2
      // to V1 is stored, that row is written with forward="false". In both searches the first row
      // found is used.
      holder_.listTransformationsBetween("", "", vertical.CoordinateSystemID, vertical.CoordinateSystemZN, "",
                                         "", gvId, gvZn, rows);
      if (!rows.empty()) step = writeTransformationElement(rows.front(), false);
    }
    // The whole block is given up, because without this step heights would silently stay in the
    // geoid's own vertical system.
    if (step.empty()) return std::string();
    block += step;
  }
  block += "\t\t\t</JOINT_ADAPTER>\n";
  block += "\t\t</GEOID_ADAPTER>\n";
  return block;
}

std::string ScriptWriter::localizedName(const std::string& objectId, const std::string& language) {
  return holder_.getName(objectId, language);
}

// Gives a list an entry that the reader can still build, holding the single model MDL_NONE. The
// fixed name has no reserved characters and so needs no escaping.
std::string ScriptWriter::writeNoTransformationEntry(bool selected) {
  return std::string("\t<TRANSFORM NAME=\"No transformation\" selected=\"") + flagText(selected) + "\">\n" +
         "\t\t<MDL_NONE />\n" + "\t</TRANSFORM>\n";
}

}  // namespace SpacialReferencing::Scripts
