/*
 * Supplies queries and row readers for ellipsoids and prime meridians. Each table has a shared
 * select list, to which the full listing appends an order and the lookup by ID a key condition.
 */
#include "crsdb/GeodeticConstantsAdapters.h"

namespace SpacialReferencing::CrsAdapters {
namespace {

const char kEllipsoids[] =
    "select EllipsoidID,SemiMajorAxis,Flattening,Editable,InformationSource,Remarks,RevisionDate from "
    "Ellipsoids";
const char kPrimeMeridians[] =
    "select PrimeMeridianID,GreenwichLongitude,Editable,InformationSource,RevisionDate,Remarks from "
    "PrimeMeridians";

}  // namespace

// Reads by position in kEllipsoids, where Remarks comes before RevisionDate.
void readRow(const Statement& row, EllipsoidRecord& r) {
  r.EllipsoidID = row.text(0);
  r.SemiMajorAxis = row.real(1);
  r.Flattening = row.real(2);
  r.Editable = row.flag(3);
  r.InformationSource = row.text(4);
  r.Remarks = row.text(5);
  r.RevisionDate = row.text(6);
}

// Here RevisionDate comes before Remarks, the reverse of the ellipsoid list, so the two readers'
// indices cannot be copied from one another.
void readRow(const Statement& row, PrimeMeridianRecord& r) {
  r.PrimeMeridianID = row.text(0);
  r.GreenwichLongitude = row.real(1);
  r.Editable = row.flag(2);
  r.InformationSource = row.text(3);
  r.RevisionDate = row.text(4);
  r.Remarks = row.text(5);
}

std::string EllipsoidsAdapter::sql() const { return std::string(kEllipsoids) + " order by EllipsoidID asc"; }

std::string EllipsoidByIDAdapter::sql() const { return std::string(kEllipsoids) + " where EllipsoidID=?1"; }

// The single key fills ?1, so it must be bound before rows are fetched.
bool EllipsoidByIDAdapter::bind(std::string_view ellipsoidId) { return bindKeys({ellipsoidId}); }

std::string PrimeMeridiansAdapter::sql() const {
  return std::string(kPrimeMeridians) + " order by PrimeMeridianID asc";
}

std::string PrimeMeridianByIDAdapter::sql() const {
  return std::string(kPrimeMeridians) + " where PrimeMeridianID=?1";
}

bool PrimeMeridianByIDAdapter::bind(std::string_view primeMeridianId) { return bindKeys({primeMeridianId}); }

}  // namespace SpacialReferencing::CrsAdapters
