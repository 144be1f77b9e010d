// The settings model: objects, groups, export, import, reset, device files, and its end.

#include <algorithm>
#include <filesystem>
#include <thread>

#include "Settings/Interfaces/ISettingObjectModel.h"
#include "Settings/Objects/BaseSettingObject.h"
#include "Settings/Objects/DummySettingObject.h"
#include "Settings/Views/RuntimeSettings.h"
#include "Settings/tests/ModelTestKit.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/tests/Support/DefaultLogCapture.h"

namespace SettingsTest {
namespace {

using Settings::kDeferChange;
using Settings::kStoreWithoutMapping;

// The fixture adds nothing of its own. It gives these tests a suite name, while the model, the
// queue and helpers such as Object, Set, Value, Write and Reopen come from SettingsModelTest.
class SettingObjectModelTest : public SettingsModelTest {};

TEST_F(SettingObjectModelTest, OneObjectPerIdAndTheDummyForUnknownIds) {
  // Both returned pointers live until the end of the full expression, so equality means one shared
  // object and not an address used twice in a row.
  EXPECT_EQ(Object("Stng/Units/Distance"), Object("Stng/Units/Distance"));
  EXPECT_TRUE(Settings::IsDummySettingObject(Object("Stng/Nobody/Registered").get()));
  // Three requests for two different ids leave a count of one.
  EXPECT_EQ(model->LiveObjectCount(), 1u);

  // The vector has its full size before any thread starts, so no element moves and each thread
  // writes only its own slot.
  std::vector<Settings::SettingObjectPtr> seen(8);
  std::vector<std::thread> threads;
  // The loop variable is itself a reference to an element, so capturing it by reference stays
  // valid after the iteration ends.
  for (auto& slot : seen) threads.emplace_back([&] { slot = Object("Stng/Survey/Comment"); });
  // Joining orders the writes before the reads below, and a std::thread destroyed while still
  // joinable would terminate the program.
  for (auto& thread : threads) thread.join();
  for (const auto& object : seen) EXPECT_EQ(object, seen[0]);
}

TEST_F(SettingObjectModelTest, FirstRequestOfAnItemMakesItFollowItsParent) {
  RecordingObserver observer;
  // The returned pointer is dropped at once. The request alone must tie the item to its parent,
  // because the test holds no item when the parent changes.
  Object("Stng/Units/Distance/LENGTH_US_FEET");
  model->GetObserverHandler()->Subscribe("Stng/Units/Distance/LENGTH_US_FEET", &observer);
  // Only the parent is written. The item's id is the parent's id plus a value name, so when the
  // parent takes LENGTH_US_FEET the item of that name turns to "on" and its observer is told.
  Set("Stng/Units/Distance", L"LENGTH_US_FEET", kDeferChange);
  EXPECT_EQ(observer.Calls("Stng/Units/Distance/LENGTH_US_FEET"), 1);
  EXPECT_EQ(observer.lastValue["Stng/Units/Distance/LENGTH_US_FEET"], L"on");
  // The observer is a local that dies with the test body while the model lives on in the fixture,
  // so it has to be taken off the handler first.
  model->GetObserverHandler()->UnsubscribeAll(&observer);
}

TEST_F(SettingObjectModelTest, GroupValueIsReadWithoutSwitchingTheGroup) {
  // The file has to be in place before Reopen, since the new model reads it. Distance is set for
  // F4 only and F3 has no section at all, which gives the reads below a stored, a derived and a
  // default case.
  Write("data/KP4Settings.ini",
        "[F4]\nStng/Units/Distance=LENGTH_US_FEET\n[Common]\nStng/Common/System/Debug=on\n");
  Reopen();
  // Holding the object lets the end of the test check that the group reads neither replaced it nor
  // changed its value.
  const Settings::SettingObjectPtr distance = Object("Stng/Units/Distance");
  EXPECT_EQ(model->GetGroupValue("Stng/Units/Distance", L"F4"), L"LENGTH_US_FEET");
  // The file has no line for this item. Its "on" is derived from the parent's value in F4.
  EXPECT_EQ(model->GetGroupValue("Stng/Units/Distance/LENGTH_US_FEET", L"F4"), L"on");
  // Nothing is stored for F3, so the answer is the default.
  EXPECT_EQ(model->GetGroupValue("Stng/Units/Distance", L"F3"), L"LENGTH_METRIC");
  // A common setting is read from [Common], whichever group is named.
  EXPECT_EQ(model->GetGroupValue("Stng/Common/System/Debug", L"F3"), L"on");
  EXPECT_EQ(model->GetGroupValue("Stng/Nobody/Registered", L"F4"), L"");
  // From here on the checks show that the reads left no trace: same group, same value, same
  // object, and no extra live object for the other ids asked about.
  EXPECT_EQ(model->GetCurrentGroup(), L"F2");
  EXPECT_EQ(distance->GetValue(), L"LENGTH_METRIC");
  EXPECT_EQ(Object("Stng/Units/Distance"), distance);
  EXPECT_EQ(model->LiveObjectCount(), 1u);
}

// Not a value object: it works its text out from the distance unit of whatever group is current.
class DistanceShownInCurrentGroup : public Settings::BaseSettingObject {
 public:
  // The class acts as its own builder, so the factory can be given this function directly.
  static Settings::ISettingObjectBuilderBase* Create() { return new DistanceShownInCurrentGroup; }
  // The return type is a reference, so the empty text has to be static to outlive the call.
  const std::wstring& GetDefault() const override {
    static const std::wstring none;
    return none;
  }
  std::wstring GetValue() override {
    // A dynamic_cast of a null pointer gives null, so an object with no loader and one whose
    // loader is not a model both end in "unconnected".
    auto* model = dynamic_cast<Settings::ISettingObjectModel*>(Loader());
    if (!model) return L"unconnected";
    // This calls GetGroupValue again from inside an outer GetGroupValue. The result is right only
    // if GetCurrentGroup names the group being asked about while the text is worked out: a query
    // for F4 must give "shown as LENGTH_US_FEET" even though the model is in F2.
    return L"shown as " + model->GetGroupValue("Stng/Units/Distance", model->GetCurrentGroup());
  }
  void SetValue(const wchar_t*, int) override {}
  void ReloadValue() override {}
};

TEST_F(SettingObjectModelTest, GroupValueOfAComputedSettingIsWorkedOutInThatGroup) {
  Write("data/KP4Settings.ini", "[F4]\nStng/Units/Distance=LENGTH_US_FEET\n");
  Reopen();
  const std::string id = "Stng/Units/DistanceShown";
  // Registration goes to the factory of the current model, so it comes after Reopen.
  model->GetObjectFactory()->Register(id.c_str(), &DistanceShownInCurrentGroup::Create);

  // No object for this id exists yet. The value still has to be computed, and the count of zero
  // shows that nothing made for it stays behind.
  EXPECT_EQ(model->GetGroupValue(id, L"F4"), L"shown as LENGTH_US_FEET");
  EXPECT_EQ(model->LiveObjectCount(), 0u);

  // The same question again, now with a live object in F2. The answer for F4 must not come from
  // the live object's view of F2, and that object must still show F2 afterwards.
  const Settings::SettingObjectPtr shown = Object(id);
  EXPECT_EQ(model->GetGroupValue(id, L"F4"), L"shown as LENGTH_US_FEET");
  EXPECT_EQ(model->GetGroupValue(id, L"F2"), L"shown as LENGTH_METRIC");
  EXPECT_EQ(model->GetCurrentGroup(), L"F2");
  EXPECT_EQ(shown->GetValue(), L"shown as LENGTH_METRIC");
  EXPECT_EQ(Object(id), shown);
  EXPECT_EQ(model->LiveObjectCount(), 1u);
}

// A run-time setting lives only in the current group, whatever a settings file holds under its id.
TEST_F(SettingObjectModelTest, ARunTimeSettingHasNoGroupValue) {
  const std::string id = Settings::MakeCustomId("Shown");
  // Both groups get a value, the current F2 included, so an empty answer cannot be put down to a
  // missing line.
  Write("data/KP4Settings.ini", "[F4]\n" + id + "=stored in four\n[F2]\n" + id + "=stored in two\n");
  Reopen();
  const Settings::SettingObjectPtr live = Settings::CreateCustomObject(model, "Shown");
  // An unregistered id also answers with empty text, so the test stops here unless the id really
  // leads to the live object.
  ASSERT_EQ(Object(id), live);
  EXPECT_EQ(model->GetGroupValue(id, L"F4"), L"");
  EXPECT_EQ(model->GetGroupValue(id, L"F2"), L"");
  EXPECT_EQ(model->GetCurrentGroup(), L"F2");
}

TEST_F(SettingObjectModelTest, SwitchingTheGroupRollsBackAndShowsTheNewGroup) {
  // The comment and the height are stored for F3 only, the debug switch in [Common]. F2 therefore
  // shows defaults for the first two, and the switch of group changes them but not the debug
  // setting.
  Write("data/KP4Settings.ini",
        "[F3]\nStng/Survey/Comment=in three\nStng/Antenna/Height=1.5\n"
        "[Common]\nStng/Common/System/Debug=on\n");
  Reopen();
  RecordingObserver observer;
  for (const char* id : {"Stng/Survey/Comment", "Stng/Common/System/Debug", "Stng/Antenna/Height",
                         "Stng/Common/CurrentSetting/Fn", "Stng/Common/CurrentSetting/Fn/F3"})
    model->GetObserverHandler()->Subscribe(id, &observer);
  Set("Stng/Survey/Comment", L"pending in two", kDeferChange);
  // Unlike the deferred comment above, this one is written at once, and it has to survive the
  // change of group.
  Set("Stng/Temporary/SaveRecallSetting/SettingName", L"temp", kStoreWithoutMapping);

  model->SetCurrentGroup(L"F3");
  EXPECT_EQ(model->GetCurrentGroup(), L"F3");
  EXPECT_EQ(Value("Stng/Survey/Comment"), L"in three");
  EXPECT_EQ(Value("Stng/Antenna/Height"), L"1.5");
  EXPECT_EQ(Value("Stng/Common/System/Debug"), L"on");
  EXPECT_EQ(Value("Stng/Temporary/SaveRecallSetting/SettingName"), L"temp");
  // The height differs between the two groups and is announced once. The debug value is shared by
  // the groups, so there is nothing to announce.
  EXPECT_EQ(observer.Calls("Stng/Antenna/Height"), 1);
  EXPECT_EQ(observer.Calls("Stng/Common/System/Debug"), 0);
  // The group's own setting is common: its readers ask the model, nobody is told.
  EXPECT_EQ(observer.Calls("Stng/Common/CurrentSetting/Fn"), 0);
  EXPECT_EQ(observer.Calls("Stng/Common/CurrentSetting/Fn/F3"), 0);

  model->SetCurrentGroup(L"F2");
  EXPECT_EQ(Value("Stng/Survey/Comment"), L"");  // the pending change was rolled back, not carried
  model->GetObserverHandler()->UnsubscribeAll(&observer);
}

TEST_F(SettingObjectModelTest, OnlyTheFiveGroupNamesAreAccepted) {
  // The match is exact: wrong case, a trailing space, numbers outside 1 to 5 and section names
  // such as Common are refused. A refused name leaves the group as it was, so F2 is expected on
  // every pass.
  for (const wchar_t* refused : {L"", L"F0", L"F6", L"GROUP", L"Common", L"f3", L"F3 "}) {
    model->SetCurrentGroup(refused);
    EXPECT_EQ(model->GetCurrentGroup(), L"F2") << Util::WideToUtf8(refused);
  }
  model->SetCurrentGroup(L"F5");
  EXPECT_EQ(model->GetCurrentGroup(), L"F5");
}

// A data folder that cannot be made leaves the settings in memory, without a word in the log.
TEST_F(SettingObjectModelTest, AFolderThatCannotBeMadeIsNotLogged) {
  // A plain file takes the name of a parent folder, so the path data/blocked/inner cannot be
  // created.
  Write("data/blocked", "a file where the folder would go");
  // Capturing starts before the model is built and the text is read after its release, so
  // construction and teardown are both covered.
  TestSupport::DefaultLogCapture log;
  auto* inMemory = new Settings::SettingObjectModel(&queue, Host("data/blocked/inner"));
  EXPECT_FALSE(inMemory->Database().IsOpen());
  Dll::ReleaseObject(inMemory);
  EXPECT_EQ(log.Text(), "");
}

TEST_F(SettingObjectModelTest, EveryStartIsInGroupTwo) {
  model->SetCurrentGroup(L"F4");
  Reopen();
  EXPECT_EQ(model->GetCurrentGroup(), L"F2");
}

TEST_F(SettingObjectModelTest, ExportCommitsFirstAndImportMapsOldAndNewSettings) {
  Set("Stng/Common/System/Debug", L"on", kStoreWithoutMapping);  // an export needs "Common"
  // The setting is back at its default but has been stored, so the export has its [Common] section
  // while the later import still changes the value from off to on.
  Set("Stng/Common/System/Debug", L"off", kStoreWithoutMapping);
  // The change is only pending. Finding it in the exported file shows that SaveTo commits before
  // it writes.
  Set("Stng/Survey/Comment", L"exported", kDeferChange);
  ASSERT_TRUE(model->SaveTo(DataPath("Settings/job.ini")));
  EXPECT_NE(Read("data/Settings/job.ini").find("Stng/Survey/Comment=exported"), std::string::npos);
  // Mappers queued by the export's commit are run and forgotten here, otherwise they would be
  // counted with those of the import.
  queue.RunAll();
  MapperLog::Instance().Clear();

  // The store holds a non-default distance that the file does not mention; the file holds the
  // debug switch, whose setting was at its default.
  Set("Stng/Units/Distance", L"LENGTH_US_FEET", kStoreWithoutMapping);
  // Lines under [FN] go to whichever group is current, here F2.
  Write("data/Settings/recall.ini",
        "[FN]\nStng/Survey/Comment=recalled\n[Common]\nStng/Common/System/Debug=on\n");
  ASSERT_TRUE(model->LoadFrom(DataPath("Settings/recall.ini")));
  EXPECT_EQ(Value("Stng/Survey/Comment"), L"recalled");
  // The file does not mention the distance, so the import takes it back to its default instead of
  // leaving the stored US feet.
  EXPECT_EQ(Value("Stng/Units/Distance"), L"LENGTH_METRIC");
  EXPECT_EQ(Value("Stng/Common/System/Debug"), L"on");
  queue.RunAll();
  std::vector<std::string> mapped = MapperIds();
  // Sorting keeps the check independent of the order in which the mappers ran.
  std::sort(mapped.begin(), mapped.end());
  // The mapped set joins both sides: the debug switch comes in from the file, the distance was
  // non-default in the store and is reset, and the comment is on both sides yet listed once.
  EXPECT_EQ(mapped, (std::vector<std::string>{"Stng/Common/System/Debug", "Stng/Survey/Comment",
                                              "Stng/Units/Distance"}));
}

// A file that cannot be read answers false, yet the recall still reloads, tells the observers and
// maps the settings held apart from their defaults, with no line of its own in the log.
TEST_F(SettingObjectModelTest, FailedImportStillReloadsAndMapsTheStoredNonDefaultSettings) {
  Set("Stng/Units/Distance", L"LENGTH_US_FEET", kStoreWithoutMapping);
  Set("Stng/Common/System/Debug", L"on", kStoreWithoutMapping);
  Set("Stng/Survey/Comment", L"pending", kDeferChange);
  queue.RunAll();
  MapperLog::Instance().Clear();
  RecordingObserver observer;
  model->GetObserverHandler()->Subscribe("Stng/Survey/Comment", &observer);
  TestSupport::DefaultLogCapture log;

  EXPECT_FALSE(model->LoadFrom(DataPath("Settings/missing.ini")));
  EXPECT_EQ(Value("Stng/Survey/Comment"), L"");  // rolled back
  EXPECT_EQ(Value("Stng/Units/Distance"), L"LENGTH_US_FEET");
  EXPECT_EQ(observer.Calls("Stng/Survey/Comment"), 2);  // the roll-back, then the reload
  queue.RunAll();
  std::vector<std::string> mapped = MapperIds();
  std::sort(mapped.begin(), mapped.end());
  // The comment is absent because its change was only pending and was never stored.
  EXPECT_EQ(mapped, (std::vector<std::string>{"Stng/Common/System/Debug", "Stng/Units/Distance"}));
  EXPECT_EQ(log.Text(), "");
  model->GetObserverHandler()->UnsubscribeAll(&observer);
}

// One builder function serves both switches. It carries no id, since the id is given at
// registration.
Settings::ISettingObjectBuilderBase* OffSwitch() {
  Settings::ISimpleSettingObjectBuilder* builder = CurrentFactory()->CreateSimple();
  builder->SetDefault(L"off");
  builder->SetValueType(Settings::kBooleanValue);
  return builder;
}

// The switches follow their settings whoever writes them, with no screen open: a plain write, a
// recalled file and a reset alike.
TEST_F(SettingObjectModelTest, SaveSwitchesFollowTheirSettingsWhoeverWritesThem) {
  const char* const temporaryId = "Stng/Common/SettingsModel/SaveTemporarySetting";
  const char* const customId = "Stng/Common/SettingsModel/SaveCustomSetting";
  model->GetObjectFactory()->Register(temporaryId, &OffSwitch);
  model->GetObjectFactory()->Register(customId, &OffSwitch);
  Settings::ISettingState* state = model->GetState();
  // These two ids are never requested as objects here; persistence is asked for by id alone.
  const std::string temporary = "Stng/Temporary/SaveRecallSetting/SettingName";
  const std::string custom = "Stng/__Custom__/Any";

  // Deferred, so the switch must take effect before any commit. The custom settings stay
  // unaffected, as each switch governs its own kind.
  Set(temporaryId, L"on", kDeferChange);
  EXPECT_TRUE(state->IsPersistent(temporary));
  EXPECT_FALSE(state->IsPersistent(custom));
  Set(customId, L"on", kStoreWithoutMapping);
  EXPECT_TRUE(state->IsPersistent(custom));

  // The file turns one switch off and leaves the other on, so a recall that ignored the values or
  // cleared both would fail.
  Write("data/Settings/recall.ini",
        "[FN]\n[Common]\nStng/Common/SettingsModel/SaveTemporarySetting=off\n"
        "Stng/Common/SettingsModel/SaveCustomSetting=on\n");
  ASSERT_TRUE(model->LoadFrom(DataPath("Settings/recall.ini")));
  EXPECT_FALSE(state->IsPersistent(temporary));
  EXPECT_TRUE(state->IsPersistent(custom));

  // Both switches default to off, so after the reset custom settings are no longer persistent.
  model->ResetToDefaults(false);
  EXPECT_FALSE(state->IsPersistent(custom));
}

TEST_F(SettingObjectModelTest, ResetLeavesDefaultsAndMapsExactlyTheNonDefaultStoredSettings) {
  Set("Stng/Units/Distance", L"LENGTH_US_FEET", kStoreWithoutMapping);
  Set("Stng/Common/System/Debug", L"on", kStoreWithoutMapping);
  Set("Stng/Survey/Comment", L"x", kStoreWithoutMapping);
  Set("Stng/Survey/Comment", L"", kStoreWithoutMapping);  // stored, but its default
  Set("Stng/Temporary/SaveRecallSetting/SettingName", L"kept", kDeferChange);
  model->ResetToDefaults(true);
  EXPECT_EQ(Value("Stng/Units/Distance"), L"LENGTH_METRIC");
  EXPECT_EQ(Value("Stng/Common/System/Debug"), L"off");
  EXPECT_EQ(Value("Stng/Temporary/SaveRecallSetting/SettingName"), L"");  // rolled back first
  std::vector<std::string> mapped = MapperIds();                          // run at once: nothing is queued
  std::sort(mapped.begin(), mapped.end());
  // The comment was stored as empty text, which is its default, so it needs no mapper. Only the
  // two settings that really differed are mapped.
  EXPECT_EQ(mapped, (std::vector<std::string>{"Stng/Common/System/Debug", "Stng/Units/Distance"}));
  EXPECT_EQ(queue.GetPendingCount(), 0u);
}

TEST_F(SettingObjectModelTest, ResetKeepingSomeSettingsNeverMapsOrStoresTheirDefaults) {
  Set("Stng/Units/Distance", L"LENGTH_US_FEET", kStoreWithoutMapping);
  Set("Stng/Common/System/Debug", L"on", kStoreWithoutMapping);
  Set("Stng/Survey/Comment", L"kept comment", kStoreWithoutMapping);
  // The list of settings to keep may hold an id nobody registered; it has no effect on the others.
  model->ResetToDefaultsKeeping({"Stng/Units/Distance", "Stng/Survey/Comment", "Stng/Nobody/Registered"}, true);
  EXPECT_EQ(Value("Stng/Units/Distance"), L"LENGTH_US_FEET");
  EXPECT_EQ(Value("Stng/Survey/Comment"), L"kept comment");
  EXPECT_EQ(Value("Stng/Common/System/Debug"), L"off");
  EXPECT_EQ(MapperIds(), (std::vector<std::string>{"Stng/Common/System/Debug"}));
  // If the reset had left defaults pending for the kept settings, this commit would write them.
  // Reopening then reads the values from the store and not from memory.
  model->CommitChanges(true);
  Reopen();
  EXPECT_EQ(Value("Stng/Units/Distance"), L"LENGTH_US_FEET") << "still stored";
  EXPECT_EQ(Value("Stng/Common/System/Debug"), L"off");
}

TEST_F(SettingObjectModelTest, DeviceFileSwitchReloadsDeviceSettingsAndExportsOneMergedFile) {
  Set("Stng/Antenna/Height", L"1.1", kStoreWithoutMapping);
  Set("Stng/Survey/Comment", L"main", kStoreWithoutMapping);
  Set("Stng/Common/System/SettingsName", L"job", kStoreWithoutMapping);
  // Values of an earlier run: a receiver's file keeps its own over them.
  Reopen();
  RecordingObserver observer;
  model->GetObserverHandler()->Subscribe("Stng/Antenna/Height", &observer);

  const std::string subDb = Host("data/Settings/SubDB");
  model->UseDeviceSettingsFile(subDb, "Receiver 1");
  // The main file's 1.1 gives way as soon as the receiver's file is in use.
  EXPECT_EQ(Value("Stng/Antenna/Height"), L"+7.2");
  EXPECT_EQ(observer.Calls("Stng/Antenna/Height"), 1);
  // Naming the file already in use does nothing, so the observer count stays at 1.
  model->UseDeviceSettingsFile(subDb, "Receiver 1");
  EXPECT_EQ(observer.Calls("Stng/Antenna/Height"), 1);

  // While a receiver's file is in use, a write to a device setting goes into that file.
  Set("Stng/Antenna/Height", L"2.2", kStoreWithoutMapping);
  EXPECT_NE(Read("data/Settings/SubDB/Receiver 1.ini").find("Height=2.2"), std::string::npos);
  // The export draws on both files: the height from the receiver's file, the comment from the main
  // one.
  ASSERT_TRUE(model->SaveTo(DataPath("Settings/merged.ini")));
  const std::string merged = Read("data/Settings/merged.ini");
  EXPECT_NE(merged.find("Stng/Antenna/Height=2.2"), std::string::npos);
  EXPECT_NE(merged.find("Stng/Survey/Comment=main"), std::string::npos);

  Write("data/Settings/in.ini", "[FN]\nStng/Antenna/Height=3.3\nStng/Survey/Comment=imported\n[Common]\n");
  ASSERT_TRUE(model->LoadFrom(DataPath("Settings/in.ini")));
  EXPECT_NE(Read("data/Settings/SubDB/Receiver 1.ini").find("Height=3.3"), std::string::npos);
  // The recall reaches the main file's device values too: they are what shows without the file.
  EXPECT_NE(MainFile().find("Height=3.3"), std::string::npos);
  EXPECT_NE(MainFile().find("Stng/Survey/Comment=imported"), std::string::npos);

  model->DropDeviceSettingsFile();
  // 3.3 now comes from the main file, which is why the import had to update both files.
  EXPECT_EQ(Value("Stng/Antenna/Height"), L"3.3");
  // The count stood at 1 before the write of 2.2, the import and the drop; together these add
  // three calls.
  EXPECT_EQ(observer.Calls("Stng/Antenna/Height"), 4);
  model->GetObserverHandler()->UnsubscribeAll(&observer);
}

// The receiver's file opens once the board has answered, on another thread, a few seconds after
// the start: an edit made before then, whether still waiting for its commit or already written to
// the main file, is newer than what that file kept and must survive the switch (and its commit
// must still write it and run its mappers).
TEST_F(SettingObjectModelTest, AnEditMadeBeforeTheReceiversFileOpensIsNotUndoneByIt) {
  const std::string subDb = Host("data/Settings/SubDB");
  // Both receivers' files start with the same content, so any difference between R1 and R2 below
  // comes from the edits carried over, not from the files.
  const std::string kept = "[F2]\nStng/Antenna/Height=4.4\nStng/Gnss/ASIC_Frequency=5\n\n[GROUP]\nCUR_GROUP=F2\n\n";
  Write("data/Settings/SubDB/R1.ini", kept);
  Write("data/Settings/SubDB/R2.ini", kept);
  Reopen();

  // The two edits cover both states at the moment of the switch: this one is already written, the
  // next is still pending.
  Set("Stng/Gnss/ASIC_Frequency", L"7", kStoreWithoutMapping);
  Set("Stng/Antenna/Height", L"2.5", kDeferChange);
  MapperLog::Instance().Clear();
  model->UseDeviceSettingsFile(subDb, "R1");
  EXPECT_EQ(Value("Stng/Gnss/ASIC_Frequency"), L"7") << "written before the switch";
  EXPECT_EQ(Value("Stng/Antenna/Height"), L"2.5") << "waiting for its commit at the switch";
  model->CommitChanges(true);
  queue.RunAll();
  // Only the height's commit runs a mapper. The frequency was stored without mapping, and carrying
  // it into the receiver's file must not add one.
  EXPECT_EQ(MapperIds(), std::vector<std::string>{"Stng/Antenna/Height"});
  const std::string file = Read("data/Settings/SubDB/R1.ini");
  // In the receiver's file the height goes from 4.4 to 2.5 and the frequency from 5 to 7.
  EXPECT_NE(file.find("Stng/Antenna/Height=2.5"), std::string::npos) << file;
  EXPECT_NE(file.find("Stng/Gnss/ASIC_Frequency=7"), std::string::npos) << file;

  // Carried once: the next receiver's file, opened with no edit in between, keeps its own values.
  model->DropDeviceSettingsFile();
  model->UseDeviceSettingsFile(subDb, "R2");
  EXPECT_EQ(Value("Stng/Gnss/ASIC_Frequency"), L"5");
  EXPECT_EQ(Value("Stng/Antenna/Height"), L"4.4");
}

TEST_F(SettingObjectModelTest, ObjectsHeldPastTheModelStayHarmless) {
  Settings::SettingObjectPtr comment = Object("Stng/Survey/Comment");
  Settings::SettingObjectPtr item = Object("Stng/Units/Distance/LENGTH_METRIC");
  // This leaves a change pending at the moment the model goes away.
  comment->SetValue(L"before", kDeferChange);
  Release();
  comment->SetValue(L"after", kDeferChange);
  // Without a model the object still takes and returns values from its own state.
  EXPECT_EQ(comment->GetValue(), L"after");
  // LENGTH_METRIC is the distance's default, yet the item answers "off" once there is no model
  // left.
  EXPECT_EQ(item->GetValue(), L"off");
  comment.reset();
  item.reset();  // the last releases reach no destroyed model (the sanitizers watch)
}

TEST_F(SettingObjectModelTest, QueuedMapperOutlivingTheModelFindsNoModel) {
  Set("Stng/Units/Distance", L"LENGTH_US_FEET", Settings::kStoreAndMap);
  // The rest of the test means nothing unless exactly one mapper is waiting when the model is
  // released.
  ASSERT_EQ(queue.GetPendingCount(), 1u);
  Release();
  // The queue belongs to the fixture and outlives the model, so the waiting mapper still runs.
  EXPECT_EQ(queue.RunAll(), 1);
  ASSERT_EQ(MapperLog::Instance().Runs().size(), 1u);
  EXPECT_FALSE(MapperLog::Instance().Runs()[0].hadModel);
  // The value still arrives although the model is gone, so a queued mapper must not depend on
  // reading it from the model when it runs.
  EXPECT_EQ(MapperLog::Instance().Runs()[0].values[0], L"LENGTH_US_FEET");
}

}  // namespace
}  // namespace SettingsTest
