// The per-map repository's one-row writes: each writes exactly the row it is given; and where it
// opens its file.

#include "MapDatabase/Repositories/MapDBRepo.h"
#include "MapDatabase/tests/TestSupport.h"
#include "Utils/Text/TextConversion.h"

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>
#include <boost/uuid/random_generator.hpp>

namespace MapTableMappingTest {
namespace {
using MapDomainModel::MapDBRepo;
using namespace MapDomainModel::MapStructure;

boost::uuids::uuid Id() {
  static boost::uuids::random_generator generate;
  return generate();
}

class RowWrites : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(repo.CreateNewMap("Rows", "RW"));
    layer = repo.ReadLayers().front()->GetID();
    point = AddShape("P", 1);
    line = AddShape("L", 5);
  }

  boost::uuids::uuid AddShape(const std::string& name, std::int64_t type) {
    Shape shape;
    shape.SetID(Id());
    shape.SetName(name);
    shape.SetOType(type);
    shape.SetLayer(layer);
    EXPECT_TRUE(repo.AddShape(shape));
    return shape.GetID();
  }

  std::int64_t Count(const std::string& where) {
    return MapsDbTest::FileLook(temp.Path() / "Rows" / "data.db3").Int("SELECT count(*) FROM " + where);
  }

  MapsDbTest::TempFolder temp;
  MapDBRepo repo{MapDomainModel::MapDataFile(temp.Wide("Rows"))};
  boost::uuids::uuid layer{}, point{}, line{};
};

TEST_F(RowWrites, AComponentIsStoredAsGivenAndCountsForTheNextMemberNumber) {
  EXPECT_EQ(-1, repo.ReadHighestMemberNumber(line));  // remembered: the set has no member
  PolyShapeComponent component;
  component.SetSetID(line);
  component.SetObjID(point);
  component.SetObjNum(5);
  ASSERT_TRUE(repo.AddPolyShapeComponent(component));
  EXPECT_EQ(1, Count("ObjectSets WHERE ObjNum = 5"));
  EXPECT_EQ(5, repo.ReadHighestMemberNumber(line));
  ASSERT_TRUE(repo.LinkToSet(point, line));
  EXPECT_EQ(1, Count("ObjectSets WHERE ObjNum = 6"));
  // No reference is checked: a link to a shape the map does not hold is written.
  component.SetObjID(Id());
  EXPECT_TRUE(repo.AddPolyShapeComponent(component));
}

// A shape is its own row alone: a nil identifier becomes a new one and a creation time 0 the time
// of the call, both kept by the caller's object; its lists are not written.
TEST_F(RowWrites, AShapeIsItsOwnRowWithAnIdentifierAndATime) {
  MapDBRepo clocked(MapDomainModel::MapDataFile(temp.Wide("Rows")), [] { return 61000.25; });
  Shape shape;
  shape.SetName("Given");
  shape.SetOType(5);
  shape.SetLayer(layer);
  auto coordinate = boost::make_shared<Coordinate>();
  coordinate->SetGeomObjID(point);
  shape.Coordinates.push_back(coordinate);
  auto component = boost::make_shared<PolyShapeComponent>();
  component->SetSetID(line);
  component->SetObjID(point);
  shape.Components.push_back(component);
  auto attribute = boost::make_shared<CodeAttribute>();
  attribute->SetObjID(point);
  attribute->SetName("Height");
  attribute->SetValue("7");
  shape.CodeAttributes.push_back(attribute);
  const std::int64_t coordinates = Count("Coords"), links = Count("ObjectSets"), attributes = Count("GeomObjectInfo");
  ASSERT_TRUE(clocked.AddShape(shape));
  EXPECT_FALSE(shape.GetID().is_nil());
  EXPECT_EQ(61000.25, shape.GetCTime());
  EXPECT_EQ(1, Count("GeometryObjects WHERE Name = 'Given' AND CTime = 61000.25 AND ID != zeroblob(16)"));
  EXPECT_EQ(coordinates, Count("Coords"));
  EXPECT_EQ(links, Count("ObjectSets"));
  EXPECT_EQ(attributes, Count("GeomObjectInfo"));
  EXPECT_TRUE(coordinate->GetID().is_nil());

  // A given identifier and time are kept; the same shape a second time is refused by the key.
  Shape given;
  given.SetID(Id());
  given.SetCTime(60000.5);
  given.SetName("Kept");
  given.SetLayer(layer);
  const boost::uuids::uuid id = given.GetID();
  ASSERT_TRUE(clocked.AddShape(given));
  EXPECT_EQ(id, given.GetID());
  EXPECT_EQ(1, Count("GeometryObjects WHERE Name = 'Kept' AND CTime = 60000.5"));
  EXPECT_FALSE(clocked.AddShape(given));
  EXPECT_EQ(id, given.GetID());
}

// A coordinate added alone is stored under the identifier it holds, the nil one included.
TEST_F(RowWrites, ACoordinateAddedAloneKeepsItsIdentifier) {
  for (const boost::uuids::uuid id : {Id(), boost::uuids::uuid{}}) {
    Coordinate coordinate;
    coordinate.SetID(id);
    coordinate.SetGeomObjID(point);
    ASSERT_TRUE(repo.AddCoordinate(coordinate));
    EXPECT_EQ(id, coordinate.GetID());
    auto read = repo.ReadCoordinate(id);
    ASSERT_TRUE(read);
    EXPECT_EQ(point, read->GetGeomObjID());
  }
  EXPECT_EQ(1, Count("Coords WHERE ID = zeroblob(16)"));
}

TEST_F(RowWrites, AnAttributeIsStoredForItsShape) {
  CodeAttribute attribute;
  attribute.SetObjID(point);
  attribute.SetName("Height");
  attribute.SetValue("12");
  ASSERT_TRUE(repo.AddCodeAttribute(attribute));
  auto read = repo.GetCodeAttributes(point);
  ASSERT_EQ(1u, read.size());
  EXPECT_EQ("12", read[0]->GetValue());
}

TEST_F(RowWrites, AShapeIsUpdatedAndDeletedByItsIdentifier) {
  auto shape = repo.ReadShape(point);
  ASSERT_TRUE(shape);
  shape->SetName("P1");
  ASSERT_TRUE(repo.UpdateShape(shape));
  EXPECT_EQ(1, shape.use_count());
  EXPECT_EQ("P1", repo.ReadShape(point)->GetName());
  EXPECT_FALSE(repo.UpdateShape(MapDBRepo::ShapePtr()));

  EXPECT_FALSE(repo.DeleteShape(Id()));
  ASSERT_TRUE(repo.DeleteShape(point));
  EXPECT_FALSE(repo.ReadShape(point));
  EXPECT_TRUE(repo.ReadShape(line));
  EXPECT_FALSE(repo.DeleteShape(point));
}

TEST_F(RowWrites, ASystemIsDeletedByItsIdentifierAndAStyleStoredUnderItsOwn) {
  auto system = boost::make_shared<CoordinateSystem>();
  system->SetID(Id());
  system->SetName("Local");
  system->SetDefinition("CSL_LOCAL", "", "", "", "", 1);
  ASSERT_TRUE(repo.SaveCoordinateSystem(*system));
  EXPECT_EQ(2, Count("CoordSystems"));
  ASSERT_TRUE(repo.DeleteCoordinateSystem(system));
  EXPECT_EQ(1, system.use_count());
  EXPECT_EQ(1, Count("CoordSystems"));
  EXPECT_FALSE(repo.DeleteCoordinateSystem(boost::shared_ptr<CoordinateSystem>()));

  Layer styled;
  const boost::uuids::uuid style = Id();
  styled.Style.SetID(style);
  const std::int64_t layers = Count("Layers");
  ASSERT_TRUE(repo.AddLayerStyle(styled));
  EXPECT_EQ(1, Count("Styles WHERE ID = " + MapsDbTest::BlobLiteral(MapsDb::Guid::FromUuid(style))));
  EXPECT_EQ(layers, Count("Layers"));
  // The same style twice is one row too many.
  EXPECT_FALSE(repo.AddLayerStyle(styled));
}

// The file is the folder's "data.db3" however long the folder's path is; without a folder
// nothing is opened.
TEST(RepositoryFile, IsTheFoldersDataFileWhateverThePathsLength) {
  MapsDbTest::TempFolder temp;
  std::filesystem::path deep = temp.Path();
  while (deep.native().size() < 300) deep /= std::string(40, 'd');
  std::filesystem::create_directories(deep);
  {
    MapDBRepo repo(MapDomainModel::MapDataFile(Util::Utf8ToWide(deep.string() + "/")));
    ASSERT_TRUE(repo.GetConnection());
    EXPECT_TRUE(repo.GetConnection()->ExecuteSql("CREATE TABLE T(A)"));
  }
  EXPECT_TRUE(std::filesystem::is_regular_file(deep / "data.db3"));
}

// Each insert is a statement of its own: one refused because its table was missing does not
// keep the next from running once the table is there.
TEST(RepositoryFile, AnInsertRunsAnewAfterOneThatCouldNotBePrepared) {
  MapsDbTest::TempFolder temp;
  std::filesystem::create_directories(temp.Path() / "Bare");
  MapDBRepo repo(MapDomainModel::MapDataFile(temp.Wide("Bare")));
  ASSERT_TRUE(repo.GetConnection());
  Shape shape;
  shape.SetName("P");
  shape.SetOType(1);
  EXPECT_FALSE(repo.AddShape(shape));
  Coordinate coordinate;
  coordinate.SetID(Id());
  coordinate.SetGeomObjID(shape.GetID());
  EXPECT_FALSE(repo.AddCoordinate(coordinate));
  EXPECT_FALSE(repo.LinkToSet(shape.GetID(), Id()));
  repo.InitializeNewDatabase();
  EXPECT_TRUE(repo.AddShape(shape));
  EXPECT_TRUE(repo.AddCoordinate(coordinate));
  EXPECT_TRUE(repo.LinkToSet(shape.GetID(), Id()));
  Shape second;
  second.SetName("Q");
  second.SetOType(1);
  second.Coordinates.push_back(boost::make_shared<Coordinate>());
  EXPECT_TRUE(repo.AddShape(second));
  EXPECT_TRUE(repo.ChangeShape(second, true, false, false));
  MapsDbTest::FileLook look(temp.Path() / "Bare" / "data.db3");
  EXPECT_EQ(2, look.Int("SELECT count(*) FROM GeometryObjects"));
  EXPECT_EQ(2, look.Int("SELECT count(*) FROM Coords"));
  EXPECT_EQ(1, look.Int("SELECT count(*) FROM ObjectSets"));
}

}  // namespace
}  // namespace MapTableMappingTest
