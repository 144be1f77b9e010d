#include "MapTableMapping/Code/CodeTable.h"

namespace CodeDB {
namespace Code {

DBMAP2_TABLE_INFO(Code, CODEDB_CODE_COLUMNS)
DBMAP2_UUID_KEY_INFO(Code, UUID)
DBMAP2_KEY_CONDITION()
DBMAP2_TABLE_OPERATIONS_AS(int)

}  // namespace Code
}  // namespace CodeDB
