// The domain row objects: defaults, the values they interpret, and the typed parameter value.

#include "MapDatabase/Repositories/Coordinate.h"
#include "MapDatabase/Repositories/CoordinateSystem.h"
#include "MapDatabase/Repositories/GeneralRows.h"
#include "MapDatabase/Repositories/Layer.h"
#include "MapDatabase/Repositories/Map.h"
#include "MapDatabase/Repositories/MapDomainConstants.h"
#include "MapDatabase/Repositories/Parameter.h"
#include "MapDatabase/Repositories/Resource.h"
#include "MapDatabase/Repositories/Shape.h"
#include "MapDatabase/Stores/MapDatabaseSchema.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <type_traits>

namespace MapTableMappingTest {
namespace {
using namespace MapDomainModel::MapStructure;
typedef std::vector<unsigned char> Bytes;

TEST(RowObjects, NullableValuesAreSharedCopiesThatASetOrResetDoesNotChange) {
  Shape shape;
  EXPECT_TRUE(shape.GetID().is_nil());
  EXPECT_FALSE(shape.GetCodeName());
  EXPECT_TRUE(shape.Coordinates.empty() && shape.Components.empty() && shape.CodeAttributes.empty());
  shape.SetCodeName("A");
  auto before = shape.GetCodeName();
  shape.ClearCodeName();
  EXPECT_FALSE(shape.GetCodeName());
  EXPECT_EQ("A", *before);
  shape.SetOType(std::int64_t(1) << 40);
  EXPECT_EQ(std::int64_t(1) << 40, shape.GetOType());

  Resource resource;
  EXPECT_FALSE(resource.GetObjID());
  DbMap2::Maps::object_type map;
  EXPECT_EQ(0, map.GetCurrent());
  EXPECT_FALSE(map.GetBriefName());
}

// A source that notes which of its getters a copy calls, in order.
class NotedResource : public DbMap2::Resources::object_type {
 public:
  const boost::uuids::uuid& GetID() const override { return Note("ID", object_type::GetID()); }
  const std::string& GetPath() const override { return Note("Path", object_type::GetPath()); }
  std::int64_t GetOType() const override { return Note("OType", std::int64_t(object_type::GetOType())); }
  std::int64_t GetDataSource() const override {
    return Note("DataSource", std::int64_t(object_type::GetDataSource()));
  }
  boost::shared_ptr<boost::uuids::uuid> GetObjID() const override {
    return Note("ObjID", boost::shared_ptr<boost::uuids::uuid>(object_type::GetObjID()));
  }
  mutable std::vector<std::string> called;

 private:
  template <class V>
  V&& Note(const char* name, V&& value) const {
    called.push_back(name);
    return std::forward<V>(value);
  }
};

// Making a nullable column NULL is the row interface's own Clear<Column> operation: a class over a
// row object can replace it, and a call through the interface reaches that replacement.
struct WatchedMap : DbMap2::Maps::object_type {
  void ClearBriefName() override {
    ++cleared;
    object_type::ClearBriefName();
  }
  int cleared = 0;
};

TEST(RowObjects, ClearingANullableColumnIsARowInterfaceOperation) {
  WatchedMap map;
  map.SetBriefName("b");
  DbMap2::Maps::detail::interface_type& row = map;
  row.ClearBriefName();
  EXPECT_EQ(1, map.cleared);
  EXPECT_FALSE(map.GetBriefName());
  // A layer clears its style to the nil identifier, also when cleared through the interface.
  Layer layer;
  layer.SetStyleID(boost::uuids::uuid{{1}});
  static_cast<DbMap2::Layers::detail::interface_type&>(layer).ClearStyleID();
  ASSERT_TRUE(layer.GetStyleID());
  EXPECT_TRUE(layer.GetStyleID()->is_nil());
}

TEST(RowObjects, ACopyReadsIdentifiersAndTextsThenNumbersThenNullableColumns) {
  NotedResource source;
  source.SetObjID(boost::uuids::uuid{{7}});
  DbMap2::Resources::object_type copy(static_cast<const DbMap2::Resources::detail::interface_type&>(source));
  EXPECT_EQ((std::vector<std::string>{"ID", "Path", "OType", "DataSource", "ObjID"}), source.called);
  ASSERT_TRUE(copy.GetObjID());
  EXPECT_EQ(boost::uuids::uuid{{7}}, *copy.GetObjID());
}

TEST(RowObjects, MapOfTheDomainIsOfMapTypeOneAndCarriesItsBriefName) {
  Map unnamed;
  EXPECT_EQ(1, unnamed.GetMapType());
  EXPECT_FALSE(unnamed.GetBriefName());
  Map named("North", "");
  EXPECT_EQ(1, named.GetMapType());
  EXPECT_EQ("North", named.GetName());
  ASSERT_TRUE(named.GetBriefName());
  EXPECT_EQ("", *named.GetBriefName());
  EXPECT_TRUE(named.GetID().is_nil());
  EXPECT_EQ(0, named.GetCurrent());
  named.MarkCurrent();
  EXPECT_EQ(1, named.GetCurrent());
}

// The general rows are made empty and filled through their setters, never from another row.
static_assert(!std::is_constructible<GeneralMap, const GeneralDbMap2::Maps::detail::interface_type&>::value, "");
static_assert(!std::is_constructible<GeneralObject, const GeneralDbMap2::Objects::detail::interface_type&>::value,
              "");
static_assert(!std::is_constructible<GeneralCoordinateSystem,
                                     const GeneralDbMap2::CoordSystems::detail::interface_type&>::value,
              "");

TEST(RowObjects, AnInterfaceKeyFollowsItsRowAndAValueKeyKeepsItsCopy) {
  Parameter parameter;
  parameter.SetName("Operator");
  DbMap2::Params::detail::interface_based_primary_key follows(&parameter);
  boost::uuids::uuid owner{};
  owner.data[15] = 7;
  parameter.SetObjID(owner);
  parameter.SetName("Division");
  EXPECT_EQ(owner, follows.GetObjID());
  EXPECT_EQ("Division", follows.GetName());

  Map map;
  boost::uuids::uuid first{};
  first.data[0] = 1;
  map.SetID(first);
  DbMap2::Maps::detail::value_based_primary_key kept;
  kept.SetID(DbMap2::Maps::detail::interface_based_primary_key(&map).GetID());
  boost::uuids::uuid second{};
  second.data[0] = 2;
  map.SetID(second);
  EXPECT_EQ(first, kept.GetID());

  // The key description makes both kinds: one that reads its row, one that keeps what it is given.
  const DbMap2::Maps::detail::primary_key_info mapKey;
  const boost::shared_ptr<DbMap2::Maps::detail::iprimary_key> overMap = mapKey.create_interface_based_key(map);
  EXPECT_EQ(second, overMap->GetID());
  map.SetID(first);
  EXPECT_EQ(first, overMap->GetID());
  const auto byValue = mapKey.create_value_based_key();
  EXPECT_TRUE(byValue->GetID().is_nil());
  byValue->SetID(second);
  EXPECT_EQ(second, byValue->GetID());
  const auto paramsKey = DbMap2::Params::detail::primary_key_info().create_value_based_key();
  EXPECT_TRUE(paramsKey->GetObjID().is_nil());
  EXPECT_EQ("", paramsKey->GetName());
  EXPECT_EQ("Division", DbMap2::Params::detail::primary_key_info().create_interface_based_key(parameter)->GetName());

  const GeneralMap general;
  EXPECT_TRUE(general.GetID().is_nil() && general.GetCoordSysID().is_nil());
  EXPECT_EQ(0, general.GetMapType());
  EXPECT_FALSE(general.GetBriefName());
}

TEST(RowObjects, CoordinateKeepsAccuracyFiguresNumbers) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  Coordinate coordinate;
  coordinate.SetHDOP(nan);
  coordinate.SetVRMS(nan);
  coordinate.SetR1(nan);
  coordinate.SetTDOP(-1.5);
  EXPECT_EQ(0.0, coordinate.GetHDOP());
  EXPECT_EQ(0.0, coordinate.GetVRMS());
  EXPECT_TRUE(std::isnan(coordinate.GetR1()));
  EXPECT_EQ(-1.5, coordinate.GetTDOP());
  DbMap2::Coords::object_type plain;
  plain.SetVRMS(nan);
  EXPECT_TRUE(std::isnan(plain.GetVRMS()));
  coordinate.SetExData(std::string("a\0b", 3));
  EXPECT_EQ(3u, coordinate.GetExData()->size());
}

TEST(RowObjects, LayerDefaultsAndStyleBits) {
  Layer layer;
  EXPECT_EQ(1, layer.GetLayerType());
  EXPECT_TRUE(layer.IsVisible());
  EXPECT_FALSE(layer.GetStyleID());
  EXPECT_EQ("FNT_16", layer.Style.GetFont());
  EXPECT_EQ(";1", layer.Style.GetLine());
  EXPECT_EQ(-16776961, layer.Style.GetColor());
  EXPECT_EQ(255u, layer.GetStyleColor());
  layer.SetStyleFlag1(false);
  EXPECT_EQ(65533, layer.Style.GetFlags());
  layer.SetStyleFlag0(false);
  EXPECT_EQ(65532, layer.Style.GetFlags());
  // Stored zero-extended, unlike the default's signed number.
  layer.SetStyleColor(4278255360u);
  EXPECT_EQ(4278255360, layer.Style.GetColor());
  EXPECT_EQ(65280u, layer.GetStyleColor());
  layer.SetState(7);
  layer.SetVisible(false);
  EXPECT_EQ(0, layer.GetState());
  layer.SetState(6);
  layer.SetVisible(true);
  EXPECT_EQ(7, layer.GetState());

  layer.ClearStyleID();
  ASSERT_TRUE(layer.GetStyleID());
  EXPECT_TRUE(layer.GetStyleID()->is_nil());
  DbMap2::Layers::object_type plain;
  plain.SetStyleID(boost::uuids::uuid{{1}});
  plain.ClearStyleID();
  EXPECT_FALSE(plain.GetStyleID());
  // Clear is Reset by its other name, the layer's own included.
  layer.SetStyleID(boost::uuids::uuid{{2}});
  layer.ClearStyleID();
  ASSERT_TRUE(layer.GetStyleID());
  EXPECT_TRUE(layer.GetStyleID()->is_nil());
  EXPECT_TRUE(layer.Style.GetID().is_nil());
  plain.SetStyleID(boost::uuids::uuid{{1}});
  plain.ClearStyleID();
  EXPECT_FALSE(plain.GetStyleID());

  std::string pattern = "keep";
  int width = 9;
  for (const auto& c : std::vector<std::tuple<std::string, std::string, int>>{
           {"dash;3", "dash", 3}, {";1", "", 1}, {"a;12;5", "a", 12}, {"none", "keep", 9}}) {
    layer.Style.SetLine(std::get<0>(c));
    layer.GetLineStyle(pattern, width);
    EXPECT_EQ(std::get<1>(c), pattern) << std::get<0>(c);
    EXPECT_EQ(std::get<2>(c), width) << std::get<0>(c);
    pattern = "keep";
    width = 9;
  }
  layer.SetLineStyle("dash", 3);
  EXPECT_EQ("dash;3", layer.Style.GetLine());
}

TEST(RowObjects, DefaultCoordinateSystemAndConstants) {
  const CoordinateSystem system = CoordinateSystem::CreateDefaultWgs84();
  const unsigned char id[16] = {0x9C, 0x61, 0xCD, 0x09, 0x7B, 0x40, 0x0E, 0x4E,
                                0xB0, 0x2E, 0x19, 0x5F, 0xC3, 0x3C, 0x80, 0x3D};
  EXPECT_TRUE(std::equal(id, id + 16, system.GetID().begin()));
  // The SQL store's default system is the same row: maps of either side refer to one identifier.
  EXPECT_EQ(MapsDb::Wgs84GeodeticId().ToUuid(), system.GetID());
  EXPECT_EQ("WSG84", system.GetName());
  EXPECT_EQ("CSG_WGS_84", system.GetSys());
  EXPECT_EQ(1, system.GetCoordSysType());
  EXPECT_EQ(0.0, system.GetCTime());
  EXPECT_EQ(551u, MapDomainModel::kIdentityTransformScript.size());
  EXPECT_EQ(0u, system.GetTransform().find("<TRANSFORM_LIST SOURCE_COORDINATE_SYSTEM_NAME = "));
  EXPECT_NE(std::string::npos, system.GetTransform().rfind("<MDL_IDENTICAL /></TRANSFORM></TRANSFORM_LIST>"));
  CoordinateSystem other;
  other.SetDefinition("a", "b", "c", "d", "e", -1);
  EXPECT_EQ(-1, other.GetCoordSysType());
  EXPECT_EQ("d", other.GetVZone());
}

TEST(RowObjects, ParameterValueIsTypedAndSizeFollowsIt) {
  Parameter p;
  EXPECT_EQ(0, p.GetType());
  EXPECT_EQ(0, p.GetSize());
  EXPECT_THROW(p.GetValue(), std::logic_error);
  EXPECT_THROW(p.GetStringValue(), std::logic_error);

  p.SetStringValue("120517");
  EXPECT_EQ(2, p.GetType());
  EXPECT_EQ(6, p.GetSize());
  EXPECT_EQ("120517", *p.GetStringValue());
  p.SetIntValue(7);
  EXPECT_EQ(Bytes({0, 0, 0, 7}), *p.GetValue());
  EXPECT_THROW(p.GetStringValue(), std::logic_error);
  p.SetIntValue(16909060);
  EXPECT_EQ(Bytes({1, 2, 3, 4}), *p.GetValue());
  p.SetIntValue(-1);
  EXPECT_EQ(Bytes({255, 255, 255, 255}), *p.GetValue());
  p.ClearValue();
  EXPECT_FALSE(p.GetValue());
  EXPECT_EQ(4, p.GetSize());

  p.SetStringValue("");
  EXPECT_EQ(0, p.GetSize());
  ASSERT_TRUE(p.GetStringValue());
  EXPECT_EQ("", *p.GetStringValue());
  p.SetType(2 + (std::int64_t(1) << 32));
  EXPECT_EQ(2, p.GetType());

  // A stored size is never an allocation: a huge or negative one is only remembered while the
  // value is NULL, and the value read afterwards brings its own length.
  Parameter read;
  read.SetType(2);
  read.SetSize(std::int64_t(1) << 40);
  read.SetValue(Bytes{'a', 'b'});
  EXPECT_EQ(2, read.GetSize());
  EXPECT_EQ("ab", *read.GetStringValue());
  // A NULL value read with its declared size writes that size back.
  Parameter nullRead;
  nullRead.SetType(1);
  nullRead.SetSize(4);
  nullRead.ClearValue();
  EXPECT_FALSE(nullRead.GetValue());
  EXPECT_EQ(4, nullRead.GetSize());
  // A size set on a value makes it that many zero bytes, the low 32 bits of the size counted.
  Parameter sized;
  sized.SetStringValue("abcdef");
  sized.SetSize((std::int64_t(1) << 32) + 3);
  EXPECT_EQ(3, sized.GetSize());
  EXPECT_EQ(Bytes({0, 0, 0}), *sized.GetValue());
  EXPECT_EQ(std::string(3, '\0'), *sized.GetStringValue());
  sized.SetIntValue(7);
  EXPECT_EQ(Bytes({0, 0, 0, 7}), *sized.GetValue());
  Parameter negative;
  negative.SetSize(-5);
  EXPECT_EQ(4294967291, negative.GetSize());
}

TEST(RowObjects, MisusedAccessorKindThrowsBadGet) {
  // A text column described over a numeric getter: binding it asks for the text kind.
  uorm::interface_mapper::FieldGetter<DbMap2::Styles::detail::interface_type> wrong(
      "Name", uorm::FieldType::String, 32, false,
      uorm::interface_mapper::GetterAccessor<DbMap2::Styles::detail::interface_type>(
          &DbMap2::Styles::detail::interface_type::GetColor));
  EXPECT_THROW(uorm::interface_mapper::AccessorAs<
                   uorm::interface_mapper::AccessorKinds<DbMap2::Styles::detail::interface_type>::TextGetter>(
                   wrong.GetAccessor()),
               boost::bad_get);
}

}  // namespace
}  // namespace MapTableMappingTest
