/*
 * Builds SQL text, runs it on the shared connection and copies the rows into plain structs for the
 * caller. A query that needs the database takes its own Instance, which locks only while it hands
 * out the pointer, so one query can call another, as LoadSystemDetails does. Statements are either
 * a record class's SelectAllText with a where clause added or joins written out in full. A failed
 * statement and an empty result are treated alike: the caller gets the default value, false or an
 * empty list.
 */
#include "CoordinateSystemDB/CatalogueQueries.h"

#include <memory>

#include "CoordinateSystemDB/CSDataBase.h"
#include "CoordinateSystemDB/CsDb/CoordinateSystemGroups.h"
#include "CoordinateSystemDB/CsDb/CoordinateSystems.h"
#include "CoordinateSystemDB/CsDb/LocalizedNames.h"
#include "CoordinateSystemDB/CsDb/Transformations.h"
#include "Coordinates/SystemKeyForms.h"

namespace CoordinateSystemCommunication {
namespace {

// A value in a catalogue statement: a single-quoted SQL literal with its quotes doubled, so that
// an ID holding a quote is matched as the literal text.
std::wstring literal(const std::wstring& value) { return L"'" + Database::EscapeSql(value) + L"'"; }

// Matches ID and zone together and takes the first row. out is written only when a row was read,
// so on false the caller still has the record it passed in. Callers construct that record
// beforehand, and this matters for the statement too: in the pattern of the CsDb records,
// SelectAllText is empty until a record of the class has been cleared, which the constructor does.
bool findSystem(Database& database, const std::wstring& id, const std::wstring& zone,
                CsDb::CoordinateSystems& out) {
  Query query(database);
  const std::wstring sql = CsDb::CoordinateSystems::SelectAllText() + L" where CoordinateSystemID = " +
                           literal(id) + L" and CoordinateSystemZN = " + literal(zone);
  bool found = false;
  if (query.get_result(sql) != nullptr && query.NextRow()) {
    // The row is read while the query still stands on it, so this has to come before
    // ReleaseResult.
    out = CsDb::CoordinateSystems(&database, query, 0);
    found = true;
  }
  query.ReleaseResult();
  return found;
}

// Guards the later reads of ids[0] and ids[1]: a default node has kind 0 and no ids, and a group
// node has another kind, so both fail here.
bool isSystemNode(const CSNode& node) { return node.kind == CSNode::kSystem && node.ids.size() == 2; }

// Constructing a std::wstring from a null pointer is undefined, so a null column text is turned
// into an empty string first.
std::wstring text(Query& query, const std::wstring& column) {
  const wchar_t* value = query.GetColumnText(column);
  return value != nullptr ? value : L"";
}

// The same null rule by position, counted from 0 in the order of the select list.
std::wstring text(Query& query, int column) {
  const wchar_t* value = query.GetColumnText(column);
  return value != nullptr ? value : L"";
}

}  // namespace

// The index of the matching word is the code, so the array must keep the order of SystemTypeCode:
// "GRID" is found at index 2, which is kGrid. An unknown word gives the same 0 as "ECEF", and the
// caller cannot tell the two apart.
int ParseSystemType(const std::wstring& type) {
  static const wchar_t* const kWords[] = {L"ECEF", L"GEODETIC", L"GRID", L"LOCAL", L"VERTICAL"};
  for (int code = 0; code < 5; ++code) {
    if (type == kWords[code]) return code;
  }
  return kEcef;
}

// The reverse of ParseSystemType, with its own copy of the words that must stay in the same order.
// The range test protects the array index: 2 gives "GRID", while -1 and 5 both give "ECEF".
std::wstring SystemTypeToText(int code) {
  static const wchar_t* const kWords[] = {L"ECEF", L"GEODETIC", L"GRID", L"LOCAL", L"VERTICAL"};
  return code >= 0 && code < 5 ? kWords[code] : kWords[0];
}

// kEcef is also the answer for a group node and for a system that is not in the catalogue, so it
// does not prove that the system exists.
int GetSystemType(const CSNode& node) {
  if (!isSystemNode(node)) return kEcef;
  const auto connection = CSDataBase::Instance();
  CsDb::CoordinateSystems system(connection->database.get());
  if (!findSystem(*connection->database, node.ids[0], node.ids[1], system)) return kEcef;
  return ParseSystemType(system.CoordinateSystemType);
}

// Runs the lookup for the requested language and repeats it for "en-US" when the name came back
// empty. A row whose name is empty therefore falls back just as an empty lookup result does.
std::wstring GetLocalizedName(const std::wstring& objectId, const std::wstring& languageId) {
  const auto connection = CSDataBase::Instance();
  Database& database = *connection->database;
  const auto lookup = [&](const std::wstring& language) {
    // Made before the statement is built, so that the class has its select text, and it supplies
    // the returned name when no row is found.
    CsDb::LocalizedNames name(&database);
    Query query(database);
    const std::wstring sql = CsDb::LocalizedNames::SelectAllText() + L" where ObjectID = " + literal(objectId) +
                             L" and LanguageID = " + literal(language);
    if (query.get_result(sql) != nullptr && query.NextRow()) {
      name = CsDb::LocalizedNames(&database, query, 0);
    }
    query.ReleaseResult();
    return name.LocalizedName;
  };
  const std::wstring name = lookup(languageId);
  return name.empty() ? lookup(L"en-US") : name;
}

// Each id is looked up separately, so the language fallback applies to each part: one name can mix
// the requested language with English.
std::wstring GetNodeName(const CSNode& node, const std::wstring& languageId) {
  std::wstring name;
  for (std::size_t i = 0; i < node.ids.size(); ++i) {
    const std::wstring part = GetLocalizedName(node.ids[i], languageId);
    if (i == 0) {
      name = part;
    } else if (!part.empty()) {
      name += L" / " + part;
    }
  }
  return name;
}

// Fills details in an order the helpers depend on. The key is set before the lookup and stays set
// when the system is not found; the other fields are then left alone. The results of the two
// helpers are ignored, so true means only that the system's own row was found.
bool LoadSystemDetails(const CSNode& node, CSSystemDetails& details, const std::wstring& languageId) {
  if (!isSystemNode(node)) return false;
  details.key = CS::MakeSystemKey(node.ids[0], node.ids[1]);
  const auto connection = CSDataBase::Instance();
  CsDb::CoordinateSystems system(connection->database.get());
  if (!findSystem(*connection->database, node.ids[0], node.ids[1], system)) return false;

  const std::wstring systemName = GetLocalizedName(node.ids[0], languageId);
  const std::wstring zoneName = GetLocalizedName(node.ids[1], languageId);
  // The space is added only between two names; with one of them empty, the plain concatenation
  // gives the other without a stray blank.
  details.name =
      !systemName.empty() && !zoneName.empty() ? systemName + L" " + zoneName : systemName + zoneName;
  details.type = ParseSystemType(system.CoordinateSystemType);
  details.baseKey = CS::MakeSystemKey(system.BaseSystemID, system.BaseSystemZN);
  details.groupId = system.GroupID;
  details.ellipsoidId = system.EllipsoidID;
  // Needs type, key and baseKey, all set above, and replaces the ellipsoidId just stored when it
  // finds a row.
  LoadEllipsoid(details);
  details.projectionId = system.ProjectionID;
  // Reads projectionId, so it has to follow that assignment.
  LoadTransformationParameters(details);
  details.remarks = system.Remarks;
  details.informationSource = system.InformationSource;
  return true;
}

// A grid system takes its ellipsoid from its base system, a geodetic one from itself. Other types
// return false with the ellipsoid fields untouched, as does a query without a row.
bool LoadEllipsoid(CSSystemDetails& details) {
  std::wstring key;
  if (details.type == kGrid) {
    key = details.baseKey;
  } else if (details.type == kGeodetic) {
    key = details.key;
  } else {
    return false;
  }
  const auto connection = CSDataBase::Instance();
  Query query(*connection->database);
  // Only the ID part of the key is matched, not the zone, and the first joined row is used.
  const std::wstring sql =
      L"select Ellipsoids.EllipsoidID, Ellipsoids.SemiMajorAxis, Ellipsoids.Flattening from Ellipsoids, "
      L"CoordinateSystems where CoordinateSystems.CoordinateSystemID=" +
      literal(CS::SystemIdOfKey(key)) + L" and Ellipsoids.EllipsoidID=CoordinateSystems.EllipsoidID";
  bool found = false;
  if (query.get_result(sql) != nullptr && query.NextRow()) {
    details.ellipsoidId = text(query, L"EllipsoidID");
    details.semiMajorAxis = query.GetColumnDouble(L"SemiMajorAxis");
    details.flattening = query.GetColumnDouble(L"Flattening");
    found = true;
  }
  query.ReleaseResult();
  return found;
}

// Looks up the projection's model first, then its numeric values. Both outputs are cleared before
// their query, so nothing remains from an earlier system, and the result is true even when no row
// is found.
bool LoadTransformationParameters(CSSystemDetails& details) {
  details.transformationModelId.clear();
  const auto connection = CSDataBase::Instance();
  Database& database = *connection->database;
  {
    CsDb::Transformations projection(&database);
    Query query(database);
    const std::wstring sql =
        CsDb::Transformations::SelectAllText() + L" where TransformationID = " + literal(details.projectionId);
    if (query.get_result(sql) != nullptr && query.NextRow()) {
      projection = CsDb::Transformations(&database, query, 0);
      details.transformationModelId = projection.TransformationModelID;
    }
    query.ReleaseResult();
  }
  details.parameters.clear();
  Query query(database);
  // The join needs both model and parameter ID to match, so a value without a matching parameter
  // definition is dropped.
  const std::wstring sql =
      L"select TransformationValues.DoubleValue, TransformationParameters.TransformationParameterID from "
      L"TransformationValues, TransformationParameters where TransformationValues.TransformationID=" +
      literal(details.projectionId) +
      L" and TransformationValues.TransformationModelID=TransformationParameters.TransformationModelID and "
      L"TransformationValues.TransformationParameterID=TransformationParameters.TransformationParameterID";
  if (query.get_result(sql) != nullptr) {
    while (query.NextRow()) {
      details.parameters.push_back(
          {text(query, L"TransformationParameterID"), query.GetColumnDouble(L"DoubleValue")});
    }
  }
  query.ReleaseResult();
  return true;
}

// The language argument is unnamed because it has no effect.
bool LoadGeoidTransformations(std::vector<CSGeoidTransformation>& list, const std::wstring&) {
  list.clear();
  const auto connection = CSDataBase::Instance();
  Query query(*connection->database);
  // Keeps transformations from a coordinate system to a vertical system that have a geoid file
  // parameter and a localized name. A NULL in one of the compared ID columns fails its test and
  // drops the row. The columns are read by position below, 0 to 11, so a change to this list must
  // be carried over to those indexes.
  const std::wstring sql =
      L"SELECT Transformations.TransformationID, LocalizedNames.LocalizedName, LocalizedNames.LanguageID, "
      L"Transformations.SourceCoordinateSystemID, Transformations.SourceCoordinateSystemZN, "
      L"Transformations.SourceVerticalSystemID, Transformations.SourceVerticalSystemZN, "
      L"Transformations.TargetCoordinateSystemID, Transformations.TargetCoordinateSystemZN, "
      L"Transformations.TargetVerticalSystemID, Transformations.TargetVerticalSystemZN, "
      L"TransformationValues.StringValue "
      L"FROM Transformations, TransformationValues, LocalizedNames "
      L"WHERE SourceCoordinateSystemID<>'' AND SourceVerticalSystemID='' AND SourceVerticalSystemZN='' AND "
      L"TargetCoordinateSystemID='' AND TargetCoordinateSystemZN='' AND TargetVerticalSystemID<>'' AND "
      L"TransformationValues.TransformationID = Transformations.TransformationID AND "
      L"TransformationParameterID = 'PAR_GEOID_MODEL_FILE' "
      L"AND LocalizedNames.ObjectID = Transformations.TransformationID";
  if (query.get_result(sql) != nullptr) {
    while (query.NextRow()) {
      // The English name only, whatever the language asked for: one entry per geoid.
      if (text(query, 2) != L"en-US") continue;
      CSGeoidTransformation entry;
      entry.transformationId = text(query, 0);
      entry.name = text(query, 1);
      entry.sourceKey = CS::MakeSystemKey(text(query, 3), text(query, 4));
      entry.sourceVerticalKey = CS::MakeSystemKey(text(query, 5), text(query, 6));
      entry.targetKey = CS::MakeSystemKey(text(query, 7), text(query, 8));
      entry.targetVerticalKey = CS::MakeSystemKey(text(query, 9), text(query, 10));
      entry.geoidModelFile = text(query, 11);
      // Consecutive rows with the same ID collapse into one entry and the last one wins: rows A,
      // A, B give two entries.
      if (!list.empty() && list.back().transformationId == entry.transformationId) {
        list.back() = entry;
      } else {
        list.push_back(entry);
      }
    }
  }
  query.ReleaseResult();
  return true;
}

// Any node but a group with an id returns early and leaves both lists as they were. group must not
// be an element of either list, since each is cleared before group.ids[0] is read again.
void ListGroupChildren(std::vector<CSNode>& groups, std::vector<CSNode>& systems, const CSNode& group) {
  if (group.kind != CSNode::kGroup || group.ids.empty()) return;
  const auto connection = CSDataBase::Instance();
  Database& database = *connection->database;
  groups.clear();
  {
    CsDb::CoordinateSystemGroups subgroup(&database);
    Query query(database);
    const std::wstring sql =
        CsDb::CoordinateSystemGroups::SelectAllText() + L" where ParentGroup = " + literal(group.ids[0]);
    if (query.get_result(sql) != nullptr) {
      while (query.NextRow()) {
        subgroup = CsDb::CoordinateSystemGroups(&database, query, 0);
        groups.push_back({CSNode::kGroup, {subgroup.GroupID}});
      }
    }
    query.ReleaseResult();
  }
  systems.clear();
  CsDb::CoordinateSystems system(&database);
  Query query(database);
  const std::wstring sql =
      CsDb::CoordinateSystems::SelectAllText() + L" where GroupID = " + literal(group.ids[0]);
  if (query.get_result(sql) != nullptr) {
    while (query.NextRow()) {
      system = CsDb::CoordinateSystems(&database, query, 0);
      // Vertical systems are left out here; ListVerticalSystems returns them, regardless of group.
      if (system.CoordinateSystemType == L"VERTICAL") continue;
      systems.push_back({CSNode::kSystem, {system.CoordinateSystemID, system.CoordinateSystemZN}});
    }
  }
  query.ReleaseResult();
}

// Returns true even when the statement fails, so callers must look at the list and not at the
// result.
bool ListVerticalSystems(std::vector<CSNode>& systems) {
  systems.clear();
  const auto connection = CSDataBase::Instance();
  Database& database = *connection->database;
  CsDb::CoordinateSystems system(&database);
  Query query(database);
  const std::wstring sql =
      CsDb::CoordinateSystems::SelectAllText() + L" where CoordinateSystemType = 'VERTICAL'";
  if (query.get_result(sql) != nullptr) {
    while (query.NextRow()) {
      system = CsDb::CoordinateSystems(&database, query, 0);
      systems.push_back({CSNode::kSystem, {system.CoordinateSystemID, system.CoordinateSystemZN}});
    }
  }
  query.ReleaseResult();
  return true;
}

}  // namespace CoordinateSystemCommunication
