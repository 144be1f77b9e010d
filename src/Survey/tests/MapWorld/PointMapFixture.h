#pragma once
// A real map for the point models and the engines that read points: the current map "Site" with
// its ten layers, coordinate systems added to it (UTM zone 33N as the program's script), points
// with coordinate records, the map access as the coordinate code's reader of the map's systems,
// and the survey reading the same map. Rows are read back from the map's "data.db" with the
// SQLite C interface. It stands with the survey engine, the highest layer it needs, so the tests
// of that layer share it with the screen models' tests.

#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "Coordinates/Systems/CoordinateSystem.h"
#include "Coordinates/Systems/ICoordSysDescriptionReader.h"
#include "MapAccess/CoordSysObject.h"
#include "MapAccess/CoordSystems/MapCoordSysDescriptionReader.h"
#include "MapAccess/IdentifierForms.h"
#include "ProgramModelsFixture.h"
#include "Survey/SurveyEnvironment.h"
#include "Survey/SurveyMapStore.h"

namespace ScreenModelsTest {

// UTM zone 33N (central meridian 15 degrees east) as the program's transformation script.
inline const wchar_t kUtm33Script[] =
    L"<TRANSFORM_LIST><TRANSFORM NAME=\"UTM\" selected=\"true\"><MPR_TRANSVERSE_MERCATOR "
    L"PAR_LATITUDE_OF_NATURAL_ORIGIN=\"0\" PAR_LONGITUDE_OF_NATURAL_ORIGIN=\"0.26179938779914941\" "
    L"PAR_SCALE_FACTOR_AT_NATURAL_ORIGIN=\"0.9996\" PAR_FALSE_EASTING=\"500000\" PAR_FALSE_NORTHING=\"0\" "
    L"PAR_SEMI_MAJOR_AXIS=\"6378137\" PAR_FLATTENING=\"0.0033528106647474805\" "
    L"PAR_PRIME_MERIDIAN_GREENWICH_LONGITUDE=\"0\" /></TRANSFORM></TRANSFORM_LIST>";

class PointMapTest : public ProgramModelsTest {
 protected:
  void SetUp() override {
    ProgramModelsTest::SetUp();
    StartMap();
    CS::SetCoordSysDescriptionReader(&reader_);
    FollowMapsStore();
    utm_ = AddSystem(L"UTM 33N", L"CSP_UTM", L"33N", _DB_Specs_::GRID, kUtm33Script);
  }
  void TearDown() override {
    SURVEY::SetSurveyEnvironment({});
    surveyMap_.reset();
    CS::SetCoordSysDescriptionReader(nullptr);
    ProgramModelsTest::TearDown();
  }

  // The survey reads the maps store the map access holds now.
  void FollowMapsStore() {
    SURVEY::SetSurveyEnvironment({});
    surveyMap_ = std::make_unique<SURVEY::MapDbSurveyStore>(*MapsDb::MapsStoreHolder::Get());
    SURVEY::SurveyEnvironment environment;
    environment.map = surveyMap_.get();
    environment.coordSystems = surveyMap_.get();
    SURVEY::SetSurveyEnvironment(environment);
  }
  // The map access started again over the same folder: the current map opens again.
  void ReopenMapAccess() {
    MapAccess::CloseMapDataAccess();
    MapAccess::MapDataAccessSettings settings;
    MapAccess::InitMapDataAccess(settings);
    factory_ = MapAccess::GetMapCommandFactory();
    FollowMapsStore();
    layers_ = ReadLayers();
  }

  boost::uuids::uuid AddSystem(const std::wstring& name, const std::wstring& sys, const std::wstring& zone,
                               _DB_Specs_::ECoordSysType type, const std::wstring& script) {
    auto record = boost::make_shared<CoordSysObject>();
    record->Name.Set(name);
    record->Sys.Set(sys);
    record->Zone.Set(zone);
    record->VSys.Set(std::wstring());
    record->VZone.Set(std::wstring());
    record->CoordSysType.Set(type);
    record->Transform.Set(script);
    boost::uuids::uuid id{};
    EXPECT_TRUE(MapAccess::ExecuteMapCommand(factory_->GetCoordSysCommands()->AddCoordSys_CurMap(record, &id)));
    return id;
  }
  void SetLayerSystem(std::size_t layer, const boost::uuids::uuid& system) {
    LayerObject record = layers_.at(layer);
    record.CoordSysID.Set(system);
    ASSERT_TRUE(MapAccess::ExecuteMapCommand(factory_->GetLayerCommands()->UpdateLayer_CurMap(record)));
    layers_ = ReadLayers();
  }
  static CoordObject Coordinate(double r1, double r2, double r3, const boost::uuids::uuid& system, int type) {
    CoordObject c;
    c.R1.Set(r1);
    c.R2.Set(r2);
    c.R3.Set(r3);
    c.CoordSysID.Set(system);
    c.CoordsType.Set(static_cast<_DB_Specs_::ECoordsType>(type));
    return c;
  }
  boost::uuids::uuid AddShape(const std::wstring& name, std::size_t layer, const std::vector<CoordObject>& coords) {
    auto shape = boost::make_shared<ShapeObject>();
    shape->OType.Set(_DB_Specs_::e_Point);
    shape->Name.Set(name);
    shape->Layer.Set(layers_.at(layer).ID.Value);
    shape->Coords.Set(coords);
    boost::uuids::uuid id{};
    EXPECT_TRUE(MapAccess::ExecuteMapCommand(factory_->GetShapeCommands()->AddShape_CurMap(shape, &id)));
    return id;
  }
  // The map's record of the built-in WGS-84 geodetic system, in the order the map keeps ids.
  static boost::uuids::uuid Wgs84() { return _MapAnticorruptionLayer_::ToUuid(CS::Wgs84SystemId); }

  std::string MapFile() const {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Host("data")))
      if (entry.path().filename() == "data.db") return entry.path().string();
    return {};
  }
  // Fields joined by "|", as the sqlite3 shell shows them.
  std::vector<std::string> Rows(const std::string& file, const std::string& sql) const {
    std::vector<std::string> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
      sqlite3_exec(
          db, sql.c_str(),
          [](void* out, int n, char** values, char**) {
            std::string row;
            for (int i = 0; i < n; ++i) row += std::string(i ? "|" : "") + (values[i] ? values[i] : "");
            static_cast<std::vector<std::string>*>(out)->push_back(row);
            return 0;
          },
          &rows, nullptr);
    }
    sqlite3_close(db);
    return rows;
  }
  static std::string Hex(const boost::uuids::uuid& id) {
    static const char* digits = "0123456789ABCDEF";
    std::string text;
    for (unsigned char byte : id) {
      text += digits[byte >> 4];
      text += digits[byte & 15];
    }
    return text;
  }

  _MapAnticorruptionLayer_::MapCoordSysDescriptionReader reader_;
  std::unique_ptr<SURVEY::MapDbSurveyStore> surveyMap_;
  boost::uuids::uuid utm_{};
};

}  // namespace ScreenModelsTest
