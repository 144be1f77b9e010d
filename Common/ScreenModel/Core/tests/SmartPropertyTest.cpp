/*
 * Checks a property bound to a setting: where its first value comes from, when handlers are
 * called, and which way later changes travel. Binding derives a setting under "Stng/__Custom__/"
 * from a prototype and a key. From then on Write changes the setting and the property follows,
 * while SetValue changes the property and Value reads the setting back. The tests share no
 * properties, and the "Probe_" keys name the settings they make. The later tests cover item
 * choices, view texts, a restart, and what happens when several properties use one setting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ModelSettingsFixture.h"
#include "ScreenModel/Core/TSmartProperty.h"
#include "Settings/Interfaces/ISettingObject.h"
#include "Settings/Interfaces/ISettingView.h"
#include "Settings/Interfaces/ISettingViewModel.h"
#include "Settings/Model/SettingsAccess.h"

namespace {

using Settings::TSmartProperty;

// Adds nothing to the base fixture; it only gives the suite its name. Write, Value, CloseSettings,
// OpenSettings and SettingsFile are inherited.
class SmartProperty : public ScreenModelTest::ModelSettingsTest {};

TEST_F(SmartProperty, StartsWithThePrototypesDefaultAndRaisesOnce) {
  TSmartProperty<bool> flag;
  int raised = 0;
  // The second argument is the owner's address, the tag that Unsubscribe later matches.
  // Subscribing before the binding lets the counter see the first value.
  flag.Subscribe([&raised](int) { ++raised; }, this);
  flag.BindToSetting(false, "Stng/Prototype/Bool", "Probe_flag");
  EXPECT_TRUE(flag.GetValue());
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(flag.GetSettingId(), "Stng/__Custom__/Probe_flag");
  EXPECT_EQ(Value("Stng/__Custom__/Probe_flag"), L"on");

  // The setting side compares exactly: "ON" is not "on".
  Write("Stng/__Custom__/Probe_flag", L"ON");
  EXPECT_FALSE(flag.GetValue());
  // The property holds false after "ON", so this is a real change and writes the exact text "on"
  // back.
  flag.SetValue(true);
  EXPECT_EQ(Value("Stng/__Custom__/Probe_flag"), L"on");
}

TEST_F(SmartProperty, IntTextThatIsNoIntegerGivesTheLargestInt) {
  TSmartProperty<int> number;
  int raised = 0;
  number.Subscribe([&raised](int) { ++raised; }, this);
  number.BindToSetting(true, "Stng/Prototype/ShapeDescription/CodeNumber", "Probe_number");
  EXPECT_EQ(number.GetValue(), 0);
  EXPECT_EQ(raised, 1) << "the first value, equal to the one held, is told once";
  for (const auto& text : {std::wstring(L"12a"), std::wstring(L""), std::wstring(L"99999999999")}) {
    // A valid number goes in before each bad text. Without it the second and third rounds would
    // pass on the 2147483647 left by the round before, even if their text had been ignored.
    Write("Stng/__Custom__/Probe_number", L"5");
    Write("Stng/__Custom__/Probe_number", text);
    EXPECT_EQ(number.GetValue(), 2147483647) << Util::WideToUtf8(text);
  }
  Write("Stng/__Custom__/Probe_number", L"-17");
  EXPECT_EQ(number.GetValue(), -17);
}

TEST_F(SmartProperty, ModifiedAndEnabledFlagsRaiseOnlyOnChange) {
  TSmartProperty<std::wstring> text;
  int raised = 0;
  text.Subscribe([&raised](int) { ++raised; }, this);
  // A write equal to the value held raises nothing, the first one too; it marks the property
  // modified, so the setting's text no longer replaces it.
  text.SetValue(L"");
  EXPECT_EQ(raised, 0);
  text.InitFromSettingText(L"ignored");
  EXPECT_EQ(text.GetValue(), L"");
  // From "" to "x" is the first real change, so the count goes from 0 to 1.
  text.SetValue(L"x");
  EXPECT_EQ(raised, 1);
  text.SetEnabled(false);
  // One handler counts value and enabled changes alike. The first SetEnabled(false) takes the
  // count from 1 to 2; repeating it changes nothing and stays silent.
  text.SetEnabled(false);
  EXPECT_EQ(raised, 2);
  EXPECT_FALSE(text.IsEnabled());
}

// The first value from the setting's text is told once, also when it equals the one held.
TEST_F(SmartProperty, TheFirstInitialisationInformsAlsoWhenTheValueStays) {
  TSmartProperty<int> number;
  int raised = 0;
  number.Subscribe([&raised](int) { ++raised; }, this);
  number.InitFromSettingText(L"0");
  EXPECT_EQ(raised, 1);
  // Only the first setting text is taken this way. "4" comes second, so the value stays 0 and no
  // handler runs.
  number.InitFromSettingText(L"4");
  EXPECT_EQ(number.GetValue(), 0);
  EXPECT_EQ(raised, 1);
}

TEST_F(SmartProperty, UnsubscribeRemovesOneOwnersHandlersOnly) {
  TSmartProperty<int> number;
  int first = 0;
  int second = 0;
  // Both owners hold 0, so only their addresses tell them apart.
  const int ownerA = 0;
  const int ownerB = 0;
  number.Subscribe([&first](int) { ++first; }, &ownerA);
  number.Subscribe([&first](int) { ++first; }, &ownerA);
  number.Subscribe([&second](int) { ++second; }, &ownerB);
  // One call drops both handlers of ownerA. SetValue(3) then reaches ownerB's alone, which leaves
  // first at 0 and second at 1.
  number.Unsubscribe(&ownerA);
  number.SetValue(3);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(SmartProperty, ChoicesAreItemsOfThePropertysOwnSetting) {
  TSmartProperty<std::wstring> scope;
  scope.BindToSetting(true, "Stng/Maps/Items2Show/Map", "Probe_scope");
  // Items are named by their id under the prototype. Adding the same one twice is harmless, and an
  // id outside "Map" is not taken up.
  scope.AddItem("Stng/Maps/Items2Show/Map/AllPoints");
  scope.AddItem("Stng/Maps/Items2Show/Map/AllPoints");
  scope.AddItem("Stng/Maps/Items2Show/Sort");  // not an item
  // The prototype's part of the id is replaced by the property's own setting id, and the last
  // part, "AllPoints", stays.
  EXPECT_EQ(scope.GetChoiceSettingId("Stng/Maps/Items2Show/Map/AllPoints"), "Stng/__Custom__/Probe_scope/AllPoints");
  EXPECT_EQ(scope.GetChoiceSettingId("Stng/Maps/Items2Show/Sort"), "");
  // This id lies under the prototype but was never added, so the answer is the empty string, as
  // for a non-item.
  EXPECT_EQ(scope.GetChoiceSettingId("Stng/Maps/Items2Show/Map/SelectedPoints"), "");
  EXPECT_EQ(scope.GetValue(), L"AllPoints");
}

// Texts given to the setting go into every view and the default; empty ones leave the
// prototype's.
TEST_F(SmartProperty, CreateSettingWritesTheGivenTextsIntoTheViewsAndTheDefault) {
  // Collects the views of one setting id, so that the made setting and its prototype are read in
  // the same way.
  const auto views = [](const std::string& id) {
    std::vector<Settings::SettingViewPtr> found;
    Settings::GetSettingViewModel()->GetViews(id, found);
    return found;
  };
  TSmartProperty<std::wstring> name;
  // The texts after the key are, in order, the caption, the short name, the default value and the
  // format, as the checks below show.
  name.CreateSetting(false, "Stng/Prototype/ShapeDescription/CodeName", "Probe_named", L"Height", L"H", L"tree",
                     L"%.3f");
  EXPECT_EQ(name.GetValue(), L"tree");
  const auto named = views(name.GetSettingId());
  // The loop below would pass without checking anything if there were no views.
  ASSERT_FALSE(named.empty());
  for (const auto& view : named) {
    EXPECT_EQ(std::wstring(view->GetCaption()), L"Height");
    EXPECT_EQ(std::wstring(view->GetShortName()), L"H");
    EXPECT_EQ(std::wstring(view->GetFormat()), L"%.3f");
  }

  TSmartProperty<std::wstring> plain;
  plain.CreateSetting(false, "Stng/Prototype/ShapeDescription/CodeName", "Probe_plain", L"", L"", L"", L"");
  const auto prototype = views("Stng/Prototype/ShapeDescription/CodeName");
  const auto kept = views(plain.GetSettingId());
  // Must stop the test on a mismatch, because the loop uses one index for both vectors.
  ASSERT_EQ(kept.size(), prototype.size());
  for (std::size_t i = 0; i < kept.size(); ++i) {
    EXPECT_EQ(std::wstring(kept[i]->GetCaption()), std::wstring(prototype[i]->GetCaption()));
    EXPECT_EQ(std::wstring(kept[i]->GetFormat()), std::wstring(prototype[i]->GetFormat()));
  }
  EXPECT_EQ(plain.GetValue(), Value("Stng/Prototype/ShapeDescription/CodeName"));
}

TEST_F(SmartProperty, ARestartKeepsStoredValuesAndDropsUnstoredOnes) {
  {
    // The first argument decides about storing: sort is bound with true and reaches the settings
    // file, layer with false and does not. The block destroys both properties before the settings
    // close, so the ones made after the restart start afresh.
    TSmartProperty<std::wstring> sort;
    TSmartProperty<bool> layer;
    sort.BindToSetting(true, "Stng/Maps/Items2Show/Sort", "Probe_sort");
    layer.BindToSetting(false, "Stng/Prototype/Bool", "Probe_layer");
    // The filter screens change values through the settings, which store them.
    Write("Stng/__Custom__/Probe_sort", L"Chronological");
    Write("Stng/__Custom__/Probe_layer", L"off");
    EXPECT_EQ(sort.GetValue(), L"Chronological");
    EXPECT_FALSE(layer.GetValue());
  }
  CloseSettings();
  EXPECT_NE(SettingsFile().find("Stng/__Custom__/Probe_sort=Chronological"), std::string::npos) << SettingsFile();
  // Searches for the bare key, so the setting must not appear in the file in any form.
  EXPECT_EQ(SettingsFile().find("Probe_layer"), std::string::npos);
  OpenSettings();
  TSmartProperty<std::wstring> sort;
  TSmartProperty<bool> layer;
  // The same prototype and key lead back to the same setting id, which is how the stored text is
  // found again.
  sort.BindToSetting(true, "Stng/Maps/Items2Show/Sort", "Probe_sort");
  layer.BindToSetting(false, "Stng/Prototype/Bool", "Probe_layer");
  EXPECT_EQ(sort.GetValue(), L"Chronological");
  // Nothing was stored for layer, so the "off" of the first run is gone and the prototype's
  // default, true, is back.
  EXPECT_TRUE(layer.GetValue());
}

TEST_F(SmartProperty, AFoundSettingIsSharedAsItIsAndOnlyItsMakerReleasesIt) {
  TSmartProperty<std::wstring> first;
  first.BindToSetting(false, "Stng/Maps/Items2Show/Sort", "Probe_shared");
  { std::vector<TSmartProperty<std::wstring>> copies(3, first); }
  {
    TSmartProperty<std::wstring> second;
    // The key exists already, so this binding finds the setting that first made. It reads the same
    // object but does not become the property that the setting calls.
    second.BindToSetting(false, "Stng/Maps/Items2Show/Sort", "Probe_shared");
    EXPECT_EQ(second.GetSetting(), first.GetSetting());
    Write("Stng/__Custom__/Probe_shared", L"Alphabetical");
    EXPECT_EQ(first.GetValue(), L"Alphabetical") << "the setting keeps calling the property that made it";
    EXPECT_NE(second.GetValue(), L"Alphabetical");
  }
  // Neither the copies nor the second binder detached the maker.
  Write("Stng/__Custom__/Probe_shared", L"Chronological");
  EXPECT_EQ(first.GetValue(), L"Chronological");
  // The maker still writes through to the setting, so both directions have survived the end of the
  // copies and of second.
  first.SetValue(L"Alphabetical");
  EXPECT_EQ(Value("Stng/__Custom__/Probe_shared"), L"Alphabetical");
}

TEST_F(SmartProperty, BindingTheSameKeyAgainKeepsThePropertyTheSettingsSource) {
  TSmartProperty<std::wstring> sort;
  // Binds twice to one key, the second time through CreateSetting. The property meets its own
  // setting there and must stay the one it calls, in both directions.
  sort.BindToSetting(false, "Stng/Maps/Items2Show/Sort", "Probe_again");
  sort.CreateSetting(false, "Stng/Maps/Items2Show/Sort", "Probe_again", L"Sort", std::wstring(), std::wstring(),
                     std::wstring());
  Write("Stng/__Custom__/Probe_again", L"Alphabetical");
  EXPECT_EQ(sort.GetValue(), L"Alphabetical");
  sort.SetValue(L"Chronological");
  EXPECT_EQ(Value("Stng/__Custom__/Probe_again"), L"Chronological");

  // Moving to another key lets the first setting go.
  sort.BindToSetting(false, "Stng/Maps/Items2Show/Sort", "Probe_other");
  // The former setting no longer reaches the property, which keeps "Chronological". The same text
  // written to "Probe_other" below is taken.
  Write("Stng/__Custom__/Probe_again", L"Alphabetical");
  EXPECT_EQ(sort.GetValue(), L"Chronological");
  Write("Stng/__Custom__/Probe_other", L"Alphabetical");
  EXPECT_EQ(sort.GetValue(), L"Alphabetical");
}

}  // namespace
