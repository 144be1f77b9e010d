#pragma once
// A long object list read a page at a time: the ids in list order once, then the names of the
// rows a list shows, each page one query with LIMIT and OFFSET. The order and the filter are the
// shape read's (`ReadShapes`) for the current map, so a list that pages shows what a whole read
// would, with equal sort keys kept in the rows' stored order.

#include <string>
#include <vector>

#include <boost/uuid/uuid.hpp>

#include "MapAccess/ShapesFilterCriteria.h"

namespace MapAccess {

struct ShapeNameRow {
  boost::uuids::uuid id{};
  std::wstring name;
};

// Whether the criteria's object type can be read by page (the shape types). The read itself also
// refuses a search across maps while maps other than the current one hold such objects: their
// lists are merged in memory and read whole.
bool CanReadShapeNamesByPage(const _MapAnticorruptionLayer_::ShapesFilterCriteria& criteria);

// The ids of every object the criteria let through, in list order. False when the current map
// could not be asked or the list cannot be paged.
bool ReadShapeIdsInListOrder(const _MapAnticorruptionLayer_::ShapesFilterCriteria& criteria,
                             std::vector<boost::uuids::uuid>& ids);

// At most `count` rows from list position `first` on (fewer at the end, none past it).
bool ReadShapeNamePage(const _MapAnticorruptionLayer_::ShapesFilterCriteria& criteria, int first, int count,
                       std::vector<ShapeNameRow>& rows);

}  // namespace MapAccess
