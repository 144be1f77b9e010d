#pragma once
// The points list's rows as the list scrolls: the ids in list order are read once (the memory
// storage wants them all), the names a page at a time when the panel shows their rows. Each row is
// the object's name with its id as the row's payload.

#include <vector>

#include <boost/uuid/uuid.hpp>

#include "GuiKit/Values/IGUIRowProvider.h"
#include "MapAccess/ShapesFilterCriteria.h"

namespace MapScreenStuff {

class ShapeNameRowProvider : public IGUIRowProvider {
 public:
  ShapeNameRowProvider(const _MapAnticorruptionLayer_::ShapesFilterCriteria& criteria,
                       std::vector<boost::uuids::uuid> ids);

  int GetRowCount() const override { return static_cast<int>(ids_.size()); }
  bool ReadRows(int first, int count, std::vector<Row>& rows) override;

 private:
  const _MapAnticorruptionLayer_::ShapesFilterCriteria criteria_;
  const std::vector<boost::uuids::uuid> ids_;
};

// The row of one object: its name, its id as the payload.
IGUIRowProvider::Row MakeShapeNameRow(const boost::uuids::uuid& id, const std::wstring& name);

}  // namespace MapScreenStuff
