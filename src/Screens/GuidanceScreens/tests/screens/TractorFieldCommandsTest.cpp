// The tractor field commands over the real settings model and a current map: what a polygon
// becomes as a boundary, and what a save writes and says.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "Controls/Base/tests/ThemeFixture.h"
#include "Controls/Window/CKP4Window.h"
#include "Coordinates/Systems/CoordinateSystem.h"
#include "Core/Settings/SettingAccessors.h"
#include "Core/tests/CoreTestKit.h"
#include "Guidance/FieldFolder.h"
#include "Guidance/Geo.h"
#include "Guidance/GuidanceField.h"
#include "Guidance/LocalFrame.h"
#include "MapAccess/CommandFactoryX.h"
#include "MapAccess/IdentifierForms.h"
#include "MapAccess/LayerObject.h"
#include "MapAccess/MapDataAccess.h"
#include "MapDatabase/Maps/MapsStore.h"
#include "ScreenFramework/Manager/CKP4ScreenManager.h"
#include "ScreenFramework/Manager/KP4ScreensFactory.h"
#include "ScreenFramework/Manager/tests/ScreenTestSupport.h"
#include "Screens/Bases/GuidancePanels/GuidanceSession.h"
#include "Screens/GuidanceScreens/Screens/FieldCommands.h"
#include "Screens/GuidanceScreens/Screens/LoadBoundaryCommand.h"
#include "Utils/Paths/ProgramPaths.h"

namespace tractor_field_commands_test {

class TractorFieldCommandsTest : public CoreTest::CoreSettingsTest {
 protected:
  void SetUp() override {
    CoreSettingsTest::SetUp();
    Guidance::GuidanceSession::Instance().Engine().ClearField();
    LocalFrame::Instance() = LocalFrame{};
    Settings::SetValueTextById(kFieldName, L"Before", Settings::kDeferChange);
    kit_.Start();
    manager_ = CKP4ScreenManager::Create(std::make_unique<RecordingKeyHandler>(&keys_));
    KP4ScreensFactory::Instance()->SetStylePool(&pool_);
    window_ = new CKP4Window(&kit_.Root(), DefaultStyle());
    window_->SetNavigationMode(Navigation::kNearestObject);
  }
  void TearDown() override {
    kit_.Root().RemoveObject(window_);
    delete window_;
    manager_.reset();
    KP4ScreensFactory::Instance()->SetStylePool(nullptr);
    kit_.Root().DeleteAllChildren();
    kit_.Stop();
    LocalFrame::Instance() = LocalFrame{};
    CoreSettingsTest::TearDown();
  }
  std::wstring ShownText() {
    if (!window_->GetFirstMessageBox().IsShown()) return L"";
    return window_->GetFirstMessageBox().GetTextLabel()->GetLabel()->GetText().ToWide();
  }

  static constexpr const char* kFieldName = "Stng/Guidance/Field/FieldName";
  KitWorld kit_;
  FixedStylePool pool_{const_cast<StylesGen::IStyle*>(&DefaultStyle())};
  std::vector<int> keys_;
  std::unique_ptr<CKP4ScreenManager> manager_;
  CKP4Window* window_ = nullptr;
};

// A current map whose polygons link corner points that hold latitude, longitude and height.
class CornerMap {
 public:
  CornerMap() {
    MapAccess::MapDataAccessSettings settings;
    context_ = MapAccess::InitMapDataAccess(settings);
    factory_ = MapAccess::GetMapCommandFactory();
    EXPECT_TRUE(Run(factory_->GetMapCommands()->AddMap(L"Farm", L"F")));
    boost::shared_ptr<std::vector<_MapAnticorruptionLayer_::LayerObject>> layers;
    EXPECT_TRUE(Run(factory_->GetLayerCommands()->ReadLayerSet_CurMap(&layers)));
    if (layers && !layers->empty()) layer_ = layers->front().ID.Value;
  }
  ~CornerMap() {
    MapAccess::CloseMapDataAccess();
    MapsDb::MapsStoreHolder::Set(nullptr);
  }
  // A corner without a system holds no coordinate system's coordinates.
  boost::uuids::uuid AddPolygon(const std::wstring& name, double perimeter,
                                const std::vector<std::array<double, 2>>& latLon, bool withSystem) {
    std::vector<boost::uuids::uuid> points;
    for (const auto& corner : latLon) {
      auto point = NewShape(_DB_Specs_::e_Point, name);
      _MapAnticorruptionLayer_::CoordObject c;
      c.R1.Set(corner[0]);
      c.R2.Set(corner[1]);
      c.R3.Set(0.0);
      c.CoordsType.Set(_DB_Specs_::e_Survey);
      if (withSystem) c.CoordSysID.Set(_MapAnticorruptionLayer_::ToUuid(CS::Wgs84SystemId));
      point->Coords.Value.push_back(c);
      points.push_back(Add(point));
    }
    auto parcel = NewShape(_DB_Specs_::e_Parcel, name);
    const boost::uuids::uuid id = Add(parcel);
    for (const auto& point : points)
      EXPECT_TRUE(Run(factory_->GetShapeCommands()->LinkPointToTheEndOfPolyShape_CurMap(point, id)));
    parcel->ID.Set(id);
    parcel->Length.Set(perimeter);
    EXPECT_TRUE(Run(factory_->GetShapeCommands()->UpdateShape(parcel, false, false, false)));
    return id;
  }

 private:
  static bool Run(const _MapAnticorruptionLayer_::MapCommandPtr& command) {
    return MapAccess::ExecuteMapCommand(command);
  }
  boost::shared_ptr<_MapAnticorruptionLayer_::ShapeObject> NewShape(_DB_Specs_::EMapObjectType type,
                                                                    const std::wstring& name) {
    auto shape = boost::make_shared<_MapAnticorruptionLayer_::ShapeObject>();
    shape->OType.Set(type);
    shape->Name.Set(name);
    shape->Layer.Set(layer_);
    return shape;
  }
  boost::uuids::uuid Add(const boost::shared_ptr<_MapAnticorruptionLayer_::ShapeObject>& shape) {
    boost::uuids::uuid id{};
    EXPECT_TRUE(Run(factory_->GetShapeCommands()->AddShape_CurMap(shape, &id)));
    return id;
  }
  boost::shared_ptr<_Map_Domain_Model_::MapDomainInfo> context_;
  boost::shared_ptr<_MapAnticorruptionLayer_::CommandFactoryX> factory_;
  boost::uuids::uuid layer_{};
};

// Every child of the polygon is a boundary point, a closing one that repeats the first included;
// the polygon's name becomes the field's name once its points are handed to the field, also when
// the field refuses them as an outline. Corners of no system cannot be placed: nothing happens.
TEST_F(TractorFieldCommandsTest, EveryPlacedChildIsABoundaryPointAndThePolygonNamesTheField) {
  CornerMap map;
  const double d = 0.001;  // about 110 m north, 75 m east
  const std::vector<std::array<double, 2>> square{{48, 11}, {48, 11 + d}, {48 + d, 11 + d}, {48 + d, 11}};
  struct Case {
    const wchar_t* name;
    double storedPerimeter;
    std::vector<std::array<double, 2>> corners;
    bool withSystem;
    bool boundary;
    const wchar_t* fieldName;
  } cases[] = {
      // Three children, the last the first again: more than two points.
      {L"Strip", 300, {{48, 11}, {48 + d, 11 + d}, {48, 11}}, true, true, L"Strip"},
      // Stored as short, measured 400 km round: the field takes no such outline.
      {L"Vast", 800, {{48, 11}, {48, 11 + 1.3}, {48 + 0.9, 11 + 1.3}, {48 + 0.9, 11}}, true, false, L"Vast"},
      {L"Unplaced", 400, square, false, false, L"Before"},
  };
  for (const auto& c : cases) {
    Guidance::GuidanceSession::Instance().Engine().ClearField();
    Settings::SetValueTextById(kFieldName, L"Before", Settings::kDeferChange);
    GuidanceCommands::LoadBoundaryCommand load;
    load.SetShape(map.AddPolygon(c.name, c.storedPerimeter, c.corners, c.withSystem));
    load.Do();
    EXPECT_EQ(load.Loaded(), c.boundary) << Util::WideToUtf8(c.name);
    EXPECT_EQ(Guidance::GuidanceSession::Instance().Engine().HasBoundary(), c.boundary) << Util::WideToUtf8(c.name);
    EXPECT_EQ(Settings::GetValueTextById(kFieldName), c.fieldName);
    EXPECT_EQ(ShownText(), L"");
  }
}

// A frame that never had an origin cannot place a saved field: a failed save, told with the
// save's own message. A frame reset by a boundary start keeps its origin, and the field held in
// it is saved through it; a saved name is written as it was typed.
TEST_F(TractorFieldCommandsTest, ASaveNeedsAnOriginAndKeepsTheTypedName) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::path(Util::GetDataDirectory()) / "Guidance" / "North";
  Settings::SetValueTextById("Stng/Guidance/Field/TmpFieldName", L"\\North", Settings::kDeferChange);
  ASSERT_TRUE(Guidance::GuidanceSession::Instance().Engine().SetBoundaryFromPoints(
      {{0, 0}, {100, 0}, {100, 60}, {0, 60}}));  // driven in the simulator, no fix yet
  GuidanceCommands::SaveFieldCommand save;
  save.Do();
  EXPECT_FALSE(save.Saved());
  EXPECT_EQ(ShownText(), L"Can't save field: \\North");
  window_->GetFirstMessageBox().Hide();
  EXPECT_EQ(Settings::GetValueTextById(kFieldName), L"Before");

  CornerMap map;
  GuidanceCommands::LoadBoundaryCommand load;
  load.SetShape(map.AddPolygon(L"North", 400, {{48, 11}, {48, 11.001}, {48.001, 11.001}, {48.001, 11}}, true));
  load.Do();
  ASSERT_TRUE(load.Loaded());
  LocalFrame::Instance().Reset();  // as a boundary start does, before the next fix
  save.Do();
  ASSERT_TRUE(save.Saved());
  EXPECT_EQ(ShownText(), L"");
  EXPECT_TRUE(fs::exists(folder / "refpoint.shp"));
  EXPECT_EQ(Settings::GetValueTextById(kFieldName), L"\\North");

  // Read back, the field lies where the polygon was.
  Guidance::GuidanceSession::Instance().Engine().ClearField();
  LocalFrame::Instance() = LocalFrame{};
  Guidance::FieldFolder reader(GuidanceField::Instance(), Guidance::GuidanceSession::Instance().GetCoverage(),
                               LocalFrame::Instance());
  ASSERT_TRUE(reader.SetFolder(Util::WideToUtf8(GuidanceCommands::GuidanceFolder())));
  ASSERT_TRUE(reader.OpenField(L"North"));
  const Geo::Ecef corner = Geo::GeodeticToEcef({11 * Geo::kRadiansPerDegree, 48 * Geo::kRadiansPerDegree, 0});
  EXPECT_NEAR(LocalFrame::Instance().ProjectEcef(corner).Length(), 0, 0.01);
}

}  // namespace tractor_field_commands_test
