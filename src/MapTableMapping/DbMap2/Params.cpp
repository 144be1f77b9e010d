#include "MapTableMapping/DbMap2/Params.h"

namespace DbMap2 {
namespace Params {

DBMAP2_TABLE_INFO(Params, DBMAP2_PARAMS_COLUMNS)

detail::primary_key_info::primary_key_info() : FieldSet("Params::primary_key") {
  AddKeyColumn("ObjID", uorm::FieldType::Uuid, 0, &iprimary_key::GetObjID);
  AddKeyColumn("Name", uorm::FieldType::String, 32, &iprimary_key::GetName);
}
Queryable::IPredicate* table::key_condition(const table& handler, const detail::iprimary_key& key) {
  std::unique_ptr<Queryable::IPredicate> condition(ObjID(handler)->Equal(key.GetObjID()));
  Queryable::AddPredicate(condition, Name(handler)->Equal(key.GetName()));
  return condition.release();
}

Queryable::IPredicate* MakeKeyCondition(const table& handler, const detail::iprimary_key& key) {
  return table::key_condition(handler, key);
}

DBMAP2_TABLE_OPERATIONS()

}  // namespace Params
}  // namespace DbMap2
