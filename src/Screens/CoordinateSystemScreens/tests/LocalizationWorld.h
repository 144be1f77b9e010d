#pragma once
// The coordinate-system screen world with the settings model of the program's catalogue and the
// map access on the temporary data folder: the current map "Site", layer 0 in WGS 84 and layer 1
// in a local grid, and a fixture of five points whose local side is a known similarity (1 degree,
// scale 1.0001, shift) of the WGS side's stereographic plane, plus sub-millimetre noise.

#include <boost/make_shared.hpp>

#include "Coordinates/ObliqueStereographic.h"
#include "MapAccess/CommandFactoryX.h"
#include "MapAccess/CoordSysObject.h"
#include "MapAccess/IdentifierForms.h"
#include "MapAccess/LayerObject.h"
#include "MapAccess/MapDataAccess.h"
#include "MapAccess/ShapeObject.h"
#include "MapDatabase/Maps/MapsStore.h"
#include "Quillet/Quillet.h"
#include "ScreenModel/CoordSystems/LocalizationModel.h"
#include "Screens/CoordinateSystemScreens/tests/CoordSystemWorld.h"
#include "Settings/Model/SettingsAccess.h"
#include "Utils/Commands/CommandHandler.h"
#include "Utils/Library/DllObject.h"

namespace CoordSystemTest {

using namespace _MapAnticorruptionLayer_;

constexpr double kDeg = 0.017453292519943295;
constexpr double kOriginLat = 47.5, kOriginLon = 19.05;
constexpr double kRotation = 1.0 * kDeg, kScale = 1.0001, kShiftNorth = 1000.0, kShiftEast = 2000.0, kLift = 5.0;

struct FixturePoint {
  const wchar_t* wgsName;
  double latitude, longitude, height;
  const wchar_t* localName;
  double noiseNorth, noiseEast;
};

// The local names sort in another order than the WGS names, so pairing cannot go by position. The
// points span 47.485..47.515 N and 19.03..19.07 E around the origin, as the fit centres its plane.
inline const FixturePoint kFixture[] = {
    {L"W1", 47.4900, 19.0400, 120.0, L"P5", 0.0003, -0.0002},
    {L"W2", 47.5150, 19.0450, 131.0, L"P3", -0.0002, 0.0001},
    {L"W3", 47.5080, 19.0700, 125.0, L"P1", 0.0001, 0.0003},
    {L"W4", 47.4850, 19.0650, 118.0, L"P4", -0.0003, -0.0001},
    {L"W5", 47.5010, 19.0300, 140.0, L"P2", 0.0002, 0.0002},
};

// The known similarity applied to a WGS position (degrees): north, east, height.
inline void KnownLocal(double latitude, double longitude, double height, double& north, double& east, double& up) {
  double n = 0, e = 0;
  ObliqueStereographicForward(kOriginLat * kDeg, kOriginLon * kDeg, 1.0, 0, 0, latitude * kDeg, longitude * kDeg, n, e);
  north = kShiftNorth + kScale * (n * std::cos(kRotation) + e * std::sin(kRotation));
  east = kShiftEast + kScale * (e * std::cos(kRotation) - n * std::sin(kRotation));
  up = height + kLift;
}

class LocalizationWorld : public CoordSystemWorld {
 protected:
  void SetUp() override {
    CoordSystemWorld::SetUp();
    quickTasks_ = std::make_unique<Util::CommandHandler>(Util::kQuickTasksHandlerName, Util::kQuickTasksLimit);
    Settings::SetupSettingsModel(
        quickTasks_.get(), [](const wchar_t* text, const wchar_t*) { return new Dll::TString<wchar_t>(text); },
        &Quillet_FillSettingObjectFactory, [](Settings::Factory::ISettingMapperFactory*) {});
    MapAccess::InitMapDataAccess(MapAccess::MapDataAccessSettings());
    factory_ = MapAccess::GetMapCommandFactory();
    ASSERT_TRUE(MapAccess::ExecuteMapCommand(factory_->GetMapCommands()->AddMap(L"Site", L"S")));
    layers_ = ReadLayers();
    ASSERT_EQ(layers_.size(), 10u);
    wgsSystem_ = AddSystem(L"CSG_WGS_84", _DB_Specs_::GEODETIC);
    localSystem_ = AddSystem(L"CSL_LOCAL_SITE", _DB_Specs_::LOCAL);
    SetLayerSystem(0, wgsSystem_);
    SetLayerSystem(1, localSystem_);
    Model().Start(GUID{}, GUID{});
    Model().initialized = Model().pairChoicePending = false;
  }
  void TearDown() override {
    MapAccess::CloseMapDataAccess();
    MapsDb::MapsStoreHolder::Set(nullptr);
    Settings::CloseSettingsModel();
    quickTasks_.reset();
    CoordSystemWorld::TearDown();
  }

  static SCREEN_MODEL::LocalizationModel& Model() { return SCREEN_MODEL::GetLocalizationModel(); }
  GUID LayerId(std::size_t layer) const { return ToGuid(layers_.at(layer).ID.Value); }
  // A new localization of layers 0 and 1, as the layers' command starts it.
  void StartLocalization() { Model().Start(LayerId(0), LayerId(1)); }

  std::vector<LayerObject> ReadLayers() {
    boost::shared_ptr<std::vector<LayerObject>> layers;
    if (!MapAccess::ExecuteMapCommand(factory_->GetLayerCommands()->ReadLayerSet_CurMap(&layers)) || !layers) return {};
    return *layers;
  }
  boost::uuids::uuid AddSystem(const std::wstring& sys, _DB_Specs_::ECoordSysType type) {
    auto record = boost::make_shared<CoordSysObject>();
    record->Name.Set(sys);
    record->Sys.Set(sys);
    record->Zone.Set(std::wstring());
    record->VSys.Set(std::wstring());
    record->VZone.Set(std::wstring());
    record->CoordSysType.Set(type);
    record->Transform.Set(std::wstring());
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
  void AddPoint(const std::wstring& name, std::size_t layer, double r1, double r2, double r3) {
    auto shape = boost::make_shared<ShapeObject>();
    shape->OType.Set(_DB_Specs_::e_Point);
    shape->Name.Set(name);
    shape->Layer.Set(layers_.at(layer).ID.Value);
    CoordObject c;
    c.R1.Set(r1);
    c.R2.Set(r2);
    c.R3.Set(r3);
    c.CoordSysID.Set(layer == 0 ? wgsSystem_ : localSystem_);
    c.CoordsType.Set(_DB_Specs_::e_Survey);
    shape->Coords.Value.push_back(c);
    boost::uuids::uuid id{};
    EXPECT_TRUE(MapAccess::ExecuteMapCommand(factory_->GetShapeCommands()->AddShape_CurMap(shape, &id)));
  }
  // The first count fixture points on both layers.
  void AddFixture(std::size_t count = std::size(kFixture)) {
    for (std::size_t i = 0; i < count; ++i) {
      const FixturePoint& p = kFixture[i];
      AddPoint(p.wgsName, 0, p.latitude, p.longitude, p.height);
      double n = 0, e = 0, h = 0;
      KnownLocal(p.latitude, p.longitude, p.height, n, e, h);
      AddPoint(p.localName, 1, n + p.noiseNorth, e + p.noiseEast, h);
    }
  }
  // The coordinate system the layer refers to now.
  boost::shared_ptr<CoordSysObject> LayerSystem(std::size_t layer) {
    layers_ = ReadLayers();
    boost::shared_ptr<CoordSysObject> system;
    MapAccess::ExecuteMapCommand(
        factory_->GetCoordSysCommands()->ReadCoordSys_CurMap(layers_.at(layer).CoordSysID.Value, &system));
    return system;
  }

  boost::shared_ptr<CommandFactoryX> factory_;
  std::vector<LayerObject> layers_;
  boost::uuids::uuid wgsSystem_{};
  boost::uuids::uuid localSystem_{};

 private:
  std::unique_ptr<Util::CommandHandler> quickTasks_;
};

}  // namespace CoordSystemTest
