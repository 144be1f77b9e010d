// The shortening rules of the versions screen.

#include <gtest/gtest.h>

#include "Screens/UpdateScreens/VersionTexts.h"

namespace {

using namespace VersionTexts;

// Checks the rules that shorten version texts for display; each is a plain function called with
// literal input, so the tests share no state. The program version is cut to three parts only when
// it is not hidden and the level is 0. Empty parts are dropped, so "2..4.1.7" gives "2.4.1" and
// "..." gives nothing.
TEST(VersionTextsTest, ProgramVersionIsCutToThreePartsUnlessHiddenOrLevelled) {
  const struct {
    const wchar_t* version;
    bool hidden;
    int level;
    const wchar_t* shown;
  } cases[] = {
      {L"2.4.1.730", false, 0, L"2.4.1"}, {L"2.4.1.730", true, 0, L"2.4.1.730"}, {L"2.4.1.730", false, 1, L"2.4.1.730"},
      {L"2.4.1.730", false, 3, L"2.4.1.730"}, {L"2460", false, 0, L"2460"}, {L"2.4", false, 0, L"2.4"},
      {L"2..4.1.7", false, 0, L"2.4.1"}, {L"", false, 0, L""}, {L"...", false, 0, L""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ProgramVersionForDisplay(c.version, c.hidden, c.level), c.shown) << c.version << " " << c.level;
}

TEST(VersionTextsTest, FirmwareRevisionAndOsTexts) {
  EXPECT_EQ(MainFirmware(L"3.6.7 Mar,12,2020"), L"3.6.7");
  EXPECT_EQ(MainFirmware(L"3.6"), L"3.6") << "a short text stays as it is";
  EXPECT_EQ(MainFirmware(L"3.6.7"), L"3.6.7");
  EXPECT_EQ(MainFirmware(L"3.5.10 Jan,12,2012"), L"3.5.10") << "a two-digit part is kept whole";
  EXPECT_EQ(BoardRevision(L"ZK_YQ_R5"), L"R5");
  EXPECT_EQ(BoardRevision(L"ZK_JX_R5"), L"ZK_JX_R5");
  // The third number goes in brackets and the rest after "-" is ignored; missing numbers count as
  // 0, and a text without a number gives an empty result.
  EXPECT_EQ(OsVersionText("6.1.0-18-amd64"), L"6.1 (0)");
  EXPECT_EQ(OsVersionText("5.15.133"), L"5.15 (133)");
  EXPECT_EQ(OsVersionText("6"), L"6.0 (0)");
  EXPECT_EQ(OsVersionText("generic"), L"");
  EXPECT_FALSE(OsVersionText(KernelRelease()).empty());
  EXPECT_EQ(RadioCaption(2, true), L"FQ915 FW");
  EXPECT_EQ(RadioCaption(3, false), L"L-Band HW");
  EXPECT_EQ(RadioCaption(0, true), L"UHF FW");
}

TEST(VersionTextsTest, AFirmwareNumberIsShownOnlyWhenEveryPartIsSet) {
  EXPECT_EQ(ValidVersionText(Util::CVersion(1, 4, 2, 7)), L"1.4.2.7");
  EXPECT_EQ(ValidVersionText(Util::CVersion(0, 0, 0, 0)), L"0.0.0.0") << "a rejecting board's version zero";
  // One part of -1 is enough to empty the text, while zeros count as set.
  EXPECT_EQ(ValidVersionText(Util::CVersion(1, 4, -1, 7)), L"");
  EXPECT_EQ(ValidVersionText(Util::CVersion()), L"");
}

}  // namespace
