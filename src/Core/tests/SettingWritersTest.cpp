// The typed writers over the real catalogue: each type lands as the text a reader of the setting
// expects, and every write reaches the setting's observers.

#include <functional>

#include "Core/Settings/SettingAccessors.h"
#include "Core/tests/CoreTestKit.h"
#include "Settings/Interfaces/IObserverHandler.h"

namespace CoreTest {
namespace {

constexpr const char* kSwitch = "Stng/Vrs/NetworkServices/ntrip_client/isEnabled";
constexpr const char* kText = "Stng/Vrs/NetworkServices/ntrip_client/settings/Mountpoint";

class CountingObserver : public Settings::IObjectObserver {
 public:
  void OnChanged(Settings::ISettingObject*) override { ++calls; }
  int calls = 0;
};

class SettingWritersTest : public CoreSettingsTest {};

TEST_F(SettingWritersTest, EachTypeIsStoredAsTheTextItsReaderExpects) {
  CountingObserver observer;
  Settings::GetObserverHandler()->Subscribe(kText, &observer);

  Settings::SetValue<bool>(kSwitch, false, Settings::kDeferChange);
  EXPECT_EQ(Settings::GetValueTextById(kSwitch), L"off");
  Settings::SetValue<bool>(kSwitch, true, Settings::kDeferChange);
  EXPECT_EQ(Settings::GetValueTextById(kSwitch), L"on");
  EXPECT_TRUE(Settings::GetValueBoolById(kSwitch));

  struct Case {
    const char* name;
    std::function<void()> write;
    std::wstring expected;
  };
  const Case cases[] = {
      {"wide literal", [] { Settings::SetValue<const wchar_t*>(kText, L"MOUNT", Settings::kDeferChange); }, L"MOUNT"},
      {"null literal", [] { Settings::SetValue<const wchar_t*>(kText, nullptr, Settings::kDeferChange); }, L""},
      // A digit-only text stays text: the number cast would not change it, but a leading zero must survive.
      {"narrow literal", [] { Settings::SetValue<const char*>(kText, "007", Settings::kDeferChange); }, L"007"},
      {"narrow UTF-8", [] { Settings::SetValue<std::string>(kText, "K\xC3\xB6ln", Settings::kDeferChange); }, L"K\u00F6ln"},
  };
  int expectedCalls = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Settings::SetValue<std::wstring>(kText, L"before", Settings::kDeferChange);
    ++expectedCalls;
    c.write();
    ++expectedCalls;
    EXPECT_EQ(Settings::GetValueTextById(kText), c.expected);
  }
  EXPECT_EQ(observer.calls, expectedCalls);
  Settings::GetObserverHandler()->Unsubscribe(kText, &observer);
}

}  // namespace
}  // namespace CoreTest
