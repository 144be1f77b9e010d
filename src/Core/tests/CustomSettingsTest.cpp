/*
 * Checks settings created at run time from catalogue prototypes: their ids, values, view texts and
 * bound properties, and the layer choices filled from map queries. Creation is keyed by name, so a
 * repeated call returns the same object and refreshes its view. The fixture puts in-memory maps
 * behind the global query interface, and a test changes those maps to see which calls fill the
 * choices again and what a failed query leaves behind.
 */
#include "Core/Settings/CustomSettings.h"

#include <fstream>

#include "Core/Maps/MapHelpers.h"
#include "Core/Settings/SettingAccessors.h"
#include "Core/tests/CoreTestKit.h"
#include "Core/tests/FakeMapQueries.h"
#include "Settings/Interfaces/ICustomProperty.h"
#include "Settings/Interfaces/ISettingObjectModel.h"
#include "Settings/Interfaces/ISettingViewModel.h"

namespace CoreTest {
namespace {

// Stands in for a bound property by holding its text in memory; change subscriptions are ignored.
class TextProperty : public Settings::ICustomProperty {
 public:
  void SetFromSettingText(const std::wstring& text) override { value = text; }
  void InitFromSettingText(const std::wstring& text) override {
    // Only the first initialisation sets the value, so creating the setting again with an empty
    // default does not wipe it.
    if (!initialised) value = text;
    initialised = true;
  }
  void GetSettingText(std::wstring& out) const override { out = value; }
  void SetEnabled(bool enabled) override { enabled_ = enabled; }
  bool IsEnabled() const override { return enabled_; }
  void Subscribe(ChangeHandler, const void*) override {}
  void Unsubscribe(const void*) override {}
  std::wstring value;
  bool initialised = false;
  bool enabled_ = true;
};

class CustomSettingsTest : public CoreSettingsTest {
 protected:
  void SetUp() override {
    CoreSettingsTest::SetUp();
    Core::SetMapQueries(&maps);
    maps.hasCurrentMap = true;
    // MakeId counts the bytes up from its argument, so these ids differ in their first byte and in
    // all the others.
    maps.currentMap = {MakeId(0x40), L"Current"};
    maps.layersByMap[L"Current"] = {{MakeId(1), L"Points", 1}, {MakeId(0x11), L"Lines", 2}, {MakeId(0x21), L"Areas", 3}};
    maps.layersByMap[L"Next"] = {{MakeId(0x31), L"Only", 1}};
  }
  void TearDown() override {
    // The property source may capture locals of the finished test, and the queries point to a
    // fixture member. Both globals are cleared before the settings model closes.
    Core::SetCurrentLayerPropertySource(nullptr);
    Core::SetMapQueries(nullptr);
    CoreSettingsTest::TearDown();
  }
  static Settings::SettingViewPtr View(const Settings::SettingObjectPtr& setting, int kind) {
    return Settings::GetViewModel()->GetView(setting->GetId().Text(), kind);
  }
  // Lists a view's items as name=caption, in view order. A null view gives an empty list.
  static std::vector<std::wstring> Items(const Settings::SettingViewPtr& view) {
    std::vector<std::wstring> names;
    for (int i = 0; view && i < view->GetItemCount(); ++i)
      names.push_back(std::wstring(view->GetItem(i)->GetName()) + L"=" + view->GetItem(i)->GetCaption());
    return names;
  }
  FakeMapQueries maps;
};

TEST_F(CustomSettingsTest, CreatedOnceFromThePrototype) {
  EXPECT_FALSE(Settings::GetCustomObject("base"));
  Settings::SettingObjectPtr first =
      Settings::GetOrCreateObject("Stng/Prototype/Distance", "base", nullptr, L"Base height", L"");
  ASSERT_TRUE(first);
  // The new id is the name placed under the custom branch, while the unit kind and value type come
  // from the prototype.
  EXPECT_EQ(first->GetId().Text(), "Stng/__Custom__/base");
  EXPECT_EQ(first->GetUnitKind(), 11);
  EXPECT_EQ(first->GetValueType(), 3);
  std::vector<Settings::SettingViewPtr> views;
  Settings::GetViewModel()->GetViews(first->GetId().Text(), views);
  ASSERT_FALSE(views.empty());
  EXPECT_EQ(std::wstring(views.front()->GetCaption()), L"Base height");
  EXPECT_EQ(std::wstring(views.front()->GetShortName()), L"Base height");
  first->SetValue(L"12.5", Settings::kDeferChange);
  // The same name finds the existing object, whose value stays at 12.5. The empty caption is
  // filled from the short name "Hgt", as the empty short name was filled from the caption in the
  // first call.
  Settings::SettingObjectPtr second =
      Settings::GetOrCreateObject("Stng/Prototype/Distance", "base", nullptr, L"", L"Hgt");
  EXPECT_EQ(second.get(), first.get());
  EXPECT_EQ(second->GetValue(), L"12.5");
  EXPECT_EQ(std::wstring(views.front()->GetCaption()), L"Hgt");

  // A missing prototype still gives a setting, with nothing copied.
  Settings::SettingObjectPtr bare = Settings::GetOrCreateObjectWithoutView("Stng/Prototype/Nothing", "bare", L"x", L"");
  ASSERT_TRUE(bare);
  EXPECT_EQ(bare->GetValueType(), 0);
  EXPECT_EQ(bare->GetValue(), L"");
}

TEST_F(CustomSettingsTest, CustomObjectsKeepDefaultsPersistenceAndViewTexts) {
  TextProperty property;
  Settings::SettingObjectPtr setting = Settings::GetOrCreateCustomObject(
      true, "Stng/Prototype/String", "field", &property, L"Field", L"", L"start", L"VER01:0");
  EXPECT_EQ(setting->GetValue(), L"start");
  EXPECT_TRUE(setting->IsPersistent());
  // The default text reaches the bound property as well as the setting.
  EXPECT_EQ(property.value, L"start");
  std::vector<Settings::SettingViewPtr> views;
  Settings::GetViewModel()->GetViews(setting->GetId().Text(), views);
  ASSERT_FALSE(views.empty());
  const std::wstring shortBefore = views.front()->GetShortName();
  // Of the texts given here only the caption is not empty, so it alone changes; the short name and
  // format keep their earlier values.
  Settings::GetOrCreateCustomObject(true, "Stng/Prototype/String", "field", &property, L"Other", L"", L"", L"");
  EXPECT_EQ(std::wstring(views.front()->GetCaption()), L"Other");
  EXPECT_EQ(std::wstring(views.front()->GetShortName()), shortBefore);
  EXPECT_EQ(std::wstring(views.front()->GetFormat()), L"VER01:0");
}

TEST_F(CustomSettingsTest, EnumerationItemsCloneUnderTheParent) {
  Settings::SettingObjectPtr colour = Settings::GetEnumeratorById("Stng/__Custom__/colour", "Stng/Prototype/Color/Navy");
  ASSERT_TRUE(colour);
  // The clone's id is the parent's id plus the last piece of the prototype's, here Navy. A
  // prototype that is no enumeration item, or does not exist, gives null.
  EXPECT_EQ(colour->GetId().Text(), "Stng/__Custom__/colour/Navy");
  EXPECT_FALSE(Settings::GetEnumeratorById("Stng/__Custom__/colour", "Stng/Prototype/Distance"));
  EXPECT_FALSE(Settings::GetEnumeratorById("Stng/__Custom__/colour", "Stng/No/Item"));
}

TEST_F(CustomSettingsTest, LayerChoicesByIndexAndByIdentity) {
  Settings::SettingObjectPtr byIndex = GetOrCreateMapLayerIndexObject("send", L"");
  // An empty map name stands for the current map, whose name is looked up before its layers are
  // read.
  EXPECT_EQ(maps.lastLayerMapName, L"Current");
  EXPECT_EQ(Items(View(byIndex, Settings::kPresetListView)),
            (std::vector<std::wstring>{L"0=Points", L"1=Lines", L"2=Areas"}));
  // Without an earlier choice the first layer is preselected, by its index counted from 0.
  EXPECT_EQ(byIndex->GetValue(), L"0");
  EXPECT_TRUE(byIndex->IsPersistent());
  const Settings::SettingViewPtr choices = View(byIndex, Settings::kChoiceListView);
  EXPECT_EQ(choices->GetColumnCount(), 2);
  EXPECT_EQ(choices->GetColumnWidth(), 0.5);
  // The caption was passed as empty, so a default one is used, and it goes through the translator,
  // as the bracketed context shows.
  EXPECT_EQ(std::wstring(choices->GetCaption()), L"[Screen Helpers]Map Layer");

  // An all-zero id preselects no particular layer, so the value falls to the first item.
  Settings::SettingObjectPtr byIdentity = CreateMapLayerObject("receive", L"Current", boost::uuids::uuid{});
  const std::vector<std::wstring> items = Items(View(byIdentity, Settings::kPresetListView));
  ASSERT_EQ(items.size(), 3u);
  // The item name is the id in upper case and in plain byte order: bytes 01 02 03 04 read
  // 01020304.
  EXPECT_EQ(items[0], L"{01020304-0506-0708-090A-0B0C0D0E0F10}=Points");
  EXPECT_EQ(byIdentity->GetValue(), L"{01020304-0506-0708-090A-0B0C0D0E0F10}");

  // The preselected layer's value is the text of its own item.
  Settings::SettingObjectPtr preselected = CreateMapLayerObject("pre", L"Current", MakeId(0x11));
  ASSERT_TRUE(View(preselected, Settings::kPresetListView)->FindItem(preselected->GetValue().c_str()));
  EXPECT_EQ(std::wstring(View(preselected, Settings::kPresetListView)->FindItem(preselected->GetValue().c_str())->GetCaption()),
            L"Lines");

  // When the query fails, a new object is left without a value, and refilling an existing one
  // returns false and keeps its three items.
  maps.failLayers = true;
  Settings::SettingObjectPtr failed = CreateMapLayerObject("failed", L"Current", MakeId(0x11));
  EXPECT_EQ(failed->GetValue(), L"");
  EXPECT_FALSE(FillMapLayerEnumerator(byIndex, L"", true));
  EXPECT_EQ(Items(View(byIndex, Settings::kPresetListView)).size(), 3u);  // untouched
}

TEST_F(CustomSettingsTest, CurrentLayerFollowsTheMapAndBindsOnce) {
  TextProperty currentLayer;
  currentLayer.value = L"2";
  int asked = 0;
  Core::SetCurrentLayerPropertySource([&] {
    ++asked;
    return &currentLayer;
  });
  Settings::SettingObjectPtr layer = GetCurrentMapLayer();
  // The property source is asked when the setting is first created. The later call reuses both
  // object and property, and reads only the layers again.
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(Items(View(layer, Settings::kPresetListView)).size(), 3u);
  maps.currentMap.name = L"Next";
  Settings::SettingObjectPtr again = GetCurrentMapLayer();
  EXPECT_EQ(again.get(), layer.get());
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(Items(View(layer, Settings::kPresetListView)), std::vector<std::wstring>{L"0=Only"});
}

TEST_F(CustomSettingsTest, MapScopedNames) {
  // A non-zero id wins over the map name, then the name is used, and "Current" stands when both
  // are missing. In this text the first three groups have their bytes reversed, so 01 02 03 04
  // reads 04030201, unlike the layer items.
  EXPECT_EQ(MakeMapSettingName(L"", "MapLayer", L"ignored", MakeId(1)), "MapLayer_{04030201-0605-0807-090A-0B0C0D0E0F10}");
  EXPECT_EQ(MakeMapSettingName(L"Scr", "MapLayer", L"North field", boost::uuids::uuid{}), "ScrMapLayer_North field");
  EXPECT_EQ(MakeMapSettingName(L"", "MapLayer", L"", boost::uuids::uuid{}), "MapLayer_Current");
}

}  // namespace
}  // namespace CoreTest
