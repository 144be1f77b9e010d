/*
 * Checks how a single setting object behaves, from the flags derived from its id to its value,
 * enabled state, parent link and reload. The first four tests use the objects directly; the rest
 * go through the TestModel of the fixture. Those write the settings file first when they need
 * stored text, then call OpenModel, then fetch objects by id. A change made on an object comes
 * back to the model, which tells the subscribed observers. The observers are local variables, so a
 * test that subscribes one ends with UnsubscribeAll.
 */
#include <atomic>
#include <thread>
#include <vector>

#include "Settings/Objects/BasicEnumeratorClass.h"
#include "Settings/Objects/ValueToSettingText.h"
#include "Settings/tests/SettingsTestKit.h"

namespace SettingsTest {
namespace {

using Settings::BaseSettingObject;

// The match is case-sensitive and the slash after the family name counts: "Stng/Temporary/..."
// gives 8, while "Stng/Temporary" and "Stng/TemporaryX" give 1, as does the lower-case
// "Stng/common/...". An id of no special family, the empty one included, gives 1.
TEST(SettingIdFlags, FollowThePrefixOfTheId) {
  const struct {
    const char* id;
    int flags;
  } cases[] = {
      {"Stng/Temporary/SaveRecallSetting/SettingName", 8},
      {"Stng/Gnss/ASIC_Frequency", 33},
      {"Stng/Gnss_Advanced/X", 33},
      {"Stng/Communication/X", 33},
      {"Stng/Antenna/Height", 33},
      {"Stng/__Custom__/Dist", 16},
      {"Stng/Common/Language/Language", 4},
      {"Stng/Units/Distance", 1},
      {"Stng/TemporaryX", 1},
      {"Stng/Temporary", 1},
      {"Stng/common/System/Debug", 1},
      {"", 1},
  };
  for (const auto& c : cases) EXPECT_EQ(c.flags, BaseSettingObject::FlagsForId(c.id)) << c.id;
}

// TestModel::GetObject returns this object for an id without a creator, so callers can use the
// result without a null check. A written value is dropped: after L"x" the value still reads as
// empty.
TEST(DummyObject, AnswersEmptyAndDoesNothing) {
  Settings::SettingObjectPtr dummy = Settings::GetDummySettingObject();
  dummy->SetValue(L"x", 1);
  EXPECT_EQ("", dummy->GetId().Text());
  EXPECT_EQ(0, dummy->GetFlags());
  EXPECT_EQ(L"", dummy->GetValue());
  EXPECT_EQ(L"", dummy->GetDefault());
  EXPECT_FALSE(dummy->IsEnabled());
  EXPECT_FALSE(dummy->IsPersistent());
}

// 0.1 has no exact binary form, so its 17th digit shows as the trailing 1. 0.5 and 2.0 are exact
// and come out without padding zeros. Seventeen digits are enough to read any IEEE double back
// unchanged.
TEST(ValueToSettingText, UsesSeventeenSignificantDigits) {
  EXPECT_EQ(L"0.5", Settings::ValueToSettingText(0.5));
  EXPECT_EQ(L"2", Settings::ValueToSettingText(2.0));
  EXPECT_EQ(L"0.10000000000000001", Settings::ValueToSettingText(0.1));
  EXPECT_EQ(L"-12", Settings::ValueToSettingText(-12));
}

// The handler writes into released by reference, so that string is declared outside the block and
// outlives both pointers.
TEST(ReferenceCount, LastReleaseCallsTheHandlerThenDestroys) {
  std::string released;
  {
    Settings::SettingObjectPtr object(new Settings::SettingObject());
    static_cast<Settings::SettingObject*>(object.get())->SetId("Stng/Units/Distance");
    static_cast<Settings::SettingObject*>(object.get())
        ->SetReleaseHandler([&](const Settings::TObjectId<std::string>& id) { released = id; });
    Settings::SettingObjectPtr copy = object;
    object.reset();
    // The reset gave up one of two references. The copy still holds the object here, and the
    // handler runs when the copy ends with the block.
    EXPECT_EQ("", released);
  }
  EXPECT_EQ("Stng/Units/Distance", released);
}

class SettingObjectTest : public ModelTest {};

// The file holds only the distance, so the height falls back to the default "+7.2" given by its
// creator. Unit kind and value type also come from the creator and need no entry in the file.
TEST_F(SettingObjectTest, FirstReadGivesTheStoredTextOrTheDefault) {
  Write("data/KP4Settings.ini", "[F2]\nStng/Units/Distance=LENGTH_US_FEET\n\n");
  OpenModel();
  EXPECT_EQ(L"LENGTH_US_FEET", model.GetObject("Stng/Units/Distance")->GetValue());
  EXPECT_EQ(L"+7.2", model.GetObject("Stng/Antenna/Height")->GetValue());
  EXPECT_EQ(11, model.GetObject("Stng/Antenna/Height")->GetUnitKind());
  EXPECT_EQ(Settings::kRealValue, model.GetObject("Stng/Antenna/Height")->GetValueType());
}

TEST_F(SettingObjectTest, EqualTextIsDroppedAndFirstWriteComparesWithTheLoadedValue) {
  Write("data/KP4Settings.ini", "[F2]\nStng/Units/Distance=LENGTH_US_FEET\n\n");
  OpenModel();
  RecordingObserver observer;
  model.observers.Subscribe("Stng/Units/Distance", &observer);
  // The object is fetched but not read, so the first SetValue has to load the stored text itself
  // before it can compare.
  auto distance = model.GetObject("Stng/Units/Distance");
  distance->SetValue(L"LENGTH_US_FEET", 0);  // equal to the stored text, not to ""
  EXPECT_EQ(0, observer.Calls("Stng/Units/Distance"));
  // Mode 0 only parks the change until a commit, yet the observer hears of it at once. The second,
  // equal write adds no call, so the count stays at 1.
  distance->SetValue(L"LENGTH_METRIC", 0);
  distance->SetValue(L"LENGTH_METRIC", 0);
  EXPECT_EQ(1, observer.Calls("Stng/Units/Distance"));
  model.observers.UnsubscribeAll(&observer);
}

TEST_F(SettingObjectTest, DisabledObjectIgnoresWrites) {
  OpenModel();
  RecordingObserver observer;
  auto debug = model.GetObject("Stng/Common/System/Debug");
  // Disabling comes before the subscription, so the zero calls expected below concern the dropped
  // write alone.
  debug->SetEnabled(false);
  model.observers.Subscribe("Stng/Common/System/Debug", &observer);
  debug->SetValue(L"on", 1);
  EXPECT_EQ(L"off", debug->GetValue());
  EXPECT_EQ(0, observer.Calls("Stng/Common/System/Debug"));
  EXPECT_FALSE(debug->IsEnabled());
  model.observers.UnsubscribeAll(&observer);
}

// An item reads "on" while its parent's value is the item's name, and its default follows the
// parent's default in the same way. The distance defaults to LENGTH_METRIC, so metric starts on
// and feet off.
TEST_F(SettingObjectTest, EnumerationItemsFollowAndSelectTheirParent) {
  OpenModel();
  RecordingObserver observer;
  model.observers.Subscribe("Stng/Units/Distance/LENGTH_METRIC", &observer);
  auto feet = model.GetObject("Stng/Units/Distance/LENGTH_US_FEET");
  auto metric = model.GetObject("Stng/Units/Distance/LENGTH_METRIC");
  EXPECT_EQ(L"on", metric->GetValue());
  EXPECT_EQ(L"on", metric->GetDefault());
  EXPECT_EQ(L"off", feet->GetDefault());

  // Turning feet on writes LENGTH_US_FEET into the parent, which turns metric off, and metric's
  // observer is told although nobody wrote to metric. GetObject registers an item's dependency on
  // its parent when it creates the item, so both items are fetched before this write.
  feet->SetValue(L"on", 0);
  EXPECT_EQ(L"LENGTH_US_FEET", model.GetObject("Stng/Units/Distance")->GetValue());
  EXPECT_EQ(L"on", feet->GetValue());
  EXPECT_EQ(L"off", metric->GetValue());
  EXPECT_EQ(1, observer.Calls("Stng/Units/Distance/LENGTH_METRIC"));
  EXPECT_EQ(L"off", observer.lastValue["Stng/Units/Distance/LENGTH_METRIC"]);

  // Switching off the selected item has no effect, since the parent still names it. The selection
  // moves only by choosing another value.
  feet->SetValue(L"off", 0);
  EXPECT_EQ(L"on", feet->GetValue());

  model.GetObject("Stng/Units/Distance")->SetEnabled(false);
  EXPECT_FALSE(feet->IsEnabled());
  model.observers.UnsubscribeAll(&observer);
}

// The item's name "RG174/U" contains a slash itself. Cutting the id at its last slash would give
// the parent "Stng/Antenna/CableType/RG174", which is no setting.
TEST_F(SettingObjectTest, ItemParentIsTheCreatorsNotTheIdCutAtASlash) {
  OpenModel();
  auto item = model.GetObject("Stng/Antenna/CableType/RG174/U");
  auto* enumerator = dynamic_cast<Settings::BasicEnumeratorClass*>(item.get());
  ASSERT_NE(nullptr, enumerator);
  EXPECT_EQ("Stng/Antenna/CableType", enumerator->GetParentId());
  EXPECT_EQ(L"on", item->GetValue());
}

// No creator is registered for "Stng/Nobody", so the loader answers with the dummy object. Its
// empty value never equals "X", which leaves the item off, and its enabled flag is false.
TEST_F(SettingObjectTest, ItemOfAnUnknownParentIsOffAndNeverEnabled) {
  OpenModel();
  Settings::BasicEnumeratorClass orphan("Stng/Nobody", L"X");
  // The item lives on the stack. This extra reference keeps the count above zero, so a counted
  // pointer taken and dropped during the calls below does not delete it.
  orphan.AddRef();
  orphan.Connect(&model, &model.state, &model.persistence, &model.observers, &model);
  orphan.SetValue(L"on", 1);
  EXPECT_EQ(L"off", orphan.GetValue());
  EXPECT_EQ(L"off", orphan.GetDefault());
  EXPECT_FALSE(orphan.IsEnabled());
}

TEST_F(SettingObjectTest, ReloadBringsBackTheStoredTextAsAChange) {
  OpenModel();
  RecordingObserver observer;
  auto name = model.GetObject("Stng/Common/System/SettingsName");
  name->SetValue(L"Rover", 1);
  model.observers.Subscribe("Stng/Common/System/SettingsName", &observer);
  // The stored text is already "Rover", so this reload is no change and stays silent.
  name->ReloadValue();
  EXPECT_EQ(0, observer.Calls("Stng/Common/System/SettingsName"));
  // "Base" is only parked in mode 0, so the stored text remains "Rover". The write is the first
  // call and the reload that restores "Rover" is the second.
  name->SetValue(L"Base", 0);
  name->ReloadValue();
  EXPECT_EQ(L"Rover", name->GetValue());
  EXPECT_EQ(2, observer.Calls("Stng/Common/System/SettingsName"));
  model.observers.UnsubscribeAll(&observer);
}

// Many threads touch fresh objects at once: each is loaded once and every reader sees the stored
// text, never the empty one.
TEST_F(SettingObjectTest, LazyLoadingIsSafeUnderConcurrentFirstAccess) {
  Write("data/KP4Settings.ini",
        "[Common]\nStng/Common/System/SettingsName=Rover\n\n[F2]\nStng/Units/Distance=LENGTH_US_FEET\n\n");
  OpenModel();
  // Eight threads count into it, so it is atomic. Mismatches are only counted in the threads and
  // checked once after the joins.
  std::atomic<int> wrong{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < 200; ++i) {
        if (model.GetObject("Stng/Units/Distance")->GetValue() != L"LENGTH_US_FEET") ++wrong;
        if (model.GetObject("Stng/Common/System/SettingsName")->GetValue() != L"Rover") ++wrong;
        // Half of the threads also write. They select the item that the stored text already names,
        // so the write must be dropped as equal; compared with a text not yet loaded, it would
        // pass as a change.
        if (t % 2 == 0) model.GetObject("Stng/Units/Distance/LENGTH_US_FEET")->SetValue(L"on", 0);
      }
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(0, wrong.load());
}

}  // namespace
}  // namespace SettingsTest
