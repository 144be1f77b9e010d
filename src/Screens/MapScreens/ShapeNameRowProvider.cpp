/*
 * Turns pages of shape names read from the map into table rows of one text cell each. The row
 * count comes from the id list, the names from a query with the stored criteria, so both must
 * describe the same objects in the same order.
 */
#include "Screens/MapScreens/ShapeNameRowProvider.h"

#include <utility>

#include "Controls/Tables/ModelItems.h"
#include "MapAccess/IdentifierForms.h"
#include "MapAccess/ShapeNamePages.h"

namespace MapScreenStuff {

ShapeNameRowProvider::ShapeNameRowProvider(const _MapAnticorruptionLayer_::ShapesFilterCriteria& criteria,
                                           std::vector<boost::uuids::uuid> ids)
    : criteria_(criteria), ids_(std::move(ids)) {}

// Appends to `rows` without clearing it; a failed read returns false and leaves it as it was.
bool ShapeNameRowProvider::ReadRows(int first, int count, std::vector<Row>& rows) {
  std::vector<MapAccess::ShapeNameRow> page;
  if (!MapAccess::ReadShapeNamePage(criteria_, first, count, page)) return false;
  for (const MapAccess::ShapeNameRow& row : page) rows.push_back(MakeShapeNameRow(row.id, row.name));
  return true;
}

IGUIRowProvider::Row MakeShapeNameRow(const boost::uuids::uuid& id, const std::wstring& name) {
  auto item = std::make_unique<CKP4ModelItemText>(eC_String(name));
  item->SetData(SmartPtr::SharedPtr<CKP4ModelItemData>(
      new CKP4ModelItemDataValue<GUID>(_MapAnticorruptionLayer_::ToGuid(id))));
  IGUIRowProvider::Row row;
  row.push_back(std::move(item));
  return row;
}

}  // namespace MapScreenStuff
