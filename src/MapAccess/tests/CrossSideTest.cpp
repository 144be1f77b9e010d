// Both settings over one data folder: each side names a map's file its own way ("data.db" the SQL
// store, "data.db3" the domain side) and takes no other's for a map; carried over under the other
// side's name, what one side surveyed reads identically there, maps made, renamed and deleted on
// one side are seen so on the other, and every file stays intact after each step.

#include <algorithm>
#include <filesystem>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "MapAccess/ShapeNames.h"
#include "MapAccess/IdentifierForms.h"
#include "MapDatabase/Stores/MapDatabaseSchema.h"
#include "Utils/Text/TextConversion.h"
#include "MapAccessFixture.h"

namespace {

using namespace _MapAnticorruptionLayer_;

struct SurveyedPoint {
  std::wstring name;
  double r1, r2, r3;
};

// What one side reads back of the current map, in a form both sides can compare.
struct MapLook {
  std::wstring mapName;
  std::vector<std::wstring> pointNames;
  std::vector<std::vector<double>> pointCoords;
  std::vector<std::wstring> polylineNames;
  std::vector<std::vector<uuid>> members;
  std::vector<bool> layerStates;
};

class CrossSideTest : public MapAccessTest::DataFolderTest {
 protected:
  void Start(bool domain) {
    if (domain) {
      StartNew();
    } else {
      StartOld();
    }
    factory = MapAccess::GetMapCommandFactory();
    ASSERT_TRUE(factory);
    ASSERT_EQ(!domain, factory->IsOldUormUsed());
  }

  void Restart(bool domain) {
    MapAccess::CloseMapDataAccess();
    MapsDb::MapsStoreHolder::Set(nullptr);
    context.reset();
    ExpectEveryDatabaseIntact();
    Start(domain);
  }

  static bool Run(const MapCommandPtr& command) { return MapAccess::ExecuteMapCommand(command); }

  // The map's file, carried over under the name the other side gives it.
  void CarryOver(const std::string& map, bool toDomain) {
    const std::filesystem::path folder = MapsRoot() / map;
    const char* from = toDomain ? "data.db" : "data.db3";
    const char* to = toDomain ? "data.db3" : "data.db";
    ASSERT_TRUE(std::filesystem::is_regular_file(folder / from)) << map;
    ASSERT_FALSE(std::filesystem::exists(folder / to)) << map;
    std::filesystem::rename(folder / from, folder / to);
    // The domain side writes its own version number over the current tables; the carried file
    // takes the store's, as the tables already are.
    if (!toDomain) {
      MapsDbTest::FileLook(folder / to)
          .Exec(std::string("UPDATE Params SET Value = CAST('") + MapsDb::kMapSchemaVersion +
                "' AS BLOB) WHERE Name = 'DBVersion'");
    }
    mapsByRepository = mapsByRepository || !toDomain;
  }

  uuid Layer0() {
    boost::shared_ptr<std::vector<LayerObject>> layers;
    EXPECT_TRUE(Run(factory->GetLayerCommands()->ReadLayerSet_CurMap(&layers)));
    return layers && !layers->empty() ? layers->front().ID.Value : uuid{};
  }

  // As the survey stores them: the shape, then its coordinate, then the link to the polyline.
  std::vector<uuid> Survey(const std::vector<SurveyedPoint>& points, const std::wstring& polylineName,
                           const std::vector<int>& order) {
    const uuid layer = Layer0();
    auto* shapes = factory->GetShapeCommands();
    auto line = boost::make_shared<ShapeObject>();
    line->OType.Set(_DB_Specs_::e_Polyline);
    line->Name.Set(polylineName);
    line->Layer.Set(layer);
    uuid lineId{};
    EXPECT_TRUE(Run(shapes->AddShape_CurMap(line, &lineId)));
    std::vector<uuid> ids;
    for (const SurveyedPoint& p : points) {
      auto shape = boost::make_shared<ShapeObject>();
      shape->OType.Set(_DB_Specs_::e_Point);
      shape->Name.Set(p.name);
      shape->Layer.Set(layer);
      uuid id{};
      EXPECT_TRUE(Run(shapes->AddShape_CurMap(shape, &id)));
      CoordObject c;
      EXPECT_TRUE(Run(factory->GetCoordCommands()->InitCoord(&c)));
      c.GeomObjID.Set(id);
      c.R1.Set(p.r1);
      c.R2.Set(p.r2);
      c.R3.Set(p.r3);
      c.CoordsType.Set(_DB_Specs_::e_Survey);
      EXPECT_TRUE(Run(factory->GetCoordCommands()->AddCoord_CurMap(&c)));
      ids.push_back(id);
    }
    for (int i : order) EXPECT_TRUE(Run(shapes->LinkPointToTheEndOfPolyShape_CurMap(ids[i], lineId)));
    ids.push_back(lineId);
    return ids;
  }

  MapLook Look() {
    MapLook look;
    boost::shared_ptr<MapObject> map;
    EXPECT_TRUE(Run(factory->GetCurMapCommands()->ReadCurMap(&map)));
    if (map) look.mapName = map->Name.Value;
    ShapeList lists[4];
    EXPECT_TRUE(Run(factory->GetShapeCommands()->ReadAllShapes_CurMap(&lists[0], &lists[1], &lists[2], &lists[3],
                                                                      nullptr, true, true, false)));
    for (const auto& point : lists[0]) {
      look.pointNames.push_back(point->Name.Value);
      std::vector<double> values;
      for (const CoordObject& c : point->Coords.Value) {
        values.insert(values.end(), {c.R1.Value, c.R2.Value, c.R3.Value});
      }
      look.pointCoords.push_back(values);
    }
    for (const auto& line : lists[2]) {
      look.polylineNames.push_back(line->Name.Value);
      std::vector<uuid> members;
      for (const auto& member : line->Components.Value) members.push_back(member.ID.Value);
      look.members.push_back(members);
    }
    boost::shared_ptr<std::vector<LayerObject>> layers;
    EXPECT_TRUE(Run(factory->GetLayerCommands()->ReadLayerSet_CurMap(&layers)));
    if (layers) {
      for (const LayerObject& layer : *layers) look.layerStates.push_back(layer.State.Value);
    }
    return look;
  }

  void HideLayer(int number) {
    boost::shared_ptr<std::vector<LayerObject>> layers;
    ASSERT_TRUE(Run(factory->GetLayerCommands()->ReadLayerSet_CurMap(&layers)));
    LayerObject layer;
    layer.ID.Load(layers->at(number).ID.Value);
    layer.State.Set(false);
    ASSERT_TRUE(Run(factory->GetLayerCommands()->UpdateLayer_CurMap(layer)));
  }

  std::vector<std::wstring> MapNames() {
    boost::shared_ptr<std::vector<MapObject>> maps;
    EXPECT_TRUE(Run(factory->GetMapCommands()->ReadMapsX(&maps)));
    std::vector<std::wstring> names;
    if (maps) {
      for (const MapObject& map : *maps) names.push_back(map.Name.Value);
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  std::string OperatorOf(const std::string& map) {
    return MapsDbTest::FileLook(MapFileIn(MapsRoot() / map))
        .Text("SELECT CAST(Value AS TEXT) FROM Params WHERE Name = 'Operator'");
  }

  void ExpectSameMap(const MapLook& written, const MapLook& read) {
    EXPECT_EQ(written.mapName, read.mapName);
    EXPECT_EQ(written.pointNames, read.pointNames);
    EXPECT_EQ(written.pointCoords, read.pointCoords);
    EXPECT_EQ(written.polylineNames, read.polylineNames);
    EXPECT_EQ(written.members, read.members);
    EXPECT_EQ(written.layerStates, read.layerStates);
  }

  const std::vector<SurveyedPoint> points = {
      {L"P1", 47.4979, 19.0402, 102.5}, {L"P2", 47.4980, 19.0410, 103.0}, {L"P3 \u00e1rok", 47.4991, 19.0399, 99.25}};
  const std::vector<int> order = {2, 0, 1};
  boost::shared_ptr<CommandFactoryX> factory;
};

class CrossSideDirectionTest : public CrossSideTest, public ::testing::WithParamInterface<bool> {};

// The parameter: the writer runs with the setting off (domain), the reader with it on, or the
// other way round.
TEST_P(CrossSideDirectionTest, WhatOneSideSurveysTheOtherReadsIdentically) {
  const bool writerIsDomain = GetParam();
  Start(writerIsDomain);
  ASSERT_TRUE(Run(factory->GetMapCommands()->AddMap(L"Survey", L"SV")));
  const std::wstring operatorName = L"Ann \u00d6rd\u00f6g";
  ASSERT_TRUE(Run(factory->GetMetaDataCommands()->SetOperator(operatorName)));
  const std::vector<uuid> ids = Survey(points, L"Fence", order);
  HideLayer(1);
  const MapLook written = Look();
  ASSERT_EQ(3u, written.pointNames.size());
  ASSERT_EQ(1u, written.members.size());
  EXPECT_EQ((std::vector<uuid>{ids[2], ids[0], ids[1]}), written.members[0]);
  EXPECT_EQ(10u, written.layerStates.size());
  EXPECT_EQ("Ann \xc3\x96rd\xc3\xb6g", OperatorOf("Survey"));
  ExpectEveryDatabaseIntact();

  // Each side keeps its own per-map file; the reader reads what the writer wrote once the file
  // carries the reader's name.
  CarryOver("Survey", !writerIsDomain);
  Restart(!writerIsDomain);
  EXPECT_TRUE(Run(factory->GetCurMapCommands()->InitMapOnStart()));
  ExpectSameMap(written, Look());
  // The SQL store's point-name check counts points only; the domain side's counts every shape,
  // so there the map's line "Fence" takes its name.
  bool taken = false;
  EXPECT_TRUE(Run(factory->GetShapeCommands()->IsPointNameAlreadyExist_CurMap(L"P2", &taken)));
  EXPECT_TRUE(taken);
  taken = writerIsDomain;
  EXPECT_TRUE(Run(factory->GetShapeCommands()->IsPointNameAlreadyExist_CurMap(L"Fence", &taken)));
  EXPECT_EQ(!writerIsDomain, taken);
  EXPECT_TRUE(Run(factory->GetShapeCommands()->IsPointNameAlreadyExist_CurMap(L"p2", &taken)));
  EXPECT_FALSE(taken);

  // The reader's cross-map lookup finds the writer's point through the general index.
  ASSERT_TRUE(Run(factory->GetMapCommands()->AddMap(L"Other", L"OT")));
  boost::shared_ptr<MapObject> holder;
  ASSERT_TRUE(Run(factory->GetCurMapCommands()->ReadMap_byObjID(ToGuid(ids[0]), &holder)));
  EXPECT_EQ(L"Survey", holder->Name.Value);
  ASSERT_TRUE(Run(factory->GetCurMapCommands()->ChooseCurMapByPoint(ToGuid(ids[1]))));
  boost::shared_ptr<MapObject> current;
  ASSERT_TRUE(Run(factory->GetCurMapCommands()->ReadCurMap(&current)));
  EXPECT_EQ(L"Survey", current->Name.Value);
  ExpectSameMap(written, Look());
  ExpectEveryDatabaseIntact();
}

// The parameter: the domain side (true) or the SQL store. Both keep a name with a control
// character as given (a NUL ends it as read back, the stores keeping C texts).
TEST_P(CrossSideDirectionTest, NamesWithControlCharacters) {
  const bool domain = GetParam();
  Start(domain);
  ASSERT_TRUE(Run(factory->GetMapCommands()->AddMap(L"Names", L"NM")));
  const uuid layer = Layer0();
  auto* shapes = factory->GetShapeCommands();
  const std::wstring controlled[] = {std::wstring(L"P1\0hidden", 9), L"P1\nP2", L"tab\there", L"esc\x1b[2J",
                                     L"del\x7f", L"c1\x85"};
  std::vector<std::wstring> stored;
  for (const std::wstring& name : controlled) {
    auto shape = boost::make_shared<ShapeObject>();
    shape->OType.Set(_DB_Specs_::e_Point);
    shape->Name.Set(name);
    shape->Layer.Set(layer);
    EXPECT_TRUE(Run(shapes->AddShape_CurMap(shape, nullptr))) << name.size();
    stored.push_back(name.substr(0, name.find(L'\0')));
  }
  auto kept = boost::make_shared<ShapeObject>();
  kept->OType.Set(_DB_Specs_::e_Point);
  kept->Name.Set(L"Pt \u00e9 1");
  kept->Layer.Set(layer);
  uuid id{};
  ASSERT_TRUE(Run(shapes->AddShape_CurMap(kept, &id)));
  auto renamed = boost::make_shared<ShapeObject>();
  renamed->ID.Set(id);
  renamed->OType.Set(_DB_Specs_::e_Point);
  renamed->Name.Set(std::wstring(L"Pt\0", 3));
  EXPECT_TRUE(Run(shapes->UpdateShape(renamed, false, false, false)));
  stored.push_back(L"Pt");
  std::vector<std::wstring> names = Look().pointNames;
  std::sort(names.begin(), names.end());
  std::sort(stored.begin(), stored.end());
  EXPECT_EQ(stored, names);
  EXPECT_FALSE(MapAccess::IsStorableShapeName(L"a\u009fb"));
  EXPECT_TRUE(MapAccess::IsStorableShapeName(L"\u00a0\u4e2d"));
}

INSTANTIATE_TEST_SUITE_P(Writer, CrossSideDirectionTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? std::string("DomainWritesSqlStoreReads")
                                             : std::string("SqlStoreWritesDomainReads");
                         });

// A coordinate system the domain side gives a map stays the map's own after the map is left (the
// SQL store, holding the same map for its slots, wrote its first reading back on leaving), and
// the SQL side reads it: from the general list, by the ID the map row names, one row per key.
TEST_F(CrossSideTest, ACoordinateSystemGivenOnTheDomainSideIsTheMapsOwnOnTheSqlSide) {
  Start(true);
  auto* systems = factory->GetCoordSysCommands();
  ASSERT_TRUE(Run(factory->GetMapCommands()->AddMap(L"Grid", L"GR")));
  uuid wgs84{};
  ASSERT_TRUE(Run(systems->GetCoordSysID_CurMap(&wgs84)));
  auto system = boost::make_shared<CoordSysObject>();
  system->Name.Set(L"Grid 33");
  system->Sys.Set(L"CSG_TEST");
  system->Zone.Set(L"33");
  system->CoordSysType.Set(_DB_Specs_::GRID);
  system->Transform.Set(L"<script/>");
  uuid added{};
  ASSERT_TRUE(Run(systems->AddCoordSys_CurMap(system, &added)));
  ASSERT_TRUE(Run(factory->GetMapCommands()->AddMap(L"Second", L"SE")));
  uuid again{};
  ASSERT_TRUE(Run(systems->AddCoordSys_CurMap(system, &again)));
  EXPECT_EQ(added, again);
  ASSERT_TRUE(Run(systems->SetMapCoordSys_CurMap(ToGuid(wgs84))));
  ASSERT_TRUE(Run(factory->GetCurMapCommands()->ChooseCurMapByName(L"Grid")));

  CarryOver("Grid", false);
  CarryOver("Second", false);
  Restart(false);
  systems = factory->GetCoordSysCommands();
  const std::pair<const wchar_t*, uuid> expected[] = {{L"Grid", added}, {L"Second", wgs84}};
  for (const auto& [name, id] : expected) {
    ASSERT_TRUE(Run(factory->GetCurMapCommands()->ChooseCurMapByName(name)));
    uuid own{};
    ASSERT_TRUE(Run(systems->GetCoordSysID_CurMap(&own)));
    EXPECT_EQ(id, own) << Util::WideToUtf8(name);
  }
  ASSERT_TRUE(Run(factory->GetCurMapCommands()->ChooseCurMapByName(L"Grid")));
  boost::shared_ptr<CoordSysObject> read;
  ASSERT_TRUE(Run(systems->ReadCoordSys_CurMap(added, &read)));
  EXPECT_EQ(L"CSG_TEST", read->Sys.Value);
  EXPECT_EQ(L"33", read->Zone.Value);
  boost::shared_ptr<std::vector<CoordSysObject>> list;
  ASSERT_TRUE(Run(systems->GetGlobalCoordSysList(&list)));
  EXPECT_EQ(1, std::count_if(list->begin(), list->end(),
                             [](const CoordSysObject& row) { return row.Sys.Value == L"CSG_TEST"; }));
}

TEST_F(CrossSideTest, MapsCreatedRenamedAndDeletedOnOneSideAreSeenSoOnTheOther) {
  Start(true);
  ASSERT_TRUE(Run(factory->GetMapCommands()->AddMap(L"North", L"N")));
  ASSERT_TRUE(Run(factory->GetMapCommands()->AddMap(L"South", L"S")));
  ASSERT_TRUE(Run(factory->GetMapCommands()->RenameMap(L"North", L"North 2", L"N2")));
  EXPECT_TRUE(std::filesystem::is_regular_file(MapsRoot() / "North 2" / "data.db3"));
  EXPECT_FALSE(std::filesystem::exists(MapsRoot() / "North"));
  EXPECT_EQ((std::vector<std::wstring>{L"North 2", L"South"}), MapNames());

  // The domain side's files are no maps of the SQL store until they carry its name.
  Restart(false);
  EXPECT_EQ((std::vector<std::wstring>{}), MapNames());
  CarryOver("North 2", false);
  CarryOver("South", false);
  Restart(false);
  EXPECT_EQ((std::vector<std::wstring>{L"North 2", L"South"}), MapNames());
  boost::shared_ptr<MapObject> map;
  ASSERT_TRUE(Run(factory->GetCurMapCommands()->ReadMap_byName(L"North 2", &map)));
  EXPECT_EQ(L"N2", map->BriefName.Value);
  ASSERT_TRUE(Run(factory->GetCurMapCommands()->ChooseCurMapByName(L"North 2")));
  ASSERT_TRUE(Run(factory->GetMapCommands()->DeleteMap(L"South")));
  ASSERT_TRUE(Run(factory->GetMapCommands()->AddMap(L"West", L"W")));

  CarryOver("North 2", true);
  Restart(true);
  EXPECT_EQ((std::vector<std::wstring>{L"North 2", L"West"}), MapNames());
  EXPECT_FALSE(std::filesystem::exists(MapsRoot() / "South"));
  // The SQL side left "West" current, made in its own "data.db": the domain side, which reads
  // "data.db3", has no current map to read.
  boost::shared_ptr<MapObject> current;
  EXPECT_FALSE(Run(factory->GetCurMapCommands()->ReadCurMap(&current)));
  EXPECT_TRUE(std::filesystem::is_regular_file(MapsRoot() / "West" / "data.db"));
  ASSERT_TRUE(Run(factory->GetMapCommands()->DeleteMap(L"North 2")));
  EXPECT_FALSE(std::filesystem::exists(MapsRoot() / "North 2"));

  Restart(false);
  EXPECT_EQ((std::vector<std::wstring>{L"West"}), MapNames());
}

}  // namespace
