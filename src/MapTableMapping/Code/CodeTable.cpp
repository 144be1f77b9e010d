/*
 * Builds the description of the table Code from the header's column list and defines its key, key
 * condition and row operations.
 */
#include "MapTableMapping/Code/CodeTable.h"

namespace CodeDB {
namespace Code {

detail::table_info::table_info() : FieldSet("Code") { DefineColumns(); }
void detail::table_info::DefineColumns() {
  SetName("Code");
  CODEDB_CODE_COLUMNS(DBMAP2_ADD_COLUMN, DBMAP2_ADD_NULLABLE)
}
DBMAP2_UUID_KEY_INFO(Code, UUID)
DBMAP2_KEY_CONDITION()
DBMAP2_TABLE_OPERATIONS_AS(int)
DBMAP2_FREE_KEY_MAKERS_DEF()

}  // namespace Code
}  // namespace CodeDB
