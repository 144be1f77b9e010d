// Query conditions, object lists, the shape list filter and deletion by type.
#include <fstream>

#include "MapDatabase/Stores/MapDatabaseSchema.h"
#include "MapDatabase/Stores/ShapeListFilter.h"
#include "StoreFixture.h"
#include "Utils/Text/TextConversion.h"

namespace MapsDbTest {
namespace {

using namespace MapsDb;
namespace fs = std::filesystem;

// Pins the SQL text and parameter numbers that the filters build, with no database, then runs
// counts, lookups, lists and deletions on an open map. The ObjectLists helpers add layers, shapes
// and photos to a map that already holds the shapes A and B, so expected counts include those two.
// A shape names its layer and a photo names its owner, which is how a layer filter reaches a
// photo. Deletion is checked on disk as well as in the tables, so each photo is a real file.
TEST(Conditions, CodeFilterTextsAndNumbering) {
  struct Case {
    int first;
    int idKind, nameKind, categoryKind;
    const char* text;
    int last;
  };
  // A condition that is left out uses up no number: in the third case the refused id kind leaves
  // ?1 to the category. With no condition at all the text is empty and the last index is -1.
  const Case cases[] = {
      {3, Comparison::Equal, Comparison::Like, 0, "( ( o.CodeID = ?3 ) AND ( o.CodeName LIKE ?4 ) )", 4},
      {5, 0, 0, Comparison::Like, "( ( o.CodeCategory LIKE ?5 ) )", 5},
      {1, 5, 0, Comparison::NotEqual, "( ( o.CodeCategory != ?1 ) )", 1},  // kind 5 is left out
      {2, 0, 0, 0, "", -1},
  };
  for (const Case& c : cases) {
    ShapeCodeFilter filter;
    // Each case carries an empty attribute condition. It adds nothing to the text and the result
    // stays Ok, although such a condition built alone answers NotSupported, as the end of this
    // test shows.
    filter.attributes.emplace_back();
    ASSERT_EQ(Result::Ok, filter.SetFirstParamIndex(c.first));
    // A kind of 0 means that the setter is not called at all, so the condition stays unset instead
    // of being set to kind 0.
    if (c.idKind != 0) filter.SetCodeId(c.idKind, 7);
    if (c.nameKind != 0) filter.SetCodeName(c.nameKind, L"Tree%");
    if (c.categoryKind != 0) filter.SetCodeCategory(c.categoryKind, L"Veg");
    std::string text;
    EXPECT_EQ(Result::Ok, filter.BuildText(text));
    EXPECT_EQ(c.text, text);
    EXPECT_EQ(c.last, filter.LastParamIndex());
    // Building must not move the numbering on: a second build of the first case has to start at ?3
    // again, not at ?5.
    std::string again;
    EXPECT_EQ(Result::Ok, filter.BuildText(again));
    EXPECT_EQ(text, again);
  }
  // Numbering has to come before building. SQLite counts parameters from 1, so a first index of 0
  // is refused.
  ShapeCodeFilter unnumbered;
  std::string text;
  EXPECT_EQ(Result::NotBuilt, unnumbered.BuildText(text));
  EXPECT_EQ(Result::BadArgument, unnumbered.SetFirstParamIndex(0));
  // This condition has a comparison but neither column nor number, and it answers BadValue where
  // the unnumbered code filter answered NotBuilt.
  TextCondition loose;
  loose.SetComparison(Comparison::Equal);
  EXPECT_EQ(Result::BadValue, loose.BuildText(text));
  // The last index is the first once the parameter is numbered, also when the kind is refused.
  TextCondition odd;
  odd.SetColumn("o.CodeName");
  odd.SetComparison(5);
  ASSERT_EQ(Result::Ok, odd.SetFirstParamIndex(4));
  EXPECT_EQ(Result::BadValue, odd.BuildText(text));
  EXPECT_EQ(4, odd.LastParamIndex());
  AttributeCondition attribute;
  EXPECT_EQ(Result::NotSupported, attribute.BuildText(text));
}

TEST(Conditions, ShapeListFilterText) {
  ShapeListFilter filter;
  filter.typeCode = 1;
  // The mask holds one bit per layer number: 9 is 1 + 8, so bits 0 and 3 select layers 0 and 3.
  // Type and layers are written into the text as numbers, which leaves no parameter and a last
  // index of -1.
  filter.layerMask = 9;
  std::string text;
  ASSERT_EQ(Result::Ok, filter.BuildText(text));
  EXPECT_EQ("((o.OType=1)AND(l.LayerNum=0 OR l.LayerNum=3))", text);
  EXPECT_EQ(-1, filter.LastParamIndex());

  ShapeListFilter coded;
  coded.typeCode = 5;
  // With all layers selected the layer condition drops out, and the join to the layers with it.
  // The code conditions are alternatives joined by OR, and their numbering starts at ?2 and runs
  // on from one to the next.
  coded.layerMask = kAllLayersMask;
  coded.conditions.resize(2);
  coded.conditions[0].SetCodeName(Comparison::Equal, L"A");
  coded.conditions[1].SetCodeId(Comparison::Equal, 4);
  ASSERT_EQ(Result::Ok, coded.BuildText(text));
  EXPECT_EQ("((o.OType=5)AND(( ( o.CodeName = ?2 ) )OR( ( o.CodeID = ?3 ) )))", text);
  EXPECT_FALSE(coded.JoinsLayers());
  // A filter whose type code was not set is refused instead of listing shapes of all types.
  ShapeListFilter untyped;
  EXPECT_EQ(Result::BadArgument, untyped.BuildText(text));
  // The type condition has room for a five-digit code.
  ShapeListFilter wide;
  wide.layerMask = kAllLayersMask;
  wide.typeCode = 100000;
  EXPECT_EQ(Result::SqliteFailed, wide.BuildText(text));
  // With its sign -9999 takes five characters, so it fits where the six of 100000 did not.
  wide.typeCode = -9999;
  ASSERT_EQ(Result::Ok, wide.BuildText(text));
  EXPECT_EQ("((o.OType=-9999))", text);
}

class ObjectLists : public OpenMap {
 protected:
  // The ID comes from the record after the add, since the store fills it in. The helpers use
  // EXPECT because ASSERT works only in functions that return void; after a failed add the test
  // therefore goes on.
  Guid AddLayer(int number) {
    MapsDbLayerRecord layer;
    layer.coordSysId = Wgs84GeodeticId();
    layer.layerNum = number;
    EXPECT_EQ(Result::Ok, map.AddLayer(layer, true));
    return layer.ID();
  }
  Guid Shape(const std::wstring& name, int type, const Guid& layer, int code = -1) {
    MapsDbShapeRecord s;
    s.SetType(type);
    s.SetName(name);
    s.layer = layer;
    s.codeId = code;
    EXPECT_EQ(Result::Ok, map.AddShape(s, true));
    return s.ID();
  }
  // The picture lands in the map's own folder, which must exist already because a stream creates
  // no folders. The temporary stream closes at the end of its statement, so the file is complete
  // before its row is added.
  MapsDbResourceRecord Photo(const Guid& owner, const std::string& file) {
    const fs::path path = temp.Path() / "Field" / "Pictures" / file;
    std::ofstream(path) << "jpeg";
    MapsDbResourceRecord r;
    r.SetType(ObjectType::Picture);
    r.SetStorePlace(StorePlace::FileSystem);
    r.objId = owner;
    r.path = Util::Utf8ToWide(path.string());
    EXPECT_EQ(Result::Ok, map.InsertResource(r, true));
    return r;
  }
  // Keeps the order of the list, so comparing the names checks the sorting too.
  static std::vector<std::wstring> Names(const std::vector<MapsDbRecord>& list) {
    std::vector<std::wstring> names;
    for (const auto& r : list) names.push_back(r.Name());
    return names;
  }
};

TEST_F(ObjectLists, CountFindAndList) {
  const MapsDbResourceRecord photo = Photo(shapeA, "a.jpg");
  int count = -1;
  EXPECT_EQ(Result::Ok, map.CountObjects(1, count));
  EXPECT_EQ(2, count);
  EXPECT_EQ(Result::Ok, map.CountObjects(7, count));
  EXPECT_EQ(1, count);
  // Zero is refused for a count, whereas FindObject below takes it as a search without a given
  // type.
  EXPECT_EQ(Result::BadArgument, map.CountObjects(0, count));
  EXPECT_EQ(Result::BadArgument, map.CountObjects(22, count));
  EXPECT_EQ(Result::Ok, map.CountObjectsNamed(L"B", 1, count));
  EXPECT_EQ(1, count);

  MapsDbRecord found;
  ASSERT_EQ(Result::Ok, map.FindObject(photo.ID(), 0, found));
  EXPECT_EQ(ObjectType::Picture, found.Type());
  EXPECT_EQ(Result::NotFound, map.FindObject(Guid::New(), 0, found));
  // A nil ID and a type code of 22 are bad values, but a type of -9 passes that check and ends as
  // NotFound.
  EXPECT_EQ(Result::BadValue, map.FindObject(Guid{}, 0, found));
  EXPECT_EQ(Result::BadValue, map.FindObject(photo.ID(), 22, found));
  EXPECT_EQ(Result::NotFound, map.FindObject(photo.ID(), -9, found));
  // A type the lookup covers whose table has no type column is found all the same.
  MapsDbSpectrumTestRecord test;
  ASSERT_EQ(Result::Ok, map.AddSpectrumTest(test, true));
  ASSERT_EQ(Result::Ok, map.FindObject(test.ID(), 0, found));
  EXPECT_EQ(ObjectType::SpectrumTest, found.Type());

  std::vector<MapsDbRecord> list;
  SortOrder byName;
  SetSortCode(byName, 0, SortColumn::Name, -1);  // the direction is not applied
  // A null geodetic type and an empty layer list set no condition, so both shapes of type 1 come
  // back.
  ASSERT_EQ(Result::Ok, map.GetObjectList(1, list, nullptr, {}, byName));
  EXPECT_EQ((std::vector<std::wstring>{L"A", L"B"}), Names(list));
}

TEST_F(ObjectLists, ResourcesAndShapesByLayer) {
  const Guid other = AddLayer(3);
  const Guid onOther = Shape(L"C", 1, other, 12);
  Photo(shapeA, "a.jpg");
  Photo(onOther, "c.jpg");
  // No owner is set, so this third picture is on no layer and can be reached only through the nil
  // layer below.
  MapsDbResourceRecord loose;
  loose.SetType(ObjectType::Picture);
  ASSERT_EQ(Result::Ok, map.InsertResource(loose, true));

  std::vector<MapsDbRecord> list;
  ASSERT_EQ(Result::Ok, map.GetObjectList(9, list, nullptr, {other}, SortOrder{}));
  EXPECT_EQ(1u, list.size());
  // The list is emptied between calls so that a size of 1 cannot be left over from the call
  // before.
  list.clear();
  ASSERT_EQ(Result::Ok, map.GetObjectList(9, list, nullptr, {Guid{}}, SortOrder{}));
  EXPECT_EQ(1u, list.size()) << "the nil layer is the one of a resource without an owner";

  // Resources by their owner's geodetic type. The geodetic condition follows the type condition;
  // code 7 has none, so the condition joins the owner's join and every resource of 7 is listed.
  ASSERT_EQ(Result::Ok, map.ExecuteSql("UPDATE GeometryObjects SET GeodeticType=" +
                                       BlobLiteral(DefaultGeodeticTypes()[1].id) + " WHERE Name='C'"));
  list.clear();
  // Only C was given the second default type, so of the three pictures just c.jpg is listed.
  ASSERT_EQ(Result::Ok, map.GetObjectList(9, list, &DefaultGeodeticTypes()[1].id, {}, SortOrder{}));
  EXPECT_EQ(1u, list.size());
  std::vector<MapsDbRecord> all;
  // The list without a condition is the measure here: equal sizes show that the geodetic type
  // removed nothing.
  ASSERT_EQ(Result::Ok, map.GetObjectList(7, all, nullptr, {}, SortOrder{}));
  list.clear();
  ASSERT_EQ(Result::Ok, map.GetObjectList(7, list, &DefaultGeodeticTypes()[1].id, {}, SortOrder{}));
  EXPECT_EQ(all.size(), list.size());
  // A table without a geodetic type cannot answer for one.
  list.clear();
  EXPECT_EQ(Result::SqliteFailed, map.GetObjectList(2, list, &DefaultGeodeticTypes()[1].id, {}, SortOrder{}));
  EXPECT_TRUE(list.empty());

  ShapeListFilter filter;
  filter.typeCode = 1;
  // Bit 3 stands for layer number 3, where C lies; A and B are on another layer.
  filter.layerMask = 1 << 3;
  filter.sortKey = SortColumn::Name;
  list.clear();
  ASSERT_EQ(Result::Ok, map.GetShapeList(filter, list));
  EXPECT_EQ(std::vector<std::wstring>{L"C"}, Names(list));
  // An empty mask selects no layer. That is a valid request with an empty result, unlike a missing
  // type code.
  filter.layerMask = 0;
  list.clear();
  EXPECT_EQ(Result::Ok, map.GetShapeList(filter, list));
  EXPECT_TRUE(list.empty());
  ShapeListFilter coded;
  coded.typeCode = 1;
  coded.layerMask = kAllLayersMask;
  coded.conditions.resize(1);
  // C has code 12 and drops out. In SQL a NULL passes neither = nor !=, so A and B are listed only
  // because a code is stored for them.
  coded.conditions[0].SetCodeId(Comparison::NotEqual, 12);
  ASSERT_EQ(Result::Ok, map.GetShapeList(coded, list));
  EXPECT_EQ((std::vector<std::wstring>{L"A", L"B"}), Names(list));
}

// A LIKE filter takes the user's text as its pattern: "%" and "_" are wildcards, and a text
// without them matches the whole code name (letter case aside), not a part of it.
TEST_F(ObjectLists, CodeNameLikeTakesTheTextAsItsPattern) {
  const Guid layer = AddLayer(3);
  // Each shape is named after its code, so the listed names tell which codes matched. After C++
  // escaping the last two hold one and two backslashes.
  for (const wchar_t* code : {L"100", L"10%", L"a_b", L"axb", L"x\\y", L"x\\\\y"}) {
    MapsDbShapeRecord s;
    s.SetType(1);
    s.SetName(code);
    s.codeName = code;
    s.layer = layer;
    ASSERT_EQ(Result::Ok, map.AddShape(s, true));
  }
  // "10%" finds "100" as well as "10%", while "0" finds nothing because it would have to match a
  // whole code. A backslash is an ordinary character, not an escape: "x\y" matches the code with
  // one backslash and not the one with two. Names sort by character value, so "%" comes before
  // "0", and "_" and the backslash come before the letters that follow.
  const struct {
    const wchar_t* text;
    std::vector<std::wstring> names;
  } cases[] = {
      {L"10%", {L"10%", L"100"}},
      {L"0", {}},
      {L"A_B", {L"a_b", L"axb"}},
      {L"x\\y", {L"x\\y"}},
      {L"%\\%", {L"x\\\\y", L"x\\y"}},
  };
  for (const auto& c : cases) {
    ShapeListFilter filter;
    filter.typeCode = 1;
    filter.layerMask = kAllLayersMask;
    filter.sortKey = SortColumn::Name;
    filter.conditions.resize(1);
    filter.conditions[0].SetCodeName(Comparison::Like, c.text);
    std::vector<MapsDbRecord> list;
    ASSERT_EQ(Result::Ok, map.GetShapeList(filter, list));
    EXPECT_EQ(c.names, Names(list)) << Util::WideToUtf8(c.text);
  }
}

// Emptying one layer takes that layer's shapes and their photos, nothing of other layers.
TEST_F(ObjectLists, DeletingOneLayerKeepsTheOthersResources) {
  const Guid other = AddLayer(3);
  const Guid onOther = Shape(L"C", 1, other);
  const MapsDbResourceRecord kept = Photo(shapeA, "a.jpg");
  const MapsDbResourceRecord gone = Photo(onOther, "c.jpg");
  MapsDbSpectrumTestRecord test;
  ASSERT_EQ(Result::Ok, map.AddSpectrumTest(test, true));
  const std::vector<Guid> layers = {other};
  // Null for the types means every type, yet the spectrum test stays because it lies on no layer.
  ASSERT_EQ(Result::Ok, map.DeleteObjectsOfTypes(nullptr, &layers, true));
  EXPECT_TRUE(fs::exists(Util::WideToUtf8(kept.path)));
  EXPECT_FALSE(fs::exists(Util::WideToUtf8(gone.path)));
  EXPECT_EQ(1, Count("SELECT COUNT(*) FROM Resources"));
  EXPECT_EQ(2, Count("SELECT COUNT(*) FROM GeometryObjects"));
  EXPECT_EQ(1, Count("SELECT COUNT(*) FROM SpectrumTests"));

  ASSERT_EQ(Result::Ok, map.DeleteObjectsOfTypes(nullptr, nullptr, true));
  // Counts cannot be negative, so a sum of 0 proves all three tables empty.
  EXPECT_EQ(0, Count("SELECT (SELECT COUNT(*) FROM Resources)+(SELECT COUNT(*) FROM GeometryObjects)+"
                     "(SELECT COUNT(*) FROM SpectrumTests)"));
  EXPECT_FALSE(fs::exists(Util::WideToUtf8(kept.path)));
  // An empty layer list is not the same as null: null deletes on all layers, an empty list is
  // refused.
  const std::vector<Guid> none;
  EXPECT_EQ(Result::BadArgument, map.DeleteObjectsOfTypes(nullptr, &none, true));
  EXPECT_TRUE(Consistent());
}

TEST_F(ObjectLists, SpectrumTestsWithRunsAndData) {
  MapsDbSpectrumTestRecord test;
  test.rcvName = L"R1";
  test.rcvId = L"0042";
  test.objId = shapeA;
  MapsDbSpectrumMeasRecord run;
  // Stored above the readable range on purpose: it comes back as 0 below.
  run.antConnection = 5;
  run.flags = SpectrumRunFlag::Uhf | SpectrumRunFlag::Gsm;
  SpectrumMeasData good;
  good.satSys = 1;
  good.cSats = 4;
  good.pSats = 4;
  // The copy keeps pSats at 4, so its phase signal survives. The NaN costs it the Agc flag, and
  // cSats of 0 costs it the code signal together with the cSnr of 40 that was set.
  SpectrumMeasData bad = good;
  bad.frqBand = 2;
  bad.agcMeas = std::nan("");
  bad.cSats = 0;
  bad.cSnr = 40.0;
  run.data = {good, bad};
  test.runs.push_back(run);
  ASSERT_EQ(Result::Ok, map.AddSpectrumTest(test, true));
  EXPECT_FALSE(test.ID().IsNil());
  EXPECT_EQ(test.ID(), test.runs[0].testId);
  // One event for the whole test: its run and the data are not reported separately.
  EXPECT_EQ(std::vector<std::string>{"added " + test.ID().ToString()}, listener.events);

  MapsDbSpectrumTestRecord back;
  ASSERT_EQ(Result::Ok, map.GetSpectrumTest(test.ID(), back));
  // The leading zeros show that the receiver's ID is kept as text and not turned into the number
  // 42.
  EXPECT_EQ(L"0042", back.rcvId);
  ASSERT_EQ(1u, back.runs.size());
  EXPECT_EQ(0, back.runs[0].antConnection);
  EXPECT_EQ(SpectrumRunFlag::Uhf | SpectrumRunFlag::Gsm, back.runs[0].flags);
  // Only a value above 2 reads as 0; a negative one reads as stored.
  ASSERT_EQ(Result::Ok, map.ExecuteSql("UPDATE SpectrumTestMeas SET AntConnection=-1"));
  MapsDbSpectrumTestRecord negative;
  ASSERT_EQ(Result::Ok, map.GetSpectrumTest(test.ID(), negative));
  ASSERT_EQ(1u, negative.runs.size());
  EXPECT_EQ(-1, negative.runs[0].antConnection);
  // Reading a test brings its runs without their data; GetSpectrumMeas loads the data of a single
  // run.
  EXPECT_TRUE(back.runs[0].data.empty());
  MapsDbSpectrumMeasRecord runBack;
  ASSERT_EQ(Result::Ok, map.GetSpectrumMeas(back.runs[0].ID(), runBack));
  ASSERT_EQ(2u, runBack.data.size());
  EXPECT_EQ(SpectrumDataFlag::Agc | SpectrumDataFlag::CodeSignal | SpectrumDataFlag::PhaseSignal,
            runBack.data[0].dataFlags);
  EXPECT_EQ(SpectrumDataFlag::PhaseSignal, runBack.data[1].dataFlags);
  EXPECT_EQ(0.0, runBack.data[1].agcNom);
  EXPECT_EQ(0.0, runBack.data[1].cSnr);

  // A run that cannot be stored takes its test with it.
  MapsDbSpectrumTestRecord twice;
  // Both copies carry the ID of a run that is already stored, so the add must fail. The count of 1
  // is the first test alone.
  twice.runs = {runBack, runBack};
  EXPECT_NE(Result::Ok, map.AddSpectrumTest(twice, true));
  EXPECT_EQ(1, Count("SELECT COUNT(*) FROM SpectrumTests"));

  // Type 0 leaves it to the store to find the kind of object; the runs and their data must go with
  // the test.
  ASSERT_EQ(Result::Ok, map.DeleteObject(test.ID(), 0, true));
  EXPECT_EQ(
      0, Count("SELECT (SELECT COUNT(*) FROM SpectrumTestMeas)+(SELECT COUNT(*) FROM SpectrumTestMeasData)"));
  EXPECT_EQ(Result::NotFound, map.GetSpectrumTest(test.ID(), back));
  EXPECT_TRUE(Consistent());
}

}  // namespace
}  // namespace MapsDbTest
