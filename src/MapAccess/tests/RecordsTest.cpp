// Field states through copies, identifier generation and the coordinate-system type texts.

#include <gtest/gtest.h>

#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

#include <boost/functional/hash.hpp>

#include "MapAccess/CoordSysObject.h"
#include "MapAccess/ShapeObject.h"
#include "MapAccess/SpectrumObjects.h"

namespace {

using namespace _MapAnticorruptionLayer_;

template <class T, class = void>
struct HasSetDefault : std::false_type {};
template <class T>
struct HasSetDefault<T, std::void_t<decltype(std::declval<T&>().SetDefault(0))>> : std::true_type {};
template <class T, class = void>
struct HasReset : std::false_type {};
template <class T>
struct HasReset<T, std::void_t<decltype(std::declval<T&>().Reset())>> : std::true_type {};
template <class T, class = void>
struct HasEdit : std::false_type {};
template <class T>
struct HasEdit<T, std::void_t<decltype(std::declval<T&>().Edit())>> : std::true_type {};

TEST(RecordsTest, FreshRecordsAssignOnlyTheirTypes) {
  const ShapeObject shape;
  EXPECT_EQ(Empty, shape.ID.GetState());
  EXPECT_TRUE(shape.ID.Value.is_nil());
  EXPECT_EQ(Empty, shape.Name.GetState());
  EXPECT_EQ(Empty, shape.OType.GetState());
  // A new shape carries its coordinate list, empty, as set; members and attributes are not set.
  EXPECT_EQ(Assigned, shape.Coords.GetState());
  EXPECT_TRUE(shape.Coords.Value.empty());
  EXPECT_EQ(Empty, shape.Components.GetState());
  EXPECT_EQ(Empty, shape.InfoNames.GetState());
  EXPECT_EQ(L'1', shape.Sign.Value);
  EXPECT_EQ(Empty, shape.Sign.GetState());

  const CoordObject coord;
  EXPECT_EQ(Assigned, coord.OType.GetState());
  EXPECT_EQ(_DB_Specs_::e_Coordinate, coord.OType.Value);
  EXPECT_EQ(Empty, coord.C.GetState());
  const CoordSysObject system;
  EXPECT_EQ(Assigned, system.OType.GetState());
  EXPECT_EQ(_DB_Specs_::e_CoordSys, system.OType.Value);
  EXPECT_EQ(Empty, system.Sys.GetState());
  // The spectrum lists are written whatever their state; a new one says so.
  EXPECT_EQ(Assigned, SpectrumMeas().Channels.GetState());
  EXPECT_TRUE(SpectrumMeas().Channels.Value.empty());
  EXPECT_EQ(Assigned, SpectrumTestObject().Measurements.GetState());
  EXPECT_EQ(Empty, SpectrumTestObject().RCVName.GetState());
}

TEST(RecordsTest, CopiesKeepEveryStateAndFlag) {
  ShapeObject read;
  read.Name.Load(L"P1");
  read.Name.Flag = true;
  read.Layer.Set(boost::uuids::uuid{{1}});
  CoordObject coord;
  coord.R1.Load(5.0);
  read.Coords.Value.push_back(coord);

  const ShapeObject copy = read;
  EXPECT_EQ(Loaded, copy.Name.GetState());
  EXPECT_TRUE(copy.Name.Flag);
  EXPECT_EQ(Assigned, copy.Layer.GetState());
  ASSERT_EQ(1u, copy.Coords.Value.size());
  EXPECT_EQ(Assigned, copy.Coords.GetState());
  EXPECT_EQ(Loaded, copy.Coords.Value[0].R1.GetState());
}

TEST(RecordsTest, FreshMembersAndCoordinatesCarryNoValues) {
  const PolyShapeComponentObject member;
  EXPECT_EQ(0, member.ObjNum.Value);
  EXPECT_EQ(Empty, member.ObjNum.GetState());
  const CoordObject coord;
  for (const DBRecordState state : {coord.R1.GetState(), coord.HRMS.GetState(), coord.AntHeight.GetState(),
                                    coord.CoordSysID.GetState(), coord.GeomObjID.GetState(), coord.AntID.GetState()})
    EXPECT_EQ(Empty, state);
  EXPECT_TRUE(coord.AntID.Value.empty());
  EXPECT_TRUE(coord.CoordSysID.Value.is_nil());
  const ShapeObject shape;
  EXPECT_FALSE(shape.HasMedia.Value || shape.HasPictures.Value || shape.HasRaw.Value);
  EXPECT_EQ(0.0, shape.Length.Value);
  EXPECT_EQ(0, shape.CodeID.Value);
}

// Assigning a record replaces the target's states too: a field unset in the source is unset after.
TEST(RecordsTest, AssignmentCarriesUnsetFieldsOver) {
  CoordObject target;
  target.R1.Set(1.0);
  target.AntID.Set(L"ANT");
  target.C.Set(std::vector<double>(CoordObject::kAccuracyTerms, 0.0));
  CoordObject source;
  source.R2.Load(2.0);
  target = source;
  EXPECT_EQ(Empty, target.R1.GetState());
  EXPECT_EQ(Empty, target.AntID.GetState());
  EXPECT_TRUE(target.AntID.Value.empty());
  EXPECT_EQ(Empty, target.C.GetState());
  EXPECT_TRUE(target.C.Value.empty());
  EXPECT_EQ(Loaded, target.R2.GetState());
  EXPECT_EQ(Assigned, target.OType.GetState());
}

TEST(RecordsTest, AssignmentSetsAndLoadingLoads) {
  DBRecord<int> field;
  field.Set(4);
  EXPECT_EQ(Assigned, field.GetState());
  field.Load(5);
  EXPECT_EQ(Loaded, field.GetState());
  EXPECT_FALSE(field.IsAssigned());

  // Nothing takes a field back to Empty: no default setter, no reset of an identifier.
  EXPECT_FALSE(HasSetDefault<DBRecord<int>>::value);
  EXPECT_FALSE(HasReset<ObjectID>::value);
}

// The program gives a field a value through Set alone: neither a plain assignment of a value nor
// an in-place editor, so a list is changed in a copy and handed back whole.
TEST(RecordsTest, AValueIsGivenOnlyThroughSet) {
  EXPECT_FALSE((std::is_assignable<DBRecord<int>&, int>::value));
  EXPECT_FALSE((std::is_assignable<ObjectID&, boost::uuids::uuid>::value));
  EXPECT_FALSE((std::is_assignable<DBRecord<std::vector<CoordObject>>&, std::vector<CoordObject>>::value));
  EXPECT_FALSE(HasEdit<DBRecord<std::vector<CoordObject>>>::value);
  ShapeObject shape;
  shape.Coords.Load({CoordObject()});
  auto coords = shape.Coords.GetValue();
  coords[0].R1.Set(1.5);
  shape.Coords.Set(coords);
  EXPECT_EQ(Assigned, shape.Coords.GetState());
  EXPECT_EQ(Assigned, shape.Coords.GetValue()[0].R1.GetState());
}

TEST(RecordsTest, GenerateIfUnsetKeepsReadOrAssignedIdentifiers) {
  ObjectID read;
  const boost::uuids::uuid stored{{0x10, 0x20}};
  read.Load(stored);
  read.GenerateIfUnset();
  EXPECT_EQ(stored, read.Value);
  EXPECT_EQ(Loaded, read.GetState());

  ObjectID fresh;
  fresh.GenerateIfUnset();
  EXPECT_EQ(Assigned, fresh.GetState());
  EXPECT_FALSE(fresh.Value.is_nil());
}

TEST(RecordsTest, NewIdentifiersAreDistinctVersionFourUuids) {
  ObjectID a;
  ObjectID b;
  a.GenerateNew();
  b.GenerateNew();
  EXPECT_NE(a.Value, b.Value);
  for (const ObjectID* id : {&a, &b}) {
    EXPECT_EQ(0x40, id->Value.data[6] & 0xF0);
    EXPECT_EQ(0x80, id->Value.data[8] & 0xC0);
  }
  // As many as a large map's points and coordinates: with fewer than 2^32 possible identifiers
  // some ten of these would repeat.
  std::unordered_set<boost::uuids::uuid, boost::hash<boost::uuids::uuid>> made;
  for (int i = 0; i < 300000; ++i) {
    ObjectID id;
    id.GenerateNew();
    ASSERT_TRUE(made.insert(id.Value).second) << "identifier " << i << " repeats an earlier one";
  }
}

TEST(RecordsTest, CoordSysTypeTexts) {
  const struct {
    int value;
    const wchar_t* name;
  } names[] = {{0, L"UNKNOWN"}, {1, L"GEODETIC"}, {2, L"ECEF"}, {3, L"GRID"}, {4, L"LOCAL"}, {5, L"UNKNOWN"},
               {-1, L"UNKNOWN"}};
  for (const auto& entry : names) EXPECT_EQ(entry.name, CoordSysTypeName(entry.value)) << entry.value;

  const struct {
    const wchar_t* text;
    int value;
  } texts[] = {{L"GEODETIC", 1}, {L"ECEF", 2}, {L"GRID", 3}, {L"LOCAL", 4}, {L"geodetic", 0}, {L"UNKNOWN", 0},
               {L"GRID ", 0}};
  for (const auto& entry : texts) EXPECT_EQ(entry.value, ParseCoordSysType(entry.text)) << entry.text;
}

}  // namespace
