#include "factory/ShiftByAreaWriter.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "crsdb/PelmorFactoryExtension.h"
#include "factory/ScriptText.h"

namespace SpacialReferencing::Scripts {
namespace {

using CrsAdapters::GeographicAreaRecord;

struct Ranked {
  bool offshore;
  double accuracy;
  // The size PROJ ranks operations of equal standing by: the part of the area of use inside the
  // request's area, on the sphere.
  double sharedSize;
  std::size_t index;
  GeographicAreaRecord area;
};

// The longitudes of a box as one or two increasing intervals (two where it crosses the
// antimeridian).
std::vector<std::pair<double, double>> longitudesOf(const GeographicAreaRecord& a) {
  if (a.WestBoundLon <= a.EastBoundLon) return {{a.WestBoundLon, a.EastBoundLon}};
  return {{a.WestBoundLon, M_PI}, {-M_PI, a.EastBoundLon}};
}

bool intersects(const GeographicAreaRecord& a, const GeographicAreaRecord& b) {
  if (a.SouthBoundLat > b.NorthBoundLat || b.SouthBoundLat > a.NorthBoundLat) return false;
  for (const auto& [aw, ae] : longitudesOf(a)) {
    for (const auto& [bw, be] : longitudesOf(b)) {
      if (aw <= be && bw <= ae) return true;
    }
  }
  return false;
}

// The spherical size (up to a constant) of the part of `a` inside `b`, or of `a` itself.
double sizeWithin(const GeographicAreaRecord& a, const std::optional<GeographicAreaRecord>& b) {
  double south = a.SouthBoundLat, north = a.NorthBoundLat;
  double width = 0.0;
  if (b) {
    south = std::max(south, b->SouthBoundLat);
    north = std::min(north, b->NorthBoundLat);
    for (const auto& [aw, ae] : longitudesOf(a)) {
      for (const auto& [bw, be] : longitudesOf(*b)) width += std::max(0.0, std::min(ae, be) - std::max(aw, bw));
    }
  } else {
    for (const auto& [w, e] : longitudesOf(a)) width += e - w;
  }
  if (north <= south) return 0.0;
  return width * (std::sin(north) - std::sin(south));
}

// PROJ's order of the shifts it found: the larger part of the request's area first, then the
// more accurate. The choice at a point walks them in this order (see PelmorShiftByArea).
void sortAsPROJLists(std::vector<Ranked>& ranked) {
  std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
    return std::make_tuple(-a.sharedSize, a.accuracy) < std::make_tuple(-b.sharedSize, b.accuracy);
  });
}

std::string candidateBlock(const std::string& element, const std::string& bounds) {
  return "\t\t\t<AREA_OF_USE" + bounds + ">\n\t\t" + element + "\t\t\t</AREA_OF_USE>\n";
}

}  // namespace

std::optional<std::size_t> fallbackShift(const std::vector<ShiftByAreaCandidate>& candidates) {
  const auto preferable = std::find_if(candidates.begin(), candidates.end(),
                                       [](const ShiftByAreaCandidate& c) { return c.row.Preferable; });
  if (preferable == candidates.end()) return std::nullopt;
  return static_cast<std::size_t>(preferable - candidates.begin());
}

std::string writeShiftByArea(PelmorFactoryExtension& holder, const std::vector<ShiftByAreaCandidate>& candidates,
                             bool earthCentred, const std::optional<GeographicAreaRecord>& requestArea) {
  const std::optional<std::size_t> fallback = fallbackShift(candidates);
  if (candidates.size() < 2 || !fallback) return std::string();
  std::vector<Ranked> ranked;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    const CrsAdapters::TransformationRecord& row = candidates[i].row;
    // PROJ lets a shift of unknown accuracy displace no other; one without an area holds no
    // point better than the preferable shift does.
    const std::optional<double> accuracy =
        holder.findValue(row.TransformationID, row.TransformationModelID, "PAR_ACCURACY");
    const GeographicAreaRecord area = holder.findArea(row.AreaID);
    if (!accuracy || !CrsAdapters::found(area)) continue;
    if (holder.findValue(row.TransformationID, row.TransformationModelID, "PAR_SUPERSEDED").value_or(0.0) != 0.0)
      continue;
    if (requestArea && !intersects(area, *requestArea)) continue;
    // The catalogue tells which areas PROJ takes for offshore; one made before that was recorded
    // is read by the area's name.
    const std::optional<double> offshoreValue =
        holder.findValue(row.TransformationID, row.TransformationModelID, "PAR_OFFSHORE");
    const bool offshore = offshoreValue ? *offshoreValue != 0.0
                                        : holder.getName(area.AreaID, "en-US").find("offshore") != std::string::npos;
    ranked.push_back(Ranked{offshore, *accuracy, sizeWithin(area, requestArea), i, area});
  }
  if (ranked.empty()) return std::string();
  sortAsPROJLists(ranked);

  std::string script = std::string("\t\t<SHIFT_BY_AREA EARTH_CENTRED=\"") + flagText(earthCentred) + "\">\n";
  for (const Ranked& r : ranked) {
    const std::string bounds = " SOUTH=\"" + formatExactNumber(r.area.SouthBoundLat) + "\" NORTH=\"" +
                               formatExactNumber(r.area.NorthBoundLat) + "\" WEST=\"" +
                               formatExactNumber(r.area.WestBoundLon) + "\" EAST=\"" +
                               formatExactNumber(r.area.EastBoundLon) + "\" ACCURACY=\"" + formatExactNumber(r.accuracy) +
                               "\" OFFSHORE=\"" + flagText(r.offshore) + "\"";
    script += candidateBlock(candidates[r.index].element, bounds);
  }
  script += candidateBlock(candidates[*fallback].element, std::string()) + "\t\t</SHIFT_BY_AREA>\n";
  return script;
}

}  // namespace SpacialReferencing::Scripts
