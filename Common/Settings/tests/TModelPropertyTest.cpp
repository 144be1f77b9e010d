// Typed model properties, alone and mirrored by a custom setting.

#include <cmath>
#include <limits>

#include <boost/lexical_cast.hpp>
#include <boost/uuid/string_generator.hpp>

#include "Settings/Objects/CustomStngObject.h"
#include "Settings/Objects/TModelProperty.h"
#include "Settings/Views/RuntimeSettings.h"
#include "Settings/tests/ModelTestKit.h"

namespace SettingsTest {
namespace {

// A property with a handler that counts its own events. The handler captures this, so a Counted
// must stay where it was constructed. The argument starts at -1, which tells "never called" apart
// from an event that passed 0.
template <class T>
struct Counted {
  Settings::TModelProperty<T> property;
  int changes = 0;
  // What the change event handed its handler last.
  int argument = -1;
  Counted() {
    property.Subscribe(
        [this](int value) {
          ++changes;
          argument = value;
        },
        this);
  }
};

// Of the two writes of 5 only the first is a change, and the text "-17" is the second, hence 2.
TEST(TModelPropertyTest, ValuesChangeOnceAndTextsRoundTrip) {
  Counted<int> count;
  count.property.SetValue(5);
  count.property.SetValue(5);
  EXPECT_EQ(count.changes, 1);
  count.property.SetFromSettingText(L"-17");
  EXPECT_EQ(count.property.GetValue(), -17);
  std::wstring text;
  count.property.GetSettingText(text);
  EXPECT_EQ(text, L"-17");
  EXPECT_EQ(count.changes, 2);
  // Every change is told with the argument 0, the enabled flag's too.
  EXPECT_EQ(count.argument, 0);
  // Set back to -1, so that the 0 below can only come from the event of the enabled flag.
  count.argument = -1;
  count.property.SetEnabled(false);
  EXPECT_EQ(count.argument, 0);

  Counted<bool> flag;
  flag.property.SetFromSettingText(L"on");
  flag.property.GetSettingText(text);
  EXPECT_EQ(text, L"on");
  Counted<double> real;
  real.property.SetFromSettingText(L"0.5");
  EXPECT_EQ(real.property.GetValue(), 0.5);
  Counted<boost::uuids::uuid> id;
  // This text has 36 hex digits where a UUID has 32, and its result is not checked. The
  // well-formed text after it must be taken all the same, and it comes back in braces and in upper
  // case.
  id.property.SetFromSettingText(L"{0123456789ab-cdef-0123-4567-89abcdef0123}");
  id.property.SetFromSettingText(L"{01234567-89ab-cdef-0123-456789abcdef}");
  id.property.GetSettingText(text);
  EXPECT_EQ(text, L"{01234567-89AB-CDEF-0123-456789ABCDEF}");
}

// A write equal to the value, the first one too, marks the property set and raises nothing; a
// later initialisation from the setting's text then leaves it.
template <class T>
void ExpectAnEqualWriteOnlyMarksTheValueSet(const T& defaultValue, const T& other) {
  Counted<T> direct;
  // defaultValue has to be what a freshly built property of the type holds, otherwise this write
  // would be a change. other must differ from it.
  direct.property.SetValue(defaultValue);
  EXPECT_EQ(direct.changes, 0);
  EXPECT_TRUE(direct.property.IsInitialised());
  // The property already counts as set, so the text is ignored even though it differs from the
  // value.
  direct.property.InitFromSettingText(Settings::PropertyText::Format(other));
  EXPECT_EQ(direct.property.GetValue(), defaultValue);
  EXPECT_EQ(direct.changes, 0);
  direct.property.SetValue(other);
  EXPECT_EQ(direct.changes, 1);
  Counted<T> fromText;
  fromText.property.SetFromSettingText(Settings::PropertyText::Format(defaultValue));
  EXPECT_EQ(fromText.changes, 0);
  EXPECT_TRUE(fromText.property.IsInitialised());
}

// Run for four value types, whose fresh values are 0, false, 0.0 and the empty text.
TEST(TModelPropertyTest, AWriteEqualToTheValueMarksItSetAndRaisesNothing) {
  ExpectAnEqualWriteOnlyMarksTheValueSet<int>(0, 3);
  ExpectAnEqualWriteOnlyMarksTheValueSet<bool>(false, true);
  ExpectAnEqualWriteOnlyMarksTheValueSet<double>(0.0, 0.5);
  ExpectAnEqualWriteOnlyMarksTheValueSet<std::wstring>(L"", L"x");
}

// The first initialisation that changes the value raises an event like a write does, and the
// second is ignored. A property constructed with a value counts as initialised from the start.
TEST(TModelPropertyTest, OnlyTheFirstInitialisationTakesTheTextAndAGivenValueIsKept) {
  Counted<std::wstring> name;
  name.property.InitFromSettingText(L"first");
  name.property.InitFromSettingText(L"second");
  EXPECT_EQ(name.property.GetValue(), L"first");
  EXPECT_EQ(name.changes, 1);
  Settings::TModelProperty<std::wstring> given(L"kept");
  given.InitFromSettingText(L"stored");
  EXPECT_EQ(given.GetValue(), L"kept");
}

TEST(TModelPropertyTest, TheEnabledFlagRaisesOnlyWhenItChangesAndUnsubscribedOwnersHearNothing) {
  Counted<int> count;
  // A property starts enabled, so this is no change.
  count.property.SetEnabled(true);
  EXPECT_EQ(count.changes, 0);
  count.property.SetEnabled(false);
  EXPECT_FALSE(count.property.IsEnabled());
  EXPECT_EQ(count.changes, 1);
  // The address is the owner that Counted passed to Subscribe. Later writes still take effect, but
  // the counter stays at 1.
  count.property.Unsubscribe(&count);
  count.property.SetValue(9);
  EXPECT_EQ(count.changes, 1);
}

// What the text of a setting turns into when it is no value of the type, and the texts a double
// gives: those of boost's lexical cast, which read back as the same double.
TEST(TModelPropertyTest, UnparsableTextsGiveTheTypesNoValueAndDoublesReadBack) {
  Counted<int> count;
  count.property.SetValue(5);
  for (const wchar_t* text : {L"abc", L"", L"12abc", L"99999999999"}) {
    // Starting from 5 in every round proves that each text alone leads to the result, not a value
    // left by the round before.
    count.property.SetValue(5);
    count.property.SetFromSettingText(text);
    // The largest 32-bit int stands for "no value". "12abc" is not read as 12, and 99999999999 is
    // too large for the type and ends the same way.
    EXPECT_EQ(count.property.GetValue(), 2147483647) << Util::WideToUtf8(text);
  }
  Counted<bool> flag;
  // Starting from true shows that "yes" is read as false and not just ignored.
  flag.property.SetValue(true);
  flag.property.SetFromSettingText(L"yes");
  EXPECT_FALSE(flag.property.GetValue());
  Counted<boost::uuids::uuid> id;
  id.property.SetFromSettingText(L"{01234567-89ab-cdef-0123-456789abcdef}");
  for (const wchar_t* text : {L"{", L"{0123}", L"not an id"}) {
    // A valid id is put back each time, so a nil result must come from the text under test.
    id.property.SetFromSettingText(L"{01234567-89ab-cdef-0123-456789abcdef}");
    id.property.SetFromSettingText(text);
    EXPECT_TRUE(id.property.GetValue().is_nil()) << Util::WideToUtf8(text);
  }

  // A cleared or spoilt field is no number; every NaN written is a change.
  Counted<double> real;
  real.property.SetValue(2.5);
  real.property.SetFromSettingText(L"");
  EXPECT_TRUE(std::isnan(real.property.GetValue()));
  const int before = real.changes;
  real.property.SetFromSettingText(L"x");
  // NaN is not equal to itself, so the check for an equal value cannot drop it. The text "x" and
  // this write count as two changes, although the property held NaN already.
  real.property.SetValue(std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(real.changes, before + 2);

  // The values cover fractions without an exact binary form, a negative whole number and very
  // small and very large exponents. The text must match lexical_cast and give exactly the same
  // double when read back.
  for (const double value : {0.1, 1.0 / 3.0, -2.0, 1e-300, 6378137.0, 1e21, 47.123456789012345}) {
    real.property.SetValue(value);
    std::wstring text;
    real.property.GetSettingText(text);
    EXPECT_EQ(Util::WideToUtf8(text), boost::lexical_cast<std::string>(value));
    real.property.SetFromSettingText(text);
    EXPECT_EQ(real.property.GetValue(), value) << Util::WideToUtf8(text);
  }
}

class TModelPropertySettingTest : public SettingsModelTest {};

// The link works in both directions: 3 written to the property is read from the setting as text,
// and the text "4" written to the setting arrives in the property as a number.
TEST_F(TModelPropertySettingTest, ACustomSettingMirrorsTheProperty) {
  Settings::TModelProperty<int> layer(0);
  Settings::SettingObjectPtr object = Settings::CreateCustomObject(model, "layer");
  auto* custom = dynamic_cast<Settings::CustomStngObject*>(object.get());
  ASSERT_NE(custom, nullptr);
  custom->AttachPropertyAndInit(&layer);
  layer.SetValue(3);
  EXPECT_EQ(object->GetValue(), L"3");
  object->SetValue(L"4", Settings::kStoreWithoutMapping);
  EXPECT_EQ(layer.GetValue(), 4);
  // The property is a local variable, while the model belongs to the fixture and lives on. The
  // setting has to let go of the property before the test returns.
  custom->AttachProperty(nullptr);
}

}  // namespace
}  // namespace SettingsTest
