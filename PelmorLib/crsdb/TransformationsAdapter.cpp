/*
 * Builds the queries over the Transformations table and turns their rows into records. Each query
 * is the shared column list plus its own condition and order; the base class compiles that text
 * once in prepare, and bind then only supplies new keys. Every query selects the same columns in
 * the same order, so a single readRow serves the whole family.
 */
#include "crsdb/TransformationsAdapter.h"

namespace SpacialReferencing::CrsAdapters {
namespace {

// readRow reads these columns by position, so the two must change together: AreaID is eleventh
// here and therefore index 10 there.
const char kSelect[] =
    "select TransformationID,TransformationModelID,SourceCoordinateSystemID,SourceCoordinateSystemZN,"
    "SourceVerticalSystemID,SourceVerticalSystemZN,TargetCoordinateSystemID,TargetCoordinateSystemZN,"
    "TargetVerticalSystemID,TargetVerticalSystemZN,AreaID,Editable,Preferable,InformationSource,Remarks,"
    "RevisionDate from Transformations";

// Starts with a space because it is appended directly to kSelect. SourceCoordinateSystemZN is not
// tested, so geoids are found whatever it holds. A NULL in a tested column satisfies neither = nor
// <>, which leaves that row out.
const char kGeoidCondition[] =
    " where SourceCoordinateSystemID<>''"
    " and SourceVerticalSystemID='' and SourceVerticalSystemZN=''"
    " and TargetCoordinateSystemID='' and TargetCoordinateSystemZN=''";

// Preferable outranks the date: rows (0, 2010), (1, 2001) and (1, 2005) come out as (1, 2005), (1,
// 2001), (0, 2010).
const char kPreferredFirst[] = " order by Preferable desc, RevisionDate desc";

}  // namespace

// RecordAdapter::fetch calls this unqualified from a template, and it is found through the
// namespace of its arguments, so it has to stay in CrsAdapters. It overwrites every field, which
// lets callers reuse one record for a whole walk.
void readRow(const Statement& row, TransformationRecord& r) {
  r.TransformationID = row.text(0);
  r.TransformationModelID = row.text(1);
  r.SourceCoordinateSystemID = row.text(2);
  r.SourceCoordinateSystemZN = row.text(3);
  r.SourceVerticalSystemID = row.text(4);
  r.SourceVerticalSystemZN = row.text(5);
  r.TargetCoordinateSystemID = row.text(6);
  r.TargetCoordinateSystemZN = row.text(7);
  r.TargetVerticalSystemID = row.text(8);
  r.TargetVerticalSystemZN = row.text(9);
  r.AreaID = row.text(10);
  r.Editable = row.flag(11);
  r.Preferable = row.flag(12);
  r.InformationSource = row.text(13);
  r.Remarks = row.text(14);
  r.RevisionDate = row.text(15);
}

std::string TransformationsAdapter::sql() const {
  return std::string(kSelect) + " order by TransformationID asc";
}

std::string GeoidsAllAdapter::sql() const {
  return std::string(kSelect) + kGeoidCondition + " and TargetVerticalSystemID<>''" +
         " order by TransformationID asc";
}

// Replaces the "any vertical system" test of GeoidsAllAdapter with an exact match on both ID and
// ZN.
std::string GeoidsByVerticalSystemAdapter::sql() const {
  return std::string(kSelect) + kGeoidCondition + " and TargetVerticalSystemID=?1" +
         " and TargetVerticalSystemZN=?2" + " order by TransformationID asc";
}

bool GeoidsByVerticalSystemAdapter::bind(std::string_view verticalSystemId,
                                         std::string_view verticalSystemZn) {
  return bindKeys({verticalSystemId, verticalSystemZn});
}

// Both end points must match in all their four parts. The reverse direction is a different search,
// with the keys of source and target exchanged.
std::string TransformationFromToAdapter::sql() const {
  return std::string(kSelect) + " where SourceCoordinateSystemID=?1" + " and SourceCoordinateSystemZN=?2" +
         " and SourceVerticalSystemID=?3" + " and SourceVerticalSystemZN=?4" +
         " and TargetCoordinateSystemID=?5" + " and TargetCoordinateSystemZN=?6" +
         " and TargetVerticalSystemID=?7" + " and TargetVerticalSystemZN=?8" + kPreferredFirst;
}

bool TransformationFromToAdapter::bind(std::string_view sourceId, std::string_view sourceZn,
                                       std::string_view sourceVerticalId, std::string_view sourceVerticalZn,
                                       std::string_view targetId, std::string_view targetZn,
                                       std::string_view targetVerticalId, std::string_view targetVerticalZn) {
  // The position in this list is the parameter number: sourceId becomes ?1 and targetVerticalZn
  // ?8. All are texts, so a swapped pair would compile and simply search for the wrong rows.
  return bindKeys({sourceId, sourceZn, sourceVerticalId, sourceVerticalZn, targetId, targetZn,
                   targetVerticalId, targetVerticalZn});
}

// Leaves the target free. The vertical keys are no wildcards: empty ones do not bring in rows that
// name a vertical system.
std::string TransformationFromAdapter::sql() const {
  return std::string(kSelect) + " where SourceCoordinateSystemID=?1" + " and SourceCoordinateSystemZN=?2" +
         " and SourceVerticalSystemID=?3" + " and SourceVerticalSystemZN=?4" + kPreferredFirst;
}

bool TransformationFromAdapter::bind(std::string_view systemId, std::string_view systemZn,
                                     std::string_view verticalId, std::string_view verticalZn) {
  return bindKeys({systemId, systemZn, verticalId, verticalZn});
}

// Mirror of TransformationFromAdapter: the same four keys are compared with the target columns,
// and the source is left free.
std::string TransformationToAdapter::sql() const {
  return std::string(kSelect) + " where TargetCoordinateSystemID=?1" + " and TargetCoordinateSystemZN=?2" +
         " and TargetVerticalSystemID=?3" + " and TargetVerticalSystemZN=?4" + kPreferredFirst;
}

bool TransformationToAdapter::bind(std::string_view systemId, std::string_view systemZn,
                                   std::string_view verticalId, std::string_view verticalZn) {
  return bindKeys({systemId, systemZn, verticalId, verticalZn});
}

// Has no order clause, so were several rows to share an ID, SQLite would be free to return them in
// any order.
std::string TransformationByIDAdapter::sql() const {
  return std::string(kSelect) + " where TransformationID=?1";
}

bool TransformationByIDAdapter::bind(std::string_view transformationId) {
  return bindKeys({transformationId});
}

}  // namespace SpacialReferencing::CrsAdapters
