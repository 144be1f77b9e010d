// The result storages of Maps and Params as the statement's select drives them: the type code and
// nullability each column answers, the value kinds each accepts, and what a NULL does to the row.

#include "MapDatabase/Repositories/Map.h"
#include "MapDatabase/Repositories/Parameter.h"
#include "MapTableMapping/DbMap2/Maps.h"
#include "MapTableMapping/DbMap2/Params.h"
#include "Orm/Storage/SelectVectorResultEx.h"

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>
#include <boost/variant/get.hpp>

#include <vector>

namespace MapTableMappingTest {
namespace {
using MapDomainModel::MapStructure::Map;
using MapDomainModel::MapStructure::Parameter;

struct Column {
  const char* name;
  int type;
  bool nullable;
};

template <class Handler, class Row>
struct Storage {
  typedef std::vector<boost::shared_ptr<Row>> Rows;
  typedef Mapper::Helper::SimpleOutputIteratorWithFactory<Rows, typename Handler::interface_type> Iterator;
  Rows rows;
  Handler handler{boost::make_shared<Iterator>(&rows, &boost::make_shared<Row>)};
  Mapper::SelectVectorResultEx<typename Handler::table_info> storage{&handler.info, handler.output.get()};
};

TEST(MapsParamsStorage, EveryColumnAnswersItsTypeAndNullability) {
  Storage<DbMap2::Maps::TableResultHandler, Map> maps;
  Storage<DbMap2::Params::TableResultHandler, Parameter> params;
  const std::vector<Column> mapColumns = {
      {"ID", 4, false},       {"Name", 2, false},     {"CTime", 14, false},      {"ATime", 14, false},
      {"BriefName", 2, true}, {"MapType", 9, false},  {"Current", 9, false},     {"CoordSysID", 4, false},
      {"Scale", 14, false},   {"CentreR1", 14, false}, {"CentreR2", 14, false}};
  const std::vector<Column> paramColumns = {
      {"ObjID", 4, false}, {"Name", 1, false}, {"Type", 9, false}, {"Size", 9, false}, {"Value", 3, true}};
  EXPECT_EQ(11, maps.storage.GetFieldCount());
  EXPECT_EQ(5, params.storage.GetFieldCount());
  for (const Column& column : mapColumns) {
    EXPECT_EQ(column.type, maps.storage.GetFieldType(column.name)) << column.name;
    EXPECT_EQ(column.nullable, maps.handler.info.FindSetter(column.name)->IsNullable()) << column.name;
  }
  for (const Column& column : paramColumns) {
    EXPECT_EQ(column.type, params.storage.GetFieldType(column.name)) << column.name;
    EXPECT_EQ(column.nullable, params.handler.info.FindSetter(column.name)->IsNullable()) << column.name;
  }
}

TEST(MapsParamsStorage, AValueOfAnotherKindThrowsAndANullDropsOnlyAColumnThatIsNotNullable) {
  Storage<DbMap2::Maps::TableResultHandler, Map> maps;
  maps.storage.BeginRow();
  for (const char* name : {"ID", "Name", "CTime", "MapType", "BriefName"}) {
    EXPECT_THROW(maps.storage.SetInt(name, 1), boost::bad_get) << name;
  }
  EXPECT_THROW(maps.storage.SetDouble("MapType", 1.0), boost::bad_get);
  EXPECT_THROW(maps.storage.SetText2("ID", "x", 1), boost::bad_get);
  maps.storage.SetText2("Name", "", 0);
  maps.storage.SetNull("BriefName");
  maps.storage.SetInt64("Current", 1);
  ASSERT_EQ(1u, maps.rows.size());
  ASSERT_TRUE(maps.rows[0]);
  EXPECT_EQ("", maps.rows[0]->GetName());
  EXPECT_FALSE(maps.rows[0]->GetBriefName());
  EXPECT_EQ(1, maps.rows[0]->GetCurrent());
  maps.storage.BeginRow();
  maps.storage.SetNull("Name");
  ASSERT_EQ(2u, maps.rows.size());
  EXPECT_FALSE(maps.rows[1]);

  Storage<DbMap2::Params::TableResultHandler, DbMap2::Params::object_type> params;
  params.storage.BeginRow();
  const unsigned char none[1] = {0};
  params.storage.SetBlob("Value", none, 0);
  params.storage.BeginRow();
  params.storage.SetNull("Value");
  ASSERT_EQ(2u, params.rows.size());
  ASSERT_TRUE(params.rows[0]->GetValue());
  EXPECT_TRUE(params.rows[0]->GetValue()->empty());
  EXPECT_FALSE(params.rows[1]->GetValue());
}

}  // namespace
}  // namespace MapTableMappingTest
