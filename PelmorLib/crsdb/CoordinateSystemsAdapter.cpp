/*
 * Builds the queries for coordinate system rows and copies a row into a record. Both adapters
 * share one select list and differ in the clause they append, so a single readRow serves them.
 */
#include "crsdb/CoordinateSystemsAdapter.h"

namespace SpacialReferencing::CrsAdapters {
namespace {

const char kSelect[] =
    "select CoordinateSystemID,CoordinateSystemZN,BaseSystemID,BaseSystemZN,CoordinateSystemType,"
    "CoordinateAxesName,ProjectionID,EllipsoidID,PrimeMeridianID,GroupID,AreaID,Editable,InformationSource,"
    "RevisionDate,Remarks from CoordinateSystems";

}  // namespace

// The indices are positions in kSelect, so a column added or moved there must be matched here;
// otherwise fields silently take each other's values.
void readRow(const Statement& row, CoordinateSystemRecord& r) {
  r.CoordinateSystemID = row.text(0);
  r.CoordinateSystemZN = row.text(1);
  r.BaseSystemID = row.text(2);
  r.BaseSystemZN = row.text(3);
  r.CoordinateSystemType = row.text(4);
  r.CoordinateAxesName = row.text(5);
  r.ProjectionID = row.text(6);
  r.EllipsoidID = row.text(7);
  r.PrimeMeridianID = row.text(8);
  r.GroupID = row.text(9);
  r.AreaID = row.text(10);
  r.Editable = row.flag(11);
  r.InformationSource = row.text(12);
  r.RevisionDate = row.text(13);
  r.Remarks = row.text(14);
}

std::string CoordinateSystemsAdapter::sql() const {
  return std::string(kSelect) + " order by CoordinateSystemID,CoordinateSystemZN asc";
}

std::string CoordinateSystemByIDAdapter::sql() const {
  return std::string(kSelect) + " where CoordinateSystemID=?1" + " and CoordinateSystemZN=?2";
}

// The keys follow the placeholders: systemId is ?1 and systemZn is ?2. Both must match.
bool CoordinateSystemByIDAdapter::bind(std::string_view systemId, std::string_view systemZn) {
  return bindKeys({systemId, systemZn});
}

}  // namespace SpacialReferencing::CrsAdapters
