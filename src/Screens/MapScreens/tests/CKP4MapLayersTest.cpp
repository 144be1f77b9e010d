// The layers screen over a real map: rows from the layer set, "Apply" writing every layer's
// visibility, the delete action on the checked layers only, the edit switch's preparation of the
// model and the style settings, the localize button's rule and the automation names.

#include <gtest/gtest.h>

#include "Controls/Choices/CKP4CheckBoxControl.h"
#include "MapAccess/MapStyleObject.h"
#include "ScreenModel/Holders/EditLayerScreenModel.h"
#include "Screens/MapScreens/CKP4MapLayers.h"
#include "Core/Settings/SettingAccessors.h"
#include "Screens/MapScreens/EditLayerSettings.h"
#include "Screens/MapScreens/tests/MapListScreensFixture.h"
#include "Utils/tests/Generic/LogCapture.h"

bool MapLayersScreenRegistered();

namespace {

using namespace MapListTest;

class MapLayersTest : public MapListScreensTest {
 protected:
  void SetUp() override {
    MapListScreensTest::SetUp();
    ASSERT_TRUE(MapLayersScreenRegistered());
  }
  CKP4MapLayers* ShowLayers() { return Show<CKP4MapLayers>(CKP4MapLayers::kScreenId); }
  void Check(CKP4MapLayers& screen, int position, bool on) {
    screen.GetRows().at(std::size_t(position)).checkBox->SetChecked(on);
  }
  std::vector<bool> Visibility() {
    std::vector<bool> shown;
    for (const LayerObject& layer : ReadLayers()) shown.push_back(layer.State.Value);
    return shown;
  }
};

TEST_F(MapLayersTest, ApplyWritesEachBoxAndGoesBack) {
  CKP4MapLayers* screen = ShowLayers();
  ASSERT_NE(screen, nullptr);
  ASSERT_EQ(screen->GetRows().size(), 10u);
  // The rows start 10 above the usual top (the theme's status bar 56 and top bound 4).
  EXPECT_FLOAT_EQ(screen->GetRows()[0].editButton->GetRelYPos(), 50.0f);
  const std::vector<bool> before = Visibility();
  for (std::size_t i = 0; i < before.size(); ++i)
    EXPECT_EQ(screen->GetRows()[i].checkBox->IsChecked(), bool(before[i])) << i;
  Check(*screen, 1, false);
  Check(*screen, 4, true);
  Run(screen->GetBottomLineButtons().right.command);
  std::vector<bool> expected = before;
  expected[1] = false;
  expected[4] = true;
  EXPECT_EQ(Visibility(), expected);
  EXPECT_EQ(CurrentId(), kOpenerId);

  // "Cancel" writes nothing.
  screen = ShowLayers();
  ASSERT_NE(screen, nullptr);
  Check(*screen, 0, !expected[0]);
  Run(screen->GetBottomLineButtons().left.command);
  EXPECT_EQ(Visibility(), expected);
}

TEST_F(MapLayersTest, DeleteEmptiesOnlyTheCheckedLayers) {
  const auto kept = AddShape(_DB_Specs_::e_Point, L"Kept", 0);
  const auto gone = AddShape(_DB_Specs_::e_Point, L"Gone", 3);
  CKP4MapLayers* screen = ShowLayers();
  ASSERT_NE(screen, nullptr);
  for (int i = 0; i < 10; ++i) Check(*screen, i, false);
  screen->DeleteSelectedLayerContents();
  EXPECT_TRUE(ShapeExists(kept) && ShapeExists(gone)) << "nothing checked, nothing deleted";
  Check(*screen, 3, true);
  screen->DeleteSelectedLayerContents();
  EXPECT_TRUE(ShapeExists(kept));
  EXPECT_FALSE(ShapeExists(gone));
  EXPECT_EQ(ReadLayers().size(), 10u) << "the layers themselves stay";
}

TEST_F(MapLayersTest, EditFillsTheModelAndTheStyleSettingsBeforeTheSwitch) {
  const std::string editorId = "EditButton:2";
  CKP4MapLayers* screen = ShowLayers();
  ASSERT_NE(screen, nullptr);
  AutoTests::AutoTestObjectMap objects;
  screen->CollectAutoTestObjects(objects);
  for (int i = 0; i < 10; ++i) {
    ASSERT_EQ(objects.count("EditButton:" + std::to_string(i)), 1u) << i;
    EXPECT_EQ(objects["EditButton:" + std::to_string(i)], screen->GetRows()[std::size_t(i)].editButton);
    // The boxes keep the name their caption gives them: by name only the first row's is found.
    EXPECT_EQ(screen->GetRows()[std::size_t(i)].checkBox->GetAutoTestId(), "Show") << i;
  }
  ASSERT_EQ(objects.count("Show"), 1u);
  EXPECT_EQ(objects["Show"], screen->GetRows()[0].checkBox);
  Run(screen->GetRows()[2].editCommand);
  EXPECT_EQ(CurrentId(), CKP4MapLayers::kEditLayerScreenId);
  auto* model = Model<SCREEN_MODEL::EditLayerScreenModel>();
  EXPECT_EQ(model->GetLayerId(), ToGuid(layers_[2].ID.Value));
  EXPECT_EQ(model->GetLayerPosition(), 2);
  EXPECT_EQ(model->GetName(), layers_[2].Name.Value);
  EXPECT_FALSE(Settings::GetValueTextById(EditLayerSettings::kColor).empty());
  EXPECT_FALSE(Settings::GetValueTextById(EditLayerSettings::kFont).empty());
  const std::wstring preset = Settings::GetValueTextById(EditLayerSettings::kPreset);
  EXPECT_TRUE(preset == L"All" || preset == L"Contour") << preset;
}

TEST_F(MapLayersTest, ALayerWhoseStyleMatchesNoPresetIsTakenIntoTheModelButNotOpened) {
  const LayerObject& broken = layers_[5];
  ASSERT_FALSE(broken.StyleID.Value.is_nil());
  boost::shared_ptr<MapStyleObject> style;
  ASSERT_TRUE(MapAccess::ExecuteMapCommand(factory_->GetMapStyleCommands()->ReadMapStyle_CurMap(broken.StyleID.Value, &style)));
  style->FlagsBit0.Set(true);
  style->FlagsBit1.Set(false);
  style->Font.Set(std::wstring(L"FNT_19_BOLD"));
  ASSERT_TRUE(MapAccess::ExecuteMapCommand(factory_->GetMapStyleCommands()->UpdateMapStyle_CurMap(style)));
  CKP4MapLayers* screen = ShowLayers();
  ASSERT_NE(screen, nullptr);
  const int before = CurrentId();
  Run(screen->GetRows()[5].editCommand);
  EXPECT_EQ(CurrentId(), before) << "Can't find layer drawing preset: no switch";
  // The layer is named to the model and the style's values written before the preset is looked for.
  EXPECT_EQ(Settings::GetValueTextById(EditLayerSettings::kFont), L"FNT_19_BOLD");
  auto* model = Model<SCREEN_MODEL::EditLayerScreenModel>();
  EXPECT_EQ(model->GetLayerId(), ToGuid(broken.ID.Value));
  EXPECT_EQ(model->GetLayerPosition(), 5);
  EXPECT_EQ(model->GetName(), broken.Name.Value);
}

TEST_F(MapLayersTest, TheLocalizeButtonNeedsExactlyOneGeodeticAndOneLocalLayer) {
  CKP4MapLayers* screen = ShowLayers();
  ASSERT_NE(screen, nullptr);
  // Every layer of a new map is in the map's geodetic system.
  for (const std::vector<int>& checked : {std::vector<int>{}, {0}, {0, 1}, {0, 1, 2}}) {
    for (int i = 0; i < 10; ++i) Check(*screen, i, false);
    for (int i : checked) Check(*screen, i, true);
    screen->Update(nullptr);
    EXPECT_TRUE(screen->GetLocalizeButton()->IsGrayedOut()) << checked.size();
  }
  CKP4MapLayers::CCreateLocalizationCommand localize(screen);
  TestSupport::LogCapture log;
  EXPECT_FALSE(localize.CanSwitch());
  // The warning goes the way of the program's other refusals: the box and the log.
  const std::wstring warning = L"Please select two layers for Local and WGS-84 control points!!! exception:\n";
  EXPECT_EQ(MessageText(), warning);
  EXPECT_NE(log.TextNow().find(warning), std::wstring::npos) << log.TextNow();
}

}  // namespace
