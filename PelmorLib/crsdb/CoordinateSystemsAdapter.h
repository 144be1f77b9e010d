/*
 * Declares the adapter for all coordinate systems and one narrowed to a single ID and ZN pair,
 * which replaces the query and adds the keys to bind.
 */
#pragma once

#include "crsdb/CrsRecords.h"
#include "crsdb/RecordAdapter.h"

namespace SpacialReferencing::CrsAdapters {

void readRow(const Statement& row, CoordinateSystemRecord& record);

class CoordinateSystemsAdapter : public RecordAdapter<CoordinateSystemRecord> {
 protected:
  std::string sql() const override;
};

class CoordinateSystemByIDAdapter : public CoordinateSystemsAdapter {
 public:
  bool bind(std::string_view systemId, std::string_view systemZn);

 protected:
  std::string sql() const override;
};

}  // namespace SpacialReferencing::CrsAdapters
