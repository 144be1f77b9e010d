/*
 * Checks the text helpers one by one: placeholder filling, trimming, comparison of doubles, number
 * parsing, line splitting and time formatting. Most tests run a table of inputs against exact
 * results. The time tests feed hand-made calendar values, so their results do not depend on the
 * clock; where the local time zone plays a part, only lengths are checked.
 */
#include "Utils/Formats/FormattedStringBuilder.h"
#include "Utils/Formats/LineSplitter.h"
#include "Utils/Formats/NumberParsing.h"
#include "Utils/Formats/TextHelpers.h"
#include "Utils/Formats/TimeFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(FormattedStringBuilder, FillsPlaceholdersAndReportsMisuse) {
  // Arguments are fed in order but placed by number: "ten" is the first and lands in %1%, at the
  // end of the text.
  Util::FormattedStringBuilder builder(L"%2% of %1%");
  builder % L"ten" % L"\u00E9";
  EXPECT_EQ(builder.Str(), L"\u00E9 of ten");
  std::string utf8;
  builder.ToString(utf8);
  EXPECT_EQ(utf8, "\xC3\xA9 of ten");
  const Util::FormattedStringBuilder copy(builder);
  EXPECT_EQ(copy.Str(), builder.Str());

  // Misuse shows at three moments: a broken placeholder when the builder is made, a surplus
  // argument when it is fed, and a missing one only when the text is asked for.
  EXPECT_THROW(Util::FormattedStringBuilder(L"%1"), boost::io::format_error);
  Util::FormattedStringBuilder one(L"%1%");
  one % L"a";
  EXPECT_THROW(one % L"b", boost::io::format_error);
  EXPECT_THROW(Util::FormattedStringBuilder(L"%1% %2%").Str(), boost::io::format_error);
}

TEST(TextHelpers, TrimRemovesOnlyOuterBlanksAndTabs) {
  // Only blanks and tabs go; the newlines in the last case stay.
  const std::pair<std::string, std::string> cases[] = {
      {" \t a b\t \t", "a b"}, {"   ", ""}, {"", ""}, {"x", "x"}, {"\nx\n", "\nx\n"}};
  for (const auto& c : cases) {
    std::string text = c.first;
    Util::Trim(text);
    EXPECT_EQ(text, c.second) << c.first;
  }
}

TEST(TextHelpers, NearlyEqualIsRelativeToTheLargerValue) {
  // Two NaNs count as equal here, which a plain == would deny.
  EXPECT_TRUE(Util::AreNearlyEqual(kNaN, kNaN));
  EXPECT_FALSE(Util::AreNearlyEqual(kNaN, 0.0));
  // The tolerance shrinks with the values, so nothing but zero is near zero. At 1e6 a difference
  // of 1e-8 is 1e-14 of the value and passes, while 1e-6 is 1e-12 of it and fails.
  EXPECT_FALSE(Util::AreNearlyEqual(0.0, 1e-300));
  EXPECT_TRUE(Util::AreNearlyEqual(0.0, -0.0));
  EXPECT_TRUE(Util::AreNearlyEqual(1e6, 1e6 + 1e-8));
  EXPECT_FALSE(Util::AreNearlyEqual(1e6, 1e6 + 1e-6));
  EXPECT_TRUE(Util::IsNearlyEqual(1.0, 1.0 + 1e-14));
  EXPECT_FALSE(Util::DoublesEqual(1.0, 1.0 + 1e-12));
  EXPECT_TRUE(Util::IsApproximatelyEqual(kNaN, kNaN));
}

TEST(NumberParsing, NonNumbersGiveNaN) {
  EXPECT_EQ(StringToDouble("12.5"), 12.5);
  EXPECT_EQ(StringToDouble("-1e3"), -1000.0);
  // The whole text has to be the number: a leading blank or a trailing letter is enough for NaN.
  for (const char* text : {"", "abc", "1.5x", " 2"}) EXPECT_TRUE(std::isnan(StringToDouble(text))) << text;
  EXPECT_EQ(WStringToDouble(L"0.25"), 0.25);
  EXPECT_TRUE(std::isnan(WStringToDouble(L"1,5")));
}

TEST(LineSplitter, DeliversCompletedLinesAndKeepsTheRest) {
  std::vector<std::string> lines;
  Util::LineSplitter splitter([&lines](const char* line, int length) { lines.emplace_back(line, length); });
  splitter.Feed("OK\r\nER", 6);
  EXPECT_EQ(lines, std::vector<std::string>{"OK"});
  EXPECT_EQ(std::string(splitter.Pending().begin(), splitter.Pending().end()), "ER");
  // Within one feed CR and LF end a single line, but here they come in two feeds. The CR delivers
  // "ER" at once, and the LF that opens the next feed delivers an empty line. The two LFs after A
  // end only one line, and B stays pending.
  splitter.Feed("\r", 1);
  splitter.Feed("\nA\n\nB", 5);
  splitter.Feed("", 0);
  // A negative length is ignored like an empty feed, so "x" never reaches the pending text.
  splitter.Feed("x", -1);
  EXPECT_EQ(lines, (std::vector<std::string>{"OK", "ER", "", "A"}));
  EXPECT_EQ(std::string(splitter.Pending().begin(), splitter.Pending().end()), "B");

  Util::LineSplitter silent;
  // Without a callback, partial text is accepted; the call fails only when a line is completed.
  silent.Feed("partial", 7);
  EXPECT_THROW(silent.Feed("\n", 1), boost::bad_function_call);
}

TEST(TimeFormat, DigitPatterns) {
  char out[32];
  const struct {
    const char* pattern;
    unsigned value;
    const char* text;
  } cases[] = {{"%4", 2012, "2012"}, {"%2", 2012, "12"},   {"%2", 7, "07"}, {"%2", 123, "23"},
               {"%1", 9, "9"},       {"[%3]", 5, "[005]"}, {"%9", 1, "%9"}};
  // The digit in the pattern sets how many final digits are kept, padded with zeros: 2012 with %2
  // gives "12", and 7 gives "07". "%9" is no pattern and is copied as it stands.
  for (const auto& c : cases) {
    Util::FormatDigits(out, c.pattern, c.value);
    EXPECT_STREQ(out, c.text) << c.pattern;
  }
  Util::FormatDigits(out, "%0-%2", "ab", 3u);
  EXPECT_STREQ(out, "ab-03");
}

// The caller passes weekday and day of the year, the latter counted from 0, and nothing here
// checks them against the date. The week numbers rest on both, so a wrong one gives a wrong %U or
// %W.
struct tm MakeTm(int year, int month, int day, int hour, int minute, int second, int weekday, int yearDay) {
  struct tm t {};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  t.tm_wday = weekday;
  t.tm_yday = yearDay;
  return t;
}

TEST(TimeFormat, ConversionsOfTheTable) {
  // Wednesday 1980-01-02 02:03:55.
  const struct tm t = MakeTm(1980, 1, 2, 2, 3, 55, 3, 1);
  const struct {
    const char* format;
    const char* text;
  } cases[] = {
      {"%a %A %b %B", "Wed Wednesday Jan January"},
      {"%c", "Wed Jan 02 02:03:55 1980"},
      {"%d|%H|%I|%j|%m|%M|%p|%S", "02|02|02|002|01|03|AM|55"},
      {"%U %w %W", "00 3 00"},
      {"%x %X %y %Y", "01/02/80 02:03:55 80 1980"},
      {"100%% %q", "100% %q"},
      {"end%", "end%"},
  };
  char buffer[64];
  for (const auto& c : cases) {
    // The returned length leaves out the terminator. Unknown conversions and a lone percent sign
    // at the end are copied.
    EXPECT_EQ(Util::FormatTime(buffer, sizeof buffer, c.format, &t), static_cast<int>(std::strlen(c.text)));
    EXPECT_STREQ(buffer, c.text) << c.format;
  }
  // Hour 12 has to show as 12 PM, not as 00.
  const struct tm noon = MakeTm(2012, 12, 31, 12, 0, 0, 1, 365);
  Util::FormatTime(buffer, sizeof buffer, "%I %p|%I", &noon);
  EXPECT_STREQ(buffer, "12 PM|12");
  // 2012-01-01 was a Sunday: the first Sunday week begins that day.
  const struct tm firstSunday = MakeTm(2012, 1, 1, 0, 0, 0, 0, 0);
  // For %W weeks start on Monday, so the same Sunday still belongs to week 00.
  Util::FormatTime(buffer, sizeof buffer, "%U %W", &firstSunday);
  EXPECT_STREQ(buffer, "01 00");
}

TEST(TimeFormat, TooSmallBufferGivesZeroAndATerminator) {
  const struct tm t = MakeTm(1980, 1, 2, 2, 3, 55, 3, 1);
  char buffer[26];
  std::memset(buffer, 'x', sizeof buffer);
  // The text has 24 characters and a newline, so with the terminator it needs 26 bytes. At 25 the
  // result is 0, and the last byte still ends the string.
  EXPECT_EQ(Util::FormatTime(buffer, 25, "%c\n", &t), 0);
  EXPECT_EQ(buffer[24], '\0');
  EXPECT_EQ(Util::FormatTime(buffer, 26, "%c\n", &t), 25);
  EXPECT_EQ(Util::FormatTime(buffer, 0, "%c", &t), 0);
  EXPECT_STREQ(Util::AscTime(&t), "Wed Jan 02 02:03:55 1980\n");
}

TEST(TimeFormat, AscTimeAndCTimeShareOneBufferAcrossThreads) {
  const struct tm t = MakeTm(1980, 1, 2, 2, 3, 55, 3, 1);
  const struct tm later = MakeTm(2012, 12, 31, 12, 0, 0, 1, 365);
  const char* first = Util::AscTime(&t);
  const char* other = nullptr;
  // The second call writes over the text that the first pointer refers to, even from another
  // thread. Callers must copy the result before anyone calls again.
  std::thread([&] { other = Util::AscTime(&later); }).join();
  EXPECT_EQ(other, first);
  EXPECT_STREQ(first, "Mon Dec 31 12:00:00 2012\n");
  // 1980-01-02 02:03:55 in UTC. The local hour may differ, so only the address is compared.
  const std::int64_t seconds = 315626635;
  EXPECT_EQ(Util::CTime(&seconds), first);
}

TEST(TimeFormat, ZoneNamesAreBounded) {
  const struct tm t = MakeTm(1980, 1, 2, 2, 3, 55, 3, 1);
  char buffer[64];
  const int length = Util::FormatTime(buffer, sizeof buffer, "%Z", &t);
  // The zone name depends on the machine, so the test checks its limit of 32 characters and not
  // its text.
  EXPECT_LE(length, 32);
  EXPECT_EQ(std::strlen(buffer), static_cast<std::size_t>(length));
  const std::int64_t seconds = 315626635;
  ASSERT_NE(Util::CTime(&seconds), nullptr);
  EXPECT_EQ(std::strlen(Util::CTime(&seconds)), 25u);
}

}  // namespace
