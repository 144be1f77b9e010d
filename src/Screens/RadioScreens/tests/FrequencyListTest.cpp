// The frequency check and the list kept in the 32 slot settings: what is accepted, what the
// slots hold after a load, and the refusals.

#include <algorithm>

#include "Utils/tests/Generic/LogCapture.h"
#include "Screens/RadioScreens/UhfFrequencyList.h"
#include "Screens/RadioScreens/tests/RadioScreensFixture.h"

namespace {

using RadioScreens::FrequencyCheck;

// The text is read as wcstol reads it: leading blanks and a sign taken, reading stops at the
// first non-digit; a number beyond a 32-bit long is held at its end, never wrapped into the band.
TEST(UhfFrequencyCheck, ReadsTheLeadingNumberAndChecksBandAndRaster) {
  const struct {
    const wchar_t* text;
    FrequencyCheck result;
  } cases[] = {{L"405999999", FrequencyCheck::kRange},   {L"406000000", FrequencyCheck::kValid},
               {L"470000000", FrequencyCheck::kValid},   {L"470000001", FrequencyCheck::kRange},
               {L"439962500", FrequencyCheck::kValid},   {L"438006250", FrequencyCheck::kValid},
               {L"438005000", FrequencyCheck::kRaster},  {L"440010000", FrequencyCheck::kValid},
               {L"+440000000", FrequencyCheck::kValid},  {L"0440000000", FrequencyCheck::kValid},
               {L" 440000000", FrequencyCheck::kValid},  {L"440000000abc", FrequencyCheck::kValid},
               {L"440000000 ", FrequencyCheck::kValid},  {L"-406000000", FrequencyCheck::kRange},
               {L"4734967296", FrequencyCheck::kRange},  {L"abc", FrequencyCheck::kRange},
               {L"", FrequencyCheck::kRange}};
  for (const auto& c : cases) EXPECT_EQ(RadioScreens::CheckUhfFrequency(c.text), c.result) << Util::WideToUtf8(c.text);
  EXPECT_EQ(RadioScreens::FrequencyCheckMessage(FrequencyCheck::kRaster),
            L"Invalid Frequency.\n The Frequency must be divided on 6250 or 10000 Hz.");
}

// What was typed is what is listed and stored; the duplicate test compares texts.
TEST_F(RadioScreensTest, EntriesKeepTheTextAsTyped) {
  RadioScreens::UhfFrequencyList list;
  list.Load();
  using Add = RadioScreens::UhfFrequencyList::AddResult;
  EXPECT_EQ(list.Add(L"+438125000"), Add::kAdded);
  EXPECT_EQ(list.Add(L"438125000"), Add::kAdded) << "another text, so not listed";
  EXPECT_EQ(list.Add(L"+438125000"), Add::kListed);
  EXPECT_EQ(Value("Stng/Communication/UHFModem/FrequencyList/Frequency25"), L"+438125000");
  EXPECT_EQ(Value("Stng/Communication/UHFModem/FrequencyList/Frequency26"), L"438125000");
  // A listed text is not checked again: the "0" a Delete leaves is listed, so it is refused
  // silently rather than with the range message.
  ASSERT_TRUE(list.Delete(0));
  FrequencyCheck check = FrequencyCheck::kValid;
  EXPECT_EQ(list.Add(L"0", &check), Add::kListed);
  EXPECT_EQ(check, FrequencyCheck::kValid);
  EXPECT_FALSE(list.Edit(1, L"0", &check));
  EXPECT_EQ(check, FrequencyCheck::kValid);
}

// Every slot but "0" is loaded as it stands, also one that would fail the check or repeats
// another; only the current frequency goes through the add.
TEST_F(RadioScreensTest, LoadTakesEverySlotButTheEmptyMark) {
  Set("Stng/Communication/UHFModem/FrequencyList/Frequency3", L"440000000abc");
  Set("Stng/Communication/UHFModem/FrequencyList/Frequency4", L"461025000");
  RadioScreens::UhfFrequencyList list;
  TestSupport::LogCapture log;
  list.Load();
  EXPECT_EQ(list.Entries().size(), 25u);
  EXPECT_EQ(std::count(list.Entries().begin(), list.Entries().end(), L"461025000"), 2);
  EXPECT_EQ(std::count(list.Entries().begin(), list.Entries().end(), L"440000000abc"), 1);
  EXPECT_EQ(log.TextNow().find(L"dropped"), std::wstring::npos) << Util::WideToUtf8(log.TextNow());
}

TEST_F(RadioScreensTest, FirstLoadAddsTheCurrentFrequencyAndSortsDescending) {
  RadioScreens::UhfFrequencyList list;
  EXPECT_EQ(list.Load(), FrequencyCheck::kValid);
  ASSERT_EQ(list.Entries().size(), 25u);
  EXPECT_EQ(list.Entries().front(), L"464750000");
  EXPECT_EQ(list.Entries().back(), L"406250000");
  EXPECT_TRUE(std::is_sorted(list.Entries().rbegin(), list.Entries().rend()));
  // The load's save keeps the slot order, the current frequency appended.
  EXPECT_EQ(Value("Stng/Communication/UHFModem/FrequencyList/Frequency0"), L"461025000");
  EXPECT_EQ(Value("Stng/Communication/UHFModem/FrequencyList/Frequency24"), L"440000000");
  EXPECT_EQ(Value("Stng/Communication/UHFModem/FrequencyList/Frequency25"), L"0");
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
