/*
 * Registers the table's columns with their accessors, and its key, under the names that the schema
 * and the query functions also use; renaming a column means changing all three.
 */
#include "Orm/CodeAttr/CodeAttrTable.h"

namespace CodeAttrDB {
namespace CodeAttr {
namespace detail {

table_info::table_info() : FieldSet("CodeAttr") {
  namespace F = uorm::FieldType;
  AddColumn("UUID", F::Uuid, 0, false, &interface_type::GetUUID, &interface_type::SetUUID);
  AddColumn("Code_Name", F::String, 4096, false, &interface_type::GetCode_Name,
            &interface_type::SetCode_Name);
  AddColumn("Attribute_Name", F::String, 4096, false, &interface_type::GetAttribute_Name,
            &interface_type::SetAttribute_Name);
  AddColumn("Attribute_Value", F::String, 4096, false, &interface_type::GetAttribute_Value,
            &interface_type::SetAttribute_Value);
}

// The key column gets only a getter, because iprimary_key has no setter.
primary_key_info::primary_key_info() : FieldSet("CodeAttr::primary_key") {
  AddKeyColumn("UUID", uorm::FieldType::Uuid, 0, &iprimary_key::GetUUID);
}

}  // namespace detail
}  // namespace CodeAttr
}  // namespace CodeAttrDB
