// The frequency check and the list kept in the 32 slot settings: what is accepted, what the
// slots hold after a load, and the refusals.

#include <algorithm>

#include "Utils/tests/Generic/LogCapture.h"
#include "Screens/RadioScreens/CKP4UHF_FrequencyEditScreen.h"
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

using RadioScreens::AddUhfFrequency;
using RadioScreens::LoadUhfFrequencyList;
using RadioScreens::SelectedFrequencyIndex;
using RadioScreens::UhfFrequencyList;

// Runs the keyboard's OK of Edit on the row with the text typed.
void EditRow(int row, const std::wstring& text) {
  SelectedFrequencyIndex = row;
  RadioScreens::CEditDoneCommand done;
  *done.GetText() = text;
  done.Do();
}

// Runs the confirmed Delete on the row.
void DeleteRow(int row) {
  SelectedFrequencyIndex = row;
  RadioScreens::DeleteFreqCommand().Do();
}

// A listed text is not checked: the "0" a Delete leaves in the list is refused silently, not
// with the range message.
TEST_F(RadioScreensTest, AListedTextIsRefusedBeforeItIsChecked) {
  LoadUhfFrequencyList();
  RunUntilIdle();
  EXPECT_NE(AddUhfFrequency(L" 461025000 "), 0) << "its nine digits are listed";
  DeleteRow(0);
  ASSERT_EQ(UhfFrequencyList[0], L"0");
  EXPECT_NE(AddUhfFrequency(L"0"), 0);
  EditRow(1, L"0");
  RunUntilIdle();
  EXPECT_FALSE(MessageShown()) << Util::WideToUtf8(MessageText());
  EXPECT_NE(UhfFrequencyList[1], L"0");
}

// Slots that pass the check are loaded in slot order, a repeated one too; one the radio could not
// take is left out without a log line.
TEST_F(RadioScreensTest, LoadKeepsRepeatedSlotsAndLeavesOutBadOnesQuietly) {
  Set("Stng/Communication/UHFModem/FrequencyList/Frequency3", L"440000000abc");
  Set("Stng/Communication/UHFModem/FrequencyList/Frequency4", L"461025000");
  TestSupport::LogCapture log;
  LoadUhfFrequencyList();
  EXPECT_EQ(UhfFrequencyList.size(), 24u);
  EXPECT_EQ(std::count(UhfFrequencyList.begin(), UhfFrequencyList.end(), L"461025000"), 2);
  EXPECT_EQ(log.TextNow().find(L"dropped"), std::wstring::npos) << Util::WideToUtf8(log.TextNow());
}

// A change of the list is left pending in the settings' unit of work, as every settings screen's
// edits are: a rollback takes it back, a commit stores it.
TEST_F(RadioScreensTest, TheListsSlotsArePendingUntilTheUnitOfWorkEnds) {
  LoadUhfFrequencyList();
  Settings::GetSettingObjectModel()->CommitChanges(true);
  ASSERT_EQ(AddUhfFrequency(L"438125000"), 0);
  EXPECT_EQ(Value("Stng/Communication/UHFModem/FrequencyList/Frequency25"), L"438125000");
  Settings::GetSettingObjectModel()->CommitChanges(false);
  EXPECT_EQ(Value("Stng/Communication/UHFModem/FrequencyList/Frequency25"), L"0");
  ASSERT_EQ(AddUhfFrequency(L"438250000"), 0);
  Settings::GetSettingObjectModel()->CommitChanges(true);
  EXPECT_EQ(Value("Stng/Communication/UHFModem/FrequencyList/Frequency26"), L"438250000");
}

// AddUhfFrequency's results: nonzero for a listed text or a full list, 0 for one added and for
// one the check refused (which shows its message).
TEST_F(RadioScreensTest, ListRefusesDuplicatesAFullListAndTheCurrentEntry) {
  LoadUhfFrequencyList();
  ASSERT_EQ(UhfFrequencyList.size(), 25u);
  EXPECT_NE(AddUhfFrequency(L"461025000"), 0);
  EXPECT_EQ(AddUhfFrequency(L"438003000"), 0);
  EXPECT_EQ(UhfFrequencyList.size(), 25u) << "refused by the check";
  RunUntilIdle();
  EXPECT_EQ(MessageText(), L"Invalid Frequency.\n The Frequency must be divided on 6250 or 10000 Hz.");
  for (int i = 0; UhfFrequencyList.size() < 32; ++i) ASSERT_EQ(AddUhfFrequency(std::to_wstring(410000000 + i * 10000)), 0);
  EXPECT_NE(AddUhfFrequency(L"469000000"), 0);
  EXPECT_EQ(UhfFrequencyList.size(), 32u);

  const int current = int(std::find(UhfFrequencyList.begin(), UhfFrequencyList.end(), L"440000000") - UhfFrequencyList.begin());
  EXPECT_TRUE(RadioScreens::IsCurrentUhfFrequency(UhfFrequencyList[std::size_t(current)]));
  DeleteRow(current);
  EditRow(current, L"450000000");
  EXPECT_EQ(UhfFrequencyList[std::size_t(current)], L"440000000");
  const std::vector<std::wstring> before = UhfFrequencyList;
  DeleteRow(-1);
  DeleteRow(32);
  EXPECT_EQ(UhfFrequencyList, before);

  // The deleted entry's own slot is emptied; the others keep theirs until the next load.
  const std::wstring second = UhfFrequencyList[1];
  DeleteRow(0);
  EXPECT_EQ(Value("Stng/Communication/UHFModem/FrequencyList/Frequency0"), L"0");
  EXPECT_EQ(Value("Stng/Communication/UHFModem/FrequencyList/Frequency1"), second);
  EXPECT_NE(Value("Stng/Communication/UHFModem/FrequencyList/Frequency31"), L"0");
  LoadUhfFrequencyList();
  EXPECT_EQ(UhfFrequencyList.size(), 31u);
  EXPECT_EQ(UhfFrequencyList.front(), second);
}

}  // namespace
