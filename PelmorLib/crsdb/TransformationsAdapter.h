/*
 * Declares one adapter per way of searching the transformations, all filling the same record type.
 * Each subclass overrides the query text and, where that text has placeholders, adds a bind whose
 * arguments follow their numbering. Call prepare once, then bind before each walk, then fetch
 * until it gives false; an adapter without bind is rewound with reset instead.
 */
#pragma once

#include "crsdb/CrsRecords.h"
#include "crsdb/RecordAdapter.h"

namespace SpacialReferencing::CrsAdapters {

// Reads the current row, so it may run only after a step that returned true.
void readRow(const Statement& row, TransformationRecord& record);

// All transformations, by TransformationID.
class TransformationsAdapter : public RecordAdapter<TransformationRecord> {
 protected:
  std::string sql() const override;
};

// Geoids: transformations from a horizontal system without vertical part to a vertical system
// alone.
class GeoidsAllAdapter : public TransformationsAdapter {
 protected:
  std::string sql() const override;
};

// Narrows the geoids to one vertical system; both parts of its key have to match.
class GeoidsByVerticalSystemAdapter : public TransformationsAdapter {
 public:
  bool bind(std::string_view verticalSystemId, std::string_view verticalSystemZn);

 protected:
  std::string sql() const override;
};

// The three searches by end point order their rows by Preferable, then RevisionDate, both
// descending.
class TransformationFromToAdapter : public TransformationsAdapter {
 public:
  bool bind(std::string_view sourceId, std::string_view sourceZn, std::string_view sourceVerticalId,
            std::string_view sourceVerticalZn, std::string_view targetId, std::string_view targetZn,
            std::string_view targetVerticalId, std::string_view targetVerticalZn);

 protected:
  std::string sql() const override;
};

// Finds what starts at a system, whatever the target. bind also rewinds the statement, so no reset
// is needed between two searches.
class TransformationFromAdapter : public TransformationsAdapter {
 public:
  bool bind(std::string_view systemId, std::string_view systemZn, std::string_view verticalId,
            std::string_view verticalZn);

 protected:
  std::string sql() const override;
};

class TransformationToAdapter : public TransformationsAdapter {
 public:
  bool bind(std::string_view systemId, std::string_view systemZn, std::string_view verticalId,
            std::string_view verticalZn);

 protected:
  std::string sql() const override;
};

// Looks up by the ID alone, so a single fetch after bind is the usual use.
class TransformationByIDAdapter : public TransformationsAdapter {
 public:
  bool bind(std::string_view transformationId);

 protected:
  std::string sql() const override;
};

}  // namespace SpacialReferencing::CrsAdapters
