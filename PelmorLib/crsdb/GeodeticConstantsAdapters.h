/*
 * Declares, for each of the two tables, an adapter that lists all rows and a derived one that
 * finds a row by its ID.
 */
#pragma once

#include "crsdb/CrsRecords.h"
#include "crsdb/RecordAdapter.h"

namespace SpacialReferencing::CrsAdapters {

// Ellipsoids and prime meridians, the constants a coordinate system names.

void readRow(const Statement& row, EllipsoidRecord& record);
// The overloads differ in the record type alone, which selects the column layout.
void readRow(const Statement& row, PrimeMeridianRecord& record);

class EllipsoidsAdapter : public RecordAdapter<EllipsoidRecord> {
 protected:
  std::string sql() const override;
};

// Inherits the record type and swaps the ordered listing for a keyed query, so bind comes before
// fetching.
class EllipsoidByIDAdapter : public EllipsoidsAdapter {
 public:
  bool bind(std::string_view ellipsoidId);

 protected:
  std::string sql() const override;
};

class PrimeMeridiansAdapter : public RecordAdapter<PrimeMeridianRecord> {
 protected:
  std::string sql() const override;
};

class PrimeMeridianByIDAdapter : public PrimeMeridiansAdapter {
 public:
  bool bind(std::string_view primeMeridianId);

 protected:
  std::string sql() const override;
};

}  // namespace SpacialReferencing::CrsAdapters
