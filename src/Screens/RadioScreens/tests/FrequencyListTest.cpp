// The frequency check and the list kept in the 32 slot settings: what is accepted, what the
// slots hold after a load, and the refusals.

#include <algorithm>

#include "Utils/tests/Generic/LogCapture.h"
#include "Screens/RadioScreens/UhfFrequencyList.h"
#include "Screens/RadioScreens/tests/RadioScreensFixture.h"

namespace {

using RadioScreens::FrequencyCheck;

TEST(UhfFrequencyCheck, AcceptsNineDigitsInTheBandOnEitherRaster) {
  const struct {
    const wchar_t* text;
    FrequencyCheck result;
    const wchar_t* canonical;
  } cases[] = {{L"405999999", FrequencyCheck::kRange, L""},     {L"406000000", FrequencyCheck::kValid, L"406000000"},
               {L"470000000", FrequencyCheck::kValid, L"470000000"}, {L"470000001", FrequencyCheck::kRange, L""},
               {L"439962500", FrequencyCheck::kValid, L"439962500"}, {L"438006250", FrequencyCheck::kValid, L"438006250"},
               {L"438005000", FrequencyCheck::kRaster, L""},         {L"440010000", FrequencyCheck::kValid, L"440010000"},
               {L"0440000000", FrequencyCheck::kRange, L""},         {L" 440000000", FrequencyCheck::kValid, L"440000000"},
               {L"440000000abc", FrequencyCheck::kRange, L""},       {L"440000000-", FrequencyCheck::kRange, L""},
               {L"+440000000", FrequencyCheck::kRange, L""},         {L"-406000000", FrequencyCheck::kRange, L""},
               {L"", FrequencyCheck::kRange, L""}};
  for (const auto& c : cases) {
    const RadioScreens::CheckedFrequency checked = RadioScreens::CheckUhfFrequency(c.text);
    EXPECT_EQ(checked.result, c.result) << Util::WideToUtf8(c.text);
    EXPECT_EQ(checked.canonical, c.canonical) << Util::WideToUtf8(c.text);
  }
  EXPECT_EQ(RadioScreens::FrequencyCheckMessage(FrequencyCheck::kRaster),
            L"Invalid Frequency.\n The Frequency must be divided on 6250 or 10000 Hz.");
}

// A listed text is not checked: the "0" a Delete leaves in the list is refused silently, not
// with the range message.
TEST_F(RadioScreensTest, AListedTextIsRefusedBeforeItIsChecked) {
  RadioScreens::UhfFrequencyList list;
  list.Load();
  using Add = RadioScreens::UhfFrequencyList::AddResult;
  EXPECT_EQ(list.Add(L" 461025000 "), Add::kListed) << "its nine digits are listed";
  ASSERT_TRUE(list.Delete(0));
  FrequencyCheck check = FrequencyCheck::kValid;
  EXPECT_EQ(list.Add(L"0", &check), Add::kListed);
  EXPECT_EQ(check, FrequencyCheck::kValid);
  EXPECT_FALSE(list.Edit(1, L"0", &check));
  EXPECT_EQ(check, FrequencyCheck::kValid);
}

// Slots that pass the check are loaded in slot order, a repeated one too; one the radio could not
// take is left out without a log line.
TEST_F(RadioScreensTest, LoadKeepsRepeatedSlotsAndLeavesOutBadOnesQuietly) {
  Set("Stng/Communication/UHFModem/FrequencyList/Frequency3", L"440000000abc");
  Set("Stng/Communication/UHFModem/FrequencyList/Frequency4", L"461025000");
  RadioScreens::UhfFrequencyList list;
  TestSupport::LogCapture log;
  list.Load();
  EXPECT_EQ(list.Entries().size(), 24u);
  EXPECT_EQ(std::count(list.Entries().begin(), list.Entries().end(), L"461025000"), 2);
  EXPECT_EQ(log.TextNow().find(L"dropped"), std::wstring::npos) << Util::WideToUtf8(log.TextNow());
}

// A change of the list is left pending in the settings' unit of work, as every settings screen's
// edits are: a rollback takes it back, a commit stores it.
TEST_F(RadioScreensTest, TheListsSlotsArePendingUntilTheUnitOfWorkEnds) {
  RadioScreens::UhfFrequencyList list;
  list.Load();
  Settings::GetSettingObjectModel()->CommitChanges(true);
  ASSERT_EQ(list.Add(L"438125000"), RadioScreens::UhfFrequencyList::AddResult::kAdded);
  EXPECT_EQ(Value("Stng/Communication/UHFModem/FrequencyList/Frequency25"), L"438125000");
  Settings::GetSettingObjectModel()->CommitChanges(false);
  EXPECT_EQ(Value("Stng/Communication/UHFModem/FrequencyList/Frequency25"), L"0");
  ASSERT_EQ(list.Add(L"438250000"), RadioScreens::UhfFrequencyList::AddResult::kAdded);
  Settings::GetSettingObjectModel()->CommitChanges(true);
  EXPECT_EQ(Value("Stng/Communication/UHFModem/FrequencyList/Frequency26"), L"438250000");
}

TEST_F(RadioScreensTest, ListRefusesDuplicatesAFullListAndTheCurrentEntry) {
  RadioScreens::UhfFrequencyList list;
  list.Load();
  ASSERT_EQ(list.Entries().size(), 25u);
  using Add = RadioScreens::UhfFrequencyList::AddResult;
  EXPECT_EQ(list.Add(L"461025000"), Add::kListed);
  FrequencyCheck check = FrequencyCheck::kValid;
  EXPECT_EQ(list.Add(L"438003000", &check), Add::kInvalid);
  EXPECT_EQ(check, FrequencyCheck::kRaster);
  for (int i = 0; list.Entries().size() < 32; ++i) ASSERT_EQ(list.Add(std::to_wstring(410000000 + i * 10000)), Add::kAdded);
  EXPECT_EQ(list.Add(L"469000000"), Add::kFull);

  const auto current = std::find(list.Entries().begin(), list.Entries().end(), L"440000000") - list.Entries().begin();
  EXPECT_FALSE(list.Delete(int(current)));
  EXPECT_FALSE(list.Edit(int(current), L"450000000"));
  EXPECT_FALSE(list.Delete(-1));
  EXPECT_FALSE(list.Delete(32));

  // The deleted entry's own slot is emptied; the others keep theirs until the next load.
  const std::wstring second = list.Entries()[1];
  ASSERT_TRUE(list.Delete(0));
  EXPECT_EQ(Value("Stng/Communication/UHFModem/FrequencyList/Frequency0"), L"0");
  EXPECT_EQ(Value("Stng/Communication/UHFModem/FrequencyList/Frequency1"), second);
  EXPECT_NE(Value("Stng/Communication/UHFModem/FrequencyList/Frequency31"), L"0");
  list.Load();
  EXPECT_EQ(list.Entries().size(), 31u);
  EXPECT_EQ(list.Entries().front(), second);
}

}  // namespace
