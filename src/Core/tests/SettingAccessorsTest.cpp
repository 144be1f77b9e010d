/*
 * Reads and writes real catalogue settings through the id-based accessors and checks the text that
 * comes back. Most tests write with one accessor and read with another, so they pin the stored
 * text as well as the round trip. The later tests go beneath the accessors, to the object model's
 * current group and to reads running on other threads while the setting is being written.
 */
#include "Core/Settings/SettingAccessors.h"

#include <atomic>
#include <thread>

#include "Core/tests/CoreTestKit.h"
#include "Settings/Interfaces/IObserverHandler.h"
#include "Settings/Interfaces/ISettingObjectModel.h"
#include "Settings/Interfaces/ISettingState.h"

namespace CoreTest {
namespace {

class SettingAccessorsTest : public CoreSettingsTest {};

TEST_F(SettingAccessorsTest, SwitchesAreOnOnlyForTheExactText) {
  const char* id = "Stng/Common/DisplayAudio/ScreenShotsStorage/InternalMemory";
  // The switch is on before anything is written, so each false below comes from the text just
  // stored.
  EXPECT_TRUE(Settings::GetValueBoolById(id));
  // The comparison is exact: other case, a trailing space, a number and an empty text all read as
  // off.
  for (const wchar_t* text : {L"ON", L"on ", L"1", L"true", L""}) {
    Settings::SetValueTextById(id, text, Settings::kStoreWithoutMapping);
    EXPECT_FALSE(Settings::GetValueBoolById(id)) << text;
  }
}

TEST_F(SettingAccessorsTest, TypedSwitchWritesReadBackAsWritten) {
  const char* id = "Stng/Common/DisplayAudio/ScreenShotsStorage/InternalMemory";
  // Starting with false makes the first write a real change, since this switch is on by default.
  for (const bool value : {false, true, false}) {
    Settings::SetValue(id, value, Settings::kDeferChange);
    EXPECT_EQ(Settings::GetValueBoolById(id), value);
    EXPECT_EQ(Settings::GetValueTextById(id), value ? L"on" : L"off");
  }
  // The by-key writer gives a bool the same on and off texts as SetValue.
  Settings::SetValueByKey(id, true, Settings::kDeferChange);
  EXPECT_EQ(Settings::GetValueTextById(id), L"on");
  Settings::SetValue<int>(id, 1, Settings::kDeferChange);  // other types keep their own text
  EXPECT_EQ(Settings::GetValueTextById(id), L"1");
}

TEST_F(SettingAccessorsTest, UnknownIdsReadEmptyAndIgnoreWrites) {
  const std::string unknown = "Stng/No/Such/Setting";
  // Kept to show at the end that writes to an unknown id do not land in a real setting.
  const std::wstring before = Settings::GetValueTextById("Stng/Gnss/ReceiverName");
  Settings::SetValueTextById(unknown, L"x", Settings::kStoreAndMap);
  Settings::SetEnabledById(unknown, false);
  EXPECT_EQ(Settings::GetValueTextById(unknown), L"");
  EXPECT_FALSE(Settings::GetValueBoolById(unknown));
  EXPECT_TRUE(Settings::IsValueTextById(unknown, L""));
  EXPECT_FALSE(Settings::IsValueTextById(unknown, L"x"));
  // An unknown id counts as being at its default, in line with its empty text.
  EXPECT_TRUE(Settings::IsDefaultValueById(unknown));
  EXPECT_EQ(Settings::GetValueTextInGroupById(unknown, L"F3"), L"");
  // The lookup returns an object even for an unknown id, one whose own id is empty, so the result
  // can be dereferenced here.
  EXPECT_EQ(Settings::GetObjectById(unknown)->GetId().Text(), "");
  EXPECT_EQ(Settings::GetValueTextById("Stng/Gnss/ReceiverName"), before);
  // The empty text does not convert, so the typed read answers with the largest int.
  EXPECT_EQ(Settings::GetValue<int>(unknown), 2147483647);
}

TEST_F(SettingAccessorsTest, DefaultFollowsTheValue) {
  const char* id = "Stng/Gnss/ReceiverName";
  EXPECT_TRUE(Settings::IsDefaultValueById(id));
  Settings::SetValueTextById(id, L"Rover 7", Settings::kDeferChange);
  EXPECT_FALSE(Settings::IsDefaultValueById(id));
  EXPECT_TRUE(Settings::IsValueTextById(id, L"Rover 7"));
  // Writing the default text back makes the setting default again: the check goes by the value,
  // not by whether a write took place.
  Settings::SetValueTextById(id, L"My Receiver", Settings::kDeferChange);
  EXPECT_TRUE(Settings::IsDefaultValueById(id));
}

TEST_F(SettingAccessorsTest, GroupReadsLeaveTheCurrentGroup) {
  const char* id = "Stng/Units/Distance";
  Settings::ISettingObjectModel* model = Settings::GetObjectModel();
  ASSERT_TRUE(model);
  // A plain write goes to the current group, so F4 has to be current while its value is stored.
  model->SetCurrentGroup(L"F4");
  Settings::SetValueTextById(id, L"LENGTH_US_FEET", Settings::kStoreWithoutMapping);
  model->SetCurrentGroup(L"F2");
  // F4 is read while F2 is current, and the last check shows that F2 stays current.
  EXPECT_EQ(Settings::GetValueTextInGroupById(id, L"F4"), L"LENGTH_US_FEET");
  EXPECT_EQ(Settings::GetValueTextInGroupById(id, L"F2"), Settings::GetValueTextById(id));
  EXPECT_EQ(model->GetCurrentGroup(), L"F2");
}

TEST_F(SettingAccessorsTest, TypedReadsAndEnabledState) {
  Settings::SetValue("Stng/Common/DisplayAudio/AudioVolume", 42, Settings::kDeferChange);
  EXPECT_EQ(Settings::GetValue<int>("Stng/Common/DisplayAudio/AudioVolume"), 42);
  Settings::SetValueTextById("Stng/Time/SystemTime/LocalTimeZone", L"3.5", Settings::kDeferChange);
  // 3.5 has an exact binary form, so comparing for equality is sound.
  EXPECT_EQ(Settings::GetValue<double>("Stng/Time/SystemTime/LocalTimeZone"), 3.5);
  Settings::SetEnabledById("Stng/Gnss/ReceiverName", false);
  EXPECT_FALSE(Settings::GetObjectById("Stng/Gnss/ReceiverName")->IsEnabled());
  EXPECT_TRUE(Settings::GetObserverHandler());
  EXPECT_TRUE(Settings::GetMapperModel());
  EXPECT_TRUE(Settings::GetViewModel());
}

TEST_F(SettingAccessorsTest, ConcurrentReadersSeeWholeTexts) {
  const char* id = "Stng/Gnss/ReceiverName";
  // The two texts differ in both letter and length, so a mixture of them matches neither.
  const std::wstring first(200, L'a');
  const std::wstring second(300, L'b');
  std::atomic<bool> stop{false};
  std::atomic<int> torn{0};
  auto reader = [&] {
    while (!stop) {
      const std::wstring text = Settings::GetValueTextById(id);
      // The default text is allowed too, because a reader may run before the first write.
      if (text != first && text != second && text != L"My Receiver") ++torn;
    }
  };
  std::thread a(reader);
  std::thread b(reader);
  for (int i = 0; i < 500; ++i) Settings::SetValueTextById(id, i % 2 ? first : second, Settings::kDeferChange);
  // The readers loop until this is set, so it must come before the joins.
  stop = true;
  a.join();
  b.join();
  EXPECT_EQ(torn.load(), 0);
}

}  // namespace
}  // namespace CoreTest
