/*
 * Checks how the shapes filter turns stored settings into the criteria a map query takes, and how
 * the points list steers it. Tests write setting texts by key, as a screen would, and then read
 * the model, FillCriteria or the stored values. The points list's selection request swaps which
 * variants of map type and object type the filter points to. With a map open, the layer choice
 * goes to the map on Deactivate and comes back through SetFilter, while the sort and the map type
 * survive a restart in the settings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScreenModel/Map/KP4AllPointsScreenModel.h"
#include "ScreenModel/Map/MapModel.h"
#include "ScreenModel/Map/ShapesFilterModel.h"
#include "Survey/tests/MapWorld/ProgramModelsFixture.h"

namespace {

using SCREEN_MODEL::KP4AllPointsScreenModel;
using SCREEN_MODEL::ShapesFilterModel;

class ShapesFilter : public ScreenModelsTest::ProgramModelsTest {
 protected:
  ShapesFilterModel* Filter() { return Model<ShapesFilterModel>(); }
  // The key part starts with an underscore and follows the model's name without a separator, as in
  // ShapesFilterModel_LayerState_9; the settings file uses the same joined name.
  static std::string Id(const std::string& key) { return "Stng/__Custom__/ShapesFilterModel" + key; }
  // Reads whether each layer box can be used, which is apart from whether it is ticked: GetValue
  // can stay true on a disabled box.
  static std::vector<bool> Enabled(ShapesFilterModel& model) {
    std::vector<bool> enabled;
    for (auto& layer : model._layerStates) enabled.push_back(layer.IsEnabled());
    return enabled;
  }
};

TEST_F(ShapesFilter, AFreshInstallationGivesTheDefaultCriteria) {
  _MapAnticorruptionLayer_::ShapesFilterCriteria criteria;
  Filter()->FillCriteria(criteria);
  EXPECT_FALSE(criteria.currentMapOnly);
  EXPECT_EQ(criteria.objectType, 1);
  EXPECT_EQ(criteria.sortMode, 1);
  EXPECT_EQ(criteria.layerFlags, std::vector<bool>(10, true));
  ASSERT_EQ(criteria.codeFilters.size(), 4u);
  for (const auto& filter : criteria.codeFilters) {
    EXPECT_TRUE(filter.Active);
    EXPECT_EQ(filter.CodeID, 0);
    // One sum checks four operators: the condition codes tested below are 0, 2, 3 and 16, so none
    // can cancel another.
    EXPECT_EQ(filter.CodeNameOperator + filter.CodeIDOperator + filter.CodeCategoryOperator +
                  filter.CodeDescriptionOperator,
              0);
    ASSERT_EQ(filter.Attributes.size(), 7u);
    for (const auto& row : filter.Attributes) EXPECT_TRUE(row.First.empty() && row.Operator == 0);
  }
  // The keys of the settings, as the screens bind them.
  EXPECT_EQ(Value(Id("_CodeFilter_2_Attributes_6_codeAttrValues")), L"");
  EXPECT_EQ(Value(Id("_LayerState_9")), L"on");
  EXPECT_EQ(Filter()->_mapType_variable.GetChoiceSettingId("Stng/Maps/Items2Show/Map/SelectedPoints"),
            Id("_mapType_variable") + "/SelectedPoints");
}

TEST_F(ShapesFilter, TextCodesAreExactAndUnknownTextsAreNeutral) {
  struct Case {
    const wchar_t* text;
    int condition;
    int objectType;
  };
  // Each text goes through both lookups, so a condition word must also give object type 0 and an
  // object word condition 0. Case counts: "Points" is 1, "points" is 0.
  for (const Case& c : {Case{L"OFF", 0, 0}, Case{L"EQUAL", 2, 0}, Case{L"UNEQUAL", 3, 0}, Case{L"LIKE", 16, 0},
                        Case{L"equal", 0, 0}, Case{L"Points", 0, 1}, Case{L"Polyline", 0, 5}, Case{L"Parcel", 0, 6},
                        Case{L"Trajectory", 0, 15}, Case{L"points", 0, 0}, Case{L"", 0, 0}}) {
    EXPECT_EQ(ShapesFilterModel::GetConditionCode(c.text), c.condition) << Util::WideToUtf8(c.text);
    EXPECT_EQ(ShapesFilterModel::GetObjectTypeCode(c.text), c.objectType) << Util::WideToUtf8(c.text);
  }
  ShapesFilterModel& filter = *Filter();
  Write(Id("_sortProperty"), L"Chronological");
  int sort = 0;
  bool currentOnly = true;
  filter.GetListOptions(sort, currentOnly);
  EXPECT_EQ(sort, 2);
  EXPECT_FALSE(currentOnly);
}

TEST_F(ShapesFilter, ScopeEnablesTheLayersAndClearingANameSwitchesItsRowOff) {
  ShapesFilterModel& filter = *Filter();
  filter.Activate();
  filter.Activate();  // a second activation leaves one subscription
  Write(Id("_mapType_variable"), L"SelectedPoints");
  EXPECT_EQ(Enabled(filter), std::vector<bool>(10, true));
  // AllPoints disables the ten boxes through the handler that Activate subscribed, yet keeps their
  // ticks, as box 3 shows.
  Write(Id("_mapType_variable"), L"AllPoints");
  EXPECT_EQ(Enabled(filter), std::vector<bool>(10, false));
  EXPECT_TRUE(filter._layerStates[3].GetValue());

  // No map: nothing is written, the error text is dropped with the screen, the handler goes.
  filter.Deactivate();
  EXPECT_TRUE(filter.GetErrorText().empty());
  Write(Id("_mapType_variable"), L"SelectedPoints");
  EXPECT_EQ(Enabled(filter), std::vector<bool>(10, false));

  // The filter is deactivated by now, so the rule that an empty name sets its condition to OFF
  // does not depend on Activate. Renaming Colour to Size keeps LIKE; only the empty text clears
  // it.
  const std::string row = "_CodeFilter_1_Attributes_4";
  Write(Id(row + "_codeAttrNames"), L"Colour");
  Write(Id(row + "_codeAttrConditions"), L"LIKE");
  Write(Id(row + "_codeAttrNames"), L"Size");
  EXPECT_EQ(Value(Id(row + "_codeAttrConditions")), L"LIKE");
  Write(Id(row + "_codeAttrNames"), L"");
  EXPECT_EQ(Value(Id(row + "_codeAttrConditions")), L"OFF");
}

TEST_F(ShapesFilter, SetFilterWithoutAMapKeepsTheLayersAndStoresTheTexts) {
  ShapesFilterModel& filter = *Filter();
  // With no map to read layers from, SetFilter must leave the box switched off here as it is.
  Write(Id("_LayerState_2"), L"off");
  filter.SetFilter(L"GNSS DATA to Show", L"all", L"current", false);
  EXPECT_EQ(filter.GetTitle(), L"GNSS DATA to Show");
  EXPECT_EQ(filter.GetAllMapsCaption(), L"all");
  EXPECT_EQ(filter.GetCurrentMapCaption(), L"current");
  EXPECT_FALSE(filter._showShapeOptions);
  EXPECT_FALSE(filter._layerStates[2].GetValue());
}

TEST_F(ShapesFilter, APointsListRequestChoosesTheFixedOrVariablePairAndReplacesTheOldRequest) {
  KP4AllPointsScreenModel& list = *Model<KP4AllPointsScreenModel>();
  ShapesFilterModel& filter = *Filter();
  // Polyline would be object type 5. The first request, with both flags false, uses the fixed
  // variants, so the criteria give type 1 and the current map only; the later one with both flags
  // true reads the stored Polyline and gives 5.
  Write(Id("_objectType_variable"), L"Polyline");
  std::vector<GUID> chosen;
  list.SetSelectionRequest(L"Map Points", 203, L"To Map", [&chosen](const GUID& id) { chosen.push_back(id); },
                           false, false);
  EXPECT_EQ(filter._mapType, &filter._mapType_fixed);
  EXPECT_FALSE(filter._mapType->IsEnabled());
  EXPECT_EQ(Enabled(filter), std::vector<bool>(10, true));
  _MapAnticorruptionLayer_::ShapesFilterCriteria criteria;
  filter.FillCriteria(criteria);
  EXPECT_TRUE(criteria.currentMapOnly);
  EXPECT_EQ(criteria.objectType, 1);
  list.NotifySelection();
  ASSERT_EQ(chosen.size(), 1u);
  EXPECT_EQ(chosen[0].Data1, 0u);  // nothing selected: the all-zero id

  // This request carries an empty callback and replaces the first, so the lambda that fills chosen
  // must not run again.
  list.SetSelectionRequest(L"All Points", 2, L"OK", KP4AllPointsScreenModel::SelectionCallback(), true, true);
  EXPECT_EQ(list.title, L"All Points");
  EXPECT_EQ(list.returnScreenId, 2);
  EXPECT_EQ(list.buttonCaption, L"OK");
  EXPECT_EQ(filter._objectType, &filter._objectType_variable);
  // The request only picks the variants: the layer boxes follow the scope when the filter reads
  // the layer set, not here.
  EXPECT_EQ(Enabled(filter), std::vector<bool>(10, true));
  list.selectedObjectId.Data1 = 5;
  list.NotifySelection();  // empty callback: nothing called
  EXPECT_EQ(chosen.size(), 1u);
  filter.FillCriteria(criteria);
  EXPECT_EQ(criteria.objectType, 5);
}

// The whole road: a caller opens the points list, the user changes the sort and one layer on the
// filter screen, the list reads the shapes with the filled criteria; after a restart the sort
// is kept and the layer choice is back at its default.
TEST_F(ShapesFilter, FilterOnARealMapSurvivesARestartExceptTheLayerChoice) {
  // The second argument is the layer: B and D lie on layer 0, which is switched off below, so the
  // alphabetical read leaves A and C.
  StartMap();
  AddPoint(L"B on 0", 0);
  AddPoint(L"A on 1", 1);
  AddPoint(L"C on 3", 3);
  AddPoint(L"D on 0", 0);

  auto& list = *Model<KP4AllPointsScreenModel>();
  auto& map = *Model<SCREEN_MODEL::MapModel>();
  list.SetSelectionRequest(L"Map Points", 203, L"To Map",
                           [&map](const GUID& id) { map.SetSelectedObjectId(id); }, true, false);
  ShapesFilterModel& filter = *Filter();
  filter.SetFilter(L"Points to Show", L"All Maps", L"Current Map (below layers)", true);
  filter.Activate();
  Write(Id("_mapType_variable"), L"SelectedPoints");
  Write(Id("_sortProperty"), L"Alphabetical");
  Write(Id("_LayerState_0"), L"off");
  // Leaving the screen is what stores the ticks in the map; the layer checks therefore come after
  // Deactivate.
  filter.Deactivate();
  EXPECT_FALSE(ReadLayers()[0].State.GetValue());
  EXPECT_TRUE(ReadLayers()[1].State.GetValue());

  _MapAnticorruptionLayer_::ShapesFilterCriteria criteria;
  filter.FillCriteria(criteria);
  boost::shared_ptr<std::vector<_MapAnticorruptionLayer_::ShapeObject>> shapes;
  ASSERT_TRUE(MapAccess::ExecuteMapCommand(factory_->GetShapeCommands()->ReadShapes(&shapes, criteria, false, false, false)));
  ASSERT_TRUE(shapes);
  std::vector<std::wstring> names;
  for (const auto& shape : *shapes) names.push_back(shape.Name.GetValue());
  EXPECT_EQ(names, (std::vector<std::wstring>{L"A on 1", L"C on 3"}));

  Write(Id("_sortProperty"), L"Chronological");
  Restart();
  ShapesFilterModel& again = *Filter();
  EXPECT_EQ(again._sortProperty.GetValue(), L"Chronological");
  EXPECT_EQ(again._mapType_variable.GetValue(), L"SelectedPoints");
  // Layer 0 is on again because its tick is missing from the settings file; the map still holds it
  // as off until SetFilter reads it.
  EXPECT_TRUE(again._layerStates[0].GetValue());
  EXPECT_NE(SettingsFile().find("ShapesFilterModel_sortProperty=Chronological"), std::string::npos);
  EXPECT_EQ(SettingsFile().find("ShapesFilterModel_LayerState_0"), std::string::npos);
  // The next list that opens the filter reads the layer choice from the map again.
  again.SetFilter(L"Points to Show", L"", L"", true);
  EXPECT_FALSE(again._layerStates[0].GetValue());
}

}  // namespace
