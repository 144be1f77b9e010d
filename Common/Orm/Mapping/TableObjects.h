#pragma once
// Building blocks of a table declaration: the table object (alias and description) and the
// result handler (the table object followed by the output iterator of the rows).
//
// A table mapping declares, in its own namespace: detail::interface_type (the row interface),
// object_type (the row class), detail::table_info (a FieldSet filled by its constructor),
// detail::iprimary_key / interface_based_primary_key / value_based_primary_key,
// detail::primary_key_info (named after the table followed by "::primary_key"), then
//   struct table : uorm::interface_mapper::BasicTable<detail::table_info, detail::primary_key_info,
//                                                    detail::iprimary_key,
//                                                    detail::interface_based_primary_key> {};
//   struct TableResultHandler : uorm::interface_mapper::BasicTableResultHandler<table> { ... };
// and one column-reference function per column.

#include "Orm/Core/IOutputIterator.h"
#include "Orm/Mapping/IUniqueKey.h"

#include <boost/shared_ptr.hpp>

#include <string>

namespace uorm {
namespace interface_mapper {

template <class TableInfo, class KeyInfo, class IKey, class InterfaceKey>
struct BasicTable {
  typedef TableInfo table_info;
  typedef KeyInfo primary_key_info;
  typedef IKey iprimary_key;
  typedef InterfaceKey interface_based_primary_key;
  typedef typename TableInfo::interface_type interface_type;

  std::string alias;
  TableInfo info;
};

template <class Table>
struct BasicTableResultHandler : Table {
  typedef Table table_type;
  typedef Mapper::IOutputIterator<typename Table::interface_type> output_iterator;

  explicit BasicTableResultHandler(boost::shared_ptr<output_iterator> output) : output(output) {}

  boost::shared_ptr<output_iterator> output;
};

}  // namespace interface_mapper
}  // namespace uorm
