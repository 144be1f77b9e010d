/*
 * Checks the path between a setting's stored text and what the user sees or types: enumeration
 * captions, translated switches, number formats, units and angles. Lengths are stored in metres
 * and converted to the chosen unit for display, and typed values take the opposite way. The tests
 * change the unit setting between calls on the same object, so the unit has to be read anew at
 * each call.
 */
#include "Core/Settings/DisplayText.h"

#include "Core/Settings/SettingAccessors.h"
#include "Core/tests/CoreTestKit.h"
#include "Settings/Interfaces/ISettingObjectModel.h"
#include "Settings/Views/RuntimeSettings.h"
#include "Settings/Views/SettingView.h"
#include "Settings/Views/ValueEnumerator.h"
#include "Utils/Text/TextConversion.h"

namespace CoreTest {
namespace {

class DisplayTextTest : public CoreSettingsTest {
 protected:
  // Creates a custom setting from a catalogue prototype, which brings the value type and unit with
  // it, and then gives it the text under test.
  Settings::SettingObjectPtr Make(const char* prototype, const std::string& name, const std::wstring& value) {
    Settings::SettingObjectPtr object = Settings::CreateCustomSetting(
        Settings::GetObjectModel(), Settings::GetViewModel(), prototype, name, nullptr);
    object->SetValue(value.c_str(), Settings::kDeferChange);
    return object;
  }
  // A kind-16 view with the items (name, caption).
  Settings::SettingViewPtr AddChoices(const Settings::SettingObjectPtr& object,
                                      std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> items) {
    // The view is found or created for the object. An empty item list therefore yields a view that
    // can carry a format and nothing else.
    Settings::SettingViewPtr view =
        Settings::GetOrCreateView(Settings::GetViewModel(), object, Settings::kPresetListView, 0);
    for (const auto& item : items) {
      Settings::ValueEnumerator enumerator(item.first, 0, item.second, L"");
      view->AddItem(&enumerator);
    }
    return view;
  }
  void UseDistanceUnit(const wchar_t* unit) {
    Settings::SetValueTextById("Stng/Units/Distance", unit, Settings::kStoreWithoutMapping);
  }
};

TEST_F(DisplayTextTest, EnumerationItemsShowTheirCaptionOrNameWithUnit) {
  Settings::SettingObjectPtr length = Make("Stng/Prototype/Distance", "choice", L"10");
  AddChoices(length, {{L"10", L"Ten metres"}, {L"20", L""}});
  // A caption replaces the whole text, unit included. An item with an empty caption shows its name
  // instead, and then the unit follows if asked for.
  EXPECT_EQ(Settings::GetDisplayText(length, true), L"Ten metres");
  length->SetValue(L"20", Settings::kDeferChange);
  EXPECT_EQ(Settings::GetDisplayText(length, true), L"20 m");
  EXPECT_EQ(Settings::GetDisplayText(length, false), L"20");
  // A value text that matches no item shows the current value, formatted as a real.
  EXPECT_EQ(Settings::GetValueDisplayText(length->GetId().Text(), L"99", Settings::kPresetListView, true),
            L"20.0 m");
}

TEST_F(DisplayTextTest, SwitchesWithoutAViewAreTranslated) {
  Settings::SettingObjectPtr flag = Make("Stng/Prototype/Bool", "flag", L"on");
  EXPECT_EQ(Settings::FormatDisplayText(flag, L"", Settings::SettingViewPtr(), true), L"[Setting Value]on");
  flag->SetValue(L"On", Settings::kDeferChange);
  // The comparison with "on" minds the case, so "On" counts as off.
  EXPECT_EQ(Settings::FormatDisplayText(flag, L"", Settings::SettingViewPtr(), true), L"[Setting Value]off");
}

// The distance prototype's catalogue view formats with "VER01:+########0.0###".
TEST_F(DisplayTextTest, NumbersUseTheirViewFormatAndTheFootUnits) {
  Settings::SettingObjectPtr length = Make("Stng/Prototype/Distance", "length", L"100");
  // The format asks for one to four decimals. 100 m is 328.08333 US feet, shown as 328.0833, and
  // 328.08399 international feet, which rounds to 328.0840 and loses its last zero.
  const struct {
    const wchar_t* unit;
    const wchar_t* expected;
  } cases[] = {
      {L"LENGTH_METRIC", L"100.0 m"},
      {L"LENGTH_US_FEET", L"328.0833 ft"},
      {L"LENGTH_INT_FEET", L"328.084 ift"},
  };
  for (const auto& c : cases) {
    UseDistanceUnit(c.unit);
    EXPECT_EQ(Settings::FormatDisplayText(length, L"", Settings::SettingViewPtr(), true), c.expected) << c.unit;
  }
  Settings::SettingObjectPtr minutes = Make("Stng/Prototype/Minute", "minutes", L"-42");
  EXPECT_EQ(Settings::FormatDisplayText(minutes, L"", Settings::SettingViewPtr(), true), L"-42");
  minutes->SetValue(L"forty", Settings::kDeferChange);
  // Text that is no number shows as N/A and not as zero.
  EXPECT_EQ(Settings::FormatDisplayText(minutes, L"", Settings::SettingViewPtr(), true), L"N/A");
}

TEST_F(DisplayTextTest, AnglesUseTheAngleTextWithoutUnit) {
  Settings::SettingObjectPtr angle = Make("Stng/Prototype/Angle", "angle", L"45.5");
  Settings::SetValueTextById("Stng/Units/Coordinates", L"ANGLE_DMS", Settings::kStoreWithoutMapping);
  // 45.5 degrees are 45 degrees and 30 minutes. The unit is asked for, yet none is added, because
  // the angle text already carries its signs.
  EXPECT_EQ(Settings::FormatDisplayText(angle, L"", Settings::SettingViewPtr(), true), L"+045° 30' 00.00000\" ");
}

TEST_F(DisplayTextTest, TypedFeetAreStoredInMetres) {
  Settings::SettingObjectPtr length = Make("Stng/Prototype/Distance", "typed", L"0");
  const struct {
    const wchar_t* unit;
    double factor;
  } cases[] = {{L"LENGTH_US_FEET", 0.3048006096012192}, {L"LENGTH_INT_FEET", 0.3048}};
  for (const auto& c : cases) {
    UseDistanceUnit(c.unit);
    Settings::SetValueFromDisplayText(length, L"10");
    // The stored text is the typed number times the metres in one foot, so 10 international feet
    // become 3.048. In the metric case below the typed text is stored as it is.
    EXPECT_EQ(length->GetValue(), Util::ToWString(10 * c.factor)) << c.unit;
  }
  UseDistanceUnit(L"LENGTH_METRIC");
  Settings::SetValueFromDisplayText(length, L"10");
  EXPECT_EQ(length->GetValue(), L"10");
}

TEST_F(DisplayTextTest, UnitNamesAndUnknownSettings) {
  EXPECT_EQ(GetUnitName(11, false), L"m");
  UseDistanceUnit(L"LENGTH_US_FEET");
  // The short name of unit kind 11 follows the distance setting, and the second argument selects
  // the longer name. Kind 22 gives the degree sign, and an unknown kind gives an empty text.
  EXPECT_EQ(GetUnitName(11, false), L"ft");
  EXPECT_EQ(GetUnitName(11, true), L"USFeet");
  UseDistanceUnit(L"LENGTH_INT_FEET");
  EXPECT_EQ(GetUnitName(11, false), L"ift");
  EXPECT_EQ(GetUnitName(22, false), L"°");
  EXPECT_EQ(GetUnitName(999, false), L"");
  EXPECT_EQ(Settings::GetDisplayTextById("Stng/No/Such/Setting", true), L"");
}

TEST_F(DisplayTextTest, FormatComesFromTheViewOrAnyRegisteredView) {
  Settings::SettingObjectPtr length = Make("Stng/Prototype/Distance", "formatted", L"2.5");
  Settings::SettingViewPtr view = AddChoices(length, {});
  view->SetFormat(L"VER01:000.00");
  // A format set on the view itself wins over the catalogue's. With it 2.5 is padded to 002.50.
  EXPECT_EQ(Settings::GetDisplayFormat(length, view), L"VER01:000.00");
  // Without a view of its own the format of a view registered for the setting is used: here the
  // prototype's catalogue view.
  EXPECT_EQ(Settings::GetDisplayFormat(length, Settings::SettingViewPtr()), L"VER01:+########0.0###");
  EXPECT_EQ(Settings::GetDisplayText(length, false), L"002.50");
}

}  // namespace
}  // namespace CoreTest
