#include "MapTableMapping/DbMap2/Coords.h"

namespace DbMap2 {
namespace Coords {

detail::table_info::table_info() : FieldSet("Coords") {
  DBMAP2_COORDS_COLUMNS(DBMAP2_ADD_COLUMN, DBMAP2_ADD_NULLABLE)
  // The file allows a NULL name and older writers left some: such a record reads with an empty
  // name instead of being dropped, while the name is still written as a text.
  GetSetters().erase("Name");
  AddSetter(uorm::interface_mapper::FieldSetter<interface_type>(
      "Name", uorm::FieldType::String, 32, true,
      uorm::interface_mapper::SetterAccessor<interface_type>(&interface_type::SetName)));
}
DBMAP2_UUID_KEY_INFO(Coords, ID)
DBMAP2_KEY_CONDITION()
DBMAP2_TABLE_OPERATIONS_AS(int)

}  // namespace Coords
}  // namespace DbMap2
