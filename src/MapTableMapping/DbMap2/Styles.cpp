/*
 * Defines the Styles operations, selecting rows by ID; columns are registered in list order.
 */
#include "MapTableMapping/DbMap2/Styles.h"

namespace DbMap2 {
namespace Styles {

DBMAP2_TABLE_INFO(Styles, DBMAP2_STYLES_COLUMNS)
DBMAP2_UUID_KEY_INFO(Styles, ID)
DBMAP2_KEY_CONDITION()
DBMAP2_TABLE_OPERATIONS_AS(int)

}  // namespace Styles
}  // namespace DbMap2
