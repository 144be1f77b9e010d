/*
 * Produces the XML list of geoids from the catalogue. buildGeoidList picks one of the holder's two
 * geoid statements, copies its rows into memory, then looks up a name for each and appends one
 * entry. The statements belong to the holder and are shared with its other users, so each walk
 * ends with a reset.
 */
#include "factory/GeoidList.h"

#include "crsdb/PelmorFactoryExtension.h"

namespace SpacialReferencing::Scripts {
namespace {

std::string element(const char* name, const std::string& value) {
  return std::string("<") + name + ">" + value + "</" + name + ">";
}

// Kept under its own name because a bool overload of element would also capture a const char*
// value: a pointer converts to bool in preference to std::string.
std::string flagElement(const char* name, bool value) {
  return std::string("<") + name + ">" + (value ? "1" : "0") + "</" + name + ">";
}

// Elements follow the column order of the query. The name is an attribute because it comes from
// the localized names and not from the row.
std::string writeGeoidListEntry(const CrsAdapters::TransformationRecord& r, const std::string& name) {
  // Values and name exactly as stored: the catalogue's geoid texts hold no markup characters.
  return "<Transformations TransformationName=\"" + name + "\">" +
         element("TransformationID", r.TransformationID) +
         element("TransformationModelID", r.TransformationModelID) +
         element("SourceCoordinateSystemID", r.SourceCoordinateSystemID) +
         element("SourceCoordinateSystemZN", r.SourceCoordinateSystemZN) +
         element("SourceVerticalSystemID", r.SourceVerticalSystemID) +
         element("SourceVerticalSystemZN", r.SourceVerticalSystemZN) +
         element("TargetCoordinateSystemID", r.TargetCoordinateSystemID) +
         element("TargetCoordinateSystemZN", r.TargetCoordinateSystemZN) +
         element("TargetVerticalSystemID", r.TargetVerticalSystemID) +
         element("TargetVerticalSystemZN", r.TargetVerticalSystemZN) + element("AreaID", r.AreaID) +
         flagElement("Editable", r.Editable) + flagElement("Preferable", r.Preferable) +
         element("InformationSource", r.InformationSource) + element("Remarks", r.Remarks) +
         element("RevisionDate", r.RevisionDate) + "</Transformations>\n";
}

}  // namespace

// A null or unopened holder still yields a document, with an empty GEOID_LIST; nullopt is kept for
// exceptions. verticalSystemZn counts only when verticalSystemId is not empty.
std::optional<std::string> buildGeoidList(PelmorFactoryExtension* holder, const std::string& verticalSystemId,
                                          const std::string& verticalSystemZn,
                                          const std::string& languageId) {
  try {
    std::string document = "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"yes\"?>\n<GEOID_LIST>\n";
    if (holder != nullptr && holder->isOpen()) {
      std::vector<CrsAdapters::TransformationRecord> rows;
      CrsAdapters::TransformationRecord row;
      if (verticalSystemId.empty()) {
        // This query has no keys, hence no bind that would rewind it, so an earlier unfinished
        // walk has to be cleared here.
        holder->geoidsAll.reset();
        while (holder->geoidsAll.fetch(row)) rows.push_back(row);
        holder->geoidsAll.reset();
      } else {
        holder->geoidsByVerticalSystem.bind(verticalSystemId, verticalSystemZn);
        while (holder->geoidsByVerticalSystem.fetch(row)) rows.push_back(row);
        // Ends the read now; a statement left in the middle of its rows would keep its read
        // transaction open.
        holder->geoidsByVerticalSystem.reset();
      }
      // Names are looked up only after the walk is complete and its statement reset, so the two
      // queries never interleave.
      for (const auto& geoid : rows) {
        document += writeGeoidListEntry(geoid, holder->getName(geoid.TransformationID, languageId));
      }
    }
    document += "</GEOID_LIST>\n";
    return document;
  } catch (...) {
    // Any exception, such as a failed allocation while rows are copied, ends here and does not
    // reach the caller.
    return std::nullopt;
  }
}

}  // namespace SpacialReferencing::Scripts
