/*
 * Tests two parts on their own: the state that decides whether an id is stored and enabled, and
 * the factory that turns registered creators into setting objects. The state tests run on a model
 * opened in SetUp. The factory tests build a bare factory, never connect the objects to a model,
 * and feed it creators that fail or replace one another.
 */
#include <cstring>
#include <typeinfo>

#include "Settings/Objects/BasicEnumeratorClass.h"
#include "Settings/tests/SettingsTestKit.h"

namespace SettingsTest {
namespace {

class SettingStateTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    OpenModel();
  }
};

// The family in the id sets the starting answer. A mark on a single id can switch a temporary
// setting on and off again, but cannot stop an ordinary one such as the distance from being
// stored.
TEST_F(SettingStateTest, PersistenceFollowsTheFamilyMarksAndSwitches) {
  Settings::SettingState& state = model.state;
  EXPECT_FALSE(state.IsPersistent("Stng/Temporary/A"));
  EXPECT_FALSE(state.IsPersistent("Stng/__Custom__/B"));
  EXPECT_TRUE(state.IsPersistent("Stng/Units/Distance"));
  EXPECT_TRUE(state.IsPersistent("Stng/Common/System/Debug"));
  state.SetPersistent("Stng/Temporary/A", true);
  EXPECT_TRUE(state.IsPersistent("Stng/Temporary/A"));
  state.SetPersistent("Stng/Temporary/A", false);
  EXPECT_FALSE(state.IsPersistent("Stng/Temporary/A"));
  state.SetPersistent("Stng/Units/Distance", false);
  EXPECT_TRUE(state.IsPersistent("Stng/Units/Distance"));
  state.SetSaveCustom(true);
  EXPECT_TRUE(state.IsPersistent("Stng/__Custom__/B"));
  // "Stng/Temporary/A" was last marked as not persistent, yet the switch for the whole family
  // makes it persistent.
  state.SetSaveTemporary(true);
  EXPECT_TRUE(state.IsPersistent("Stng/Temporary/A"));
}

TEST_F(SettingStateTest, TemporaryValuesAreNotStoredUnlessAskedFor) {
  auto name = model.GetObject("Stng/Temporary/SaveRecallSetting/SettingName");
  name->SetValue(L"Field", 1);
  // Mode 1 would store at once, but the model asks the state first and leaves before any save, so
  // not even an empty file appears.
  EXPECT_FALSE(std::filesystem::exists(Host("data/KP4Settings.ini")));
  name->SetPersistent(true);
  // The text has to differ from "Field", since an equal write would be dropped and nothing stored.
  // The value lands in the current group F2, and the group's name is written along with it.
  name->SetValue(L"Field2", 1);
  EXPECT_EQ("[F2]\nStng/Temporary/SaveRecallSetting/SettingName=Field2\n\n[GROUP]\nCUR_GROUP=F2\n\n",
            MainFile());
}

TEST_F(SettingStateTest, EnableNotificationsReachTheIdsObservers) {
  RecordingObserver observer;
  for (const char* id : {"Stng/Units/Distance", "Stng/Survey/Comment", "Stng/Antenna/Height"})
    model.observers.Subscribe(id, &observer);
  model.state.SetEnabled("Stng/Units/Distance", false, true);
  // Repeating the same flag still notifies, unlike an equal value write. The last argument decides
  // whether observers are told.
  model.state.SetEnabled("Stng/Units/Distance", false, true);
  EXPECT_EQ(2, observer.Calls("Stng/Units/Distance"));
  EXPECT_FALSE(model.state.IsEnabled("Stng/Units/Distance"));
  model.state.SetEnabled("Stng/Survey/Comment", false, false);
  EXPECT_EQ(0, observer.Calls("Stng/Survey/Comment"));

  // Both disabled ids are enabled again and told once: distance goes from 2 to 3 and comment from
  // 0 to 1, although it was disabled silently. The height was never disabled and hears nothing.
  model.state.EnableAll(true);
  EXPECT_EQ(3, observer.Calls("Stng/Units/Distance"));
  EXPECT_EQ(1, observer.Calls("Stng/Survey/Comment"));
  EXPECT_EQ(0, observer.Calls("Stng/Antenna/Height"));
  EXPECT_TRUE(model.state.IsEnabled("Stng/Survey/Comment"));
  model.observers.UnsubscribeAll(&observer);
}

Settings::ISettingObjectBuilderBase* NoObject() { return nullptr; }
Settings::ISettingObjectBuilderBase* NotASetting() {
  // Derives from the common builder base alone, so it is a valid return value for a creator but
  // has no setting object behind it.
  struct Stranger : Settings::ISettingObjectBuilderBase {};
  return new Stranger();
}
Settings::ISettingObjectBuilderBase* Other() {
  // Uses the factory shared by the test kit, so RegisterSampleSettings must have run before this
  // creator is called.
  Settings::ISimpleSettingObjectBuilder* builder = CurrentFactory()->CreateSimple();
  builder->SetDefault(L"other");
  return builder;
}

TEST(SettingObjectFactory, CreatesWithTheRegisteredIdAndReplacesCreators) {
  Settings::SettingObjectFactory factory;
  RegisterSampleSettings(&factory);
  char id[] = "Stng/Units/Distance";
  std::unique_ptr<Settings::BaseSettingObject> first(factory.Create(id));
  ASSERT_NE(nullptr, first);
  EXPECT_EQ(id, first->GetId().Text());
  EXPECT_EQ(1, first->GetFlags());
  EXPECT_EQ(L"LENGTH_METRIC", first->GetDefault());

  const char* registered = id;
  // Registering an id again replaces its creator. Objects made earlier keep what they were built
  // with, so first still has its metric default.
  factory.Register(registered, &Other);
  // The new text is one character shorter than the old and fits the array.
  std::strcpy(id, "Stng/Units/Changed");  // the factory keeps its own copy
  std::unique_ptr<Settings::BaseSettingObject> second(factory.Create("Stng/Units/Distance"));
  EXPECT_EQ(L"other", second->GetDefault());
  EXPECT_EQ(L"LENGTH_METRIC", first->GetDefault());
  EXPECT_EQ(nullptr, factory.Create("Stng/Units/Changed"));
  // The lookup is exact: a trailing slash makes it an unknown id, which gives null rather than an
  // exception.
  EXPECT_EQ(nullptr, factory.Create("Stng/Units/Distance/"));
  EXPECT_EQ(nullptr, factory.Create("Stng/Never"));
}

TEST(SettingObjectFactory, ACreatorWithoutASettingObjectIsABadCast) {
  Settings::SettingObjectFactory factory;
  static const char* const none = "Stng/None";
  static const char* const stranger = "Stng/Stranger";
  factory.Register(none, &NoObject);
  factory.Register(stranger, &NotASetting);
  // A null result and a foreign builder must fail alike, with the same exception and the same
  // text.
  for (const char* id : {none, stranger}) {
    try {
      factory.Create(id);
      ADD_FAILURE() << id;
    } catch (const std::bad_cast& error) {
      EXPECT_STREQ("bad cast", error.what());
    }
  }
}

TEST(SettingObjectFactory, EnumerationItemsKeepParentAndName) {
  Settings::SettingObjectFactory factory;
  // An item can be made for a parent that is not registered and with an empty name; both are kept
  // as given.
  std::unique_ptr<Settings::BasicEnumeratorClass> item(factory.CreateEnumItem("Stng/A", L""));
  EXPECT_EQ("Stng/A", item->GetParentId());
  EXPECT_EQ(L"", item->GetItemName());
  EXPECT_TRUE(item->HasParent());
}

}  // namespace
}  // namespace SettingsTest
