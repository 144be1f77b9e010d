/*
 * Checks that widths and precisions in format texts are held to 64 and 17 while the rest of the
 * text stays untouched. One group of tests rewrites whole formats, in wide and narrow text;
 * another builds a single conversion from the part between the percent sign and its letter. The
 * last test makes sure that none of this reaches the log.
 */
#include "Utils/Formats/FormatBounds.h"

#include "Utils/Logging/DebugOutput.h"
#include "Utils/Logging/Logger.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Util::BoundedFormatText;

// The result tells whether the text was changed. A limit applies to the value and not to the digit
// count, so "%0000000000000005d" stays as it is.
TEST(FormatBounds, KeepsEveryLegitimateFormatByteForByte) {
  const wchar_t* formats[] = {
      L"%02D\u00B0%02M\u2032%05.2s\u2033%H", L"%02D%02M%08.5s\u2033%H", L"%013.9d\u00B0%H", L"%H%D %m",
      L"%8.3lf",  L"%13.3lf", L"%%ls %%ls %%ls%ls  %%ls", L"%1% of %2%", L"%|1$10.4f|", L"%2$8d",
      L"%-64ls",  L"%.17g",   L"100%", L"%", L"", L"%0000000000000005d", L"%.0000000000003f",
      L"%+ #08.3e", L"%*d",
  };
  for (const wchar_t* format : formats) {
    std::wstring text = format;
    EXPECT_FALSE(Util::BoundFormatText(text, "test")) << std::string(text.begin(), text.end());
    EXPECT_EQ(text, format);
  }
  std::string narrow = "%7.2lf m";
  EXPECT_FALSE(Util::BoundFormatText(narrow, "test"));
}

// Digit runs too long for an integer must clamp as well, not wrap round. Flags and argument
// numbers are no widths: "%-0700ls" keeps its "-0", and "%3$200d" keeps its "3$".
TEST(FormatBounds, ClampsWidthsAndPrecisionsBeyondTheLimits) {
  const struct {
    const wchar_t* in;
    const wchar_t* out;
  } cases[] = {
      {L"%.999999999d", L"%.17d"},
      {L"%999999999d", L"%64d"},
      {L"%99999999999999999999999999.99999999999999999999f", L"%64.17f"},
      {L"%65D and %.18s", L"%64D and %.17s"},
      {L"%-0700ls", L"%-064ls"},
      {L"%|1$1000.30f|", L"%|1$64.17f|"},
      {L"%3$200d", L"%3$64d"},
      {L"%% %999d", L"%% %64d"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BoundedFormatText(std::wstring(c.in), "test"), c.out);
    const std::wstring in(c.in), out(c.out);
    // Copying character by character narrows the text correctly only because the table is plain
    // ASCII.
    EXPECT_EQ(BoundedFormatText(std::string(in.begin(), in.end()), "test"), std::string(out.begin(), out.end()));
  }
}

TEST(FormatBounds, ConversionsKeepLegitimateFormsAndClampTheRest) {
  struct Case {
    const wchar_t* body;
    wchar_t conversion;
    const wchar_t* expected;
  } cases[] = {
      // The display templates' own forms stay as they are.
      {L"02", L'd', L"%02d"},
      {L"05.2", L'f', L"%05.2f"},
      {L"013.9", L'f', L"%013.9f"},
      {L".1", L'f', L"%.1f"},
      {L"", L'd', L"%d"},
      {L"-+ #0", L'd', L"%-+ #0d"},
      {L".", L'f', L"%.f"},
      // Bounds.
      {L"64.17", L'f', L"%64.17f"},
      {L"65.18", L'f', L"%64.17f"},
      {L".999999999", L'd', L"%.17d"},
      {L"0999999999999999999999999", L'd', L"%064d"},
      // What could read arguments that are not there is dropped.
      {L"*", L'd', L"%d"},
      {L"5.2l", L'f', L"%5.2f"},
      {L"1.2.3", L'f', L"%1.2f"},
      {L"n", L'd', L"%d"},
  };
  // A "*" would make printf fetch a further argument, so it is dropped. In "1.2.3" reading stops
  // at the second dot and gives "%1.2f".
  for (const auto& c : cases)
    EXPECT_EQ(Util::BoundedPrintfConversion(c.body, c.conversion), c.expected) << c.body;
}

TEST(FormatBounds, PrecisionsStayWithinTheBound) {
  EXPECT_EQ(Util::BoundedPrecision(-3), 0);
  EXPECT_EQ(Util::BoundedPrecision(9), 9);
  EXPECT_EQ(Util::BoundedPrecision(999999999), Util::kMaxFormatPrecision);
}

// Clamping is silent: the formatted text is the only trace of it.
TEST(FormatBounds, ClampingWritesNoLogLine) {
  Util::Logger& logger = Util::Logger::Instance();
  // The logger is shared with other tests, so its state is saved here and put back below. The
  // category is switched on because silence would prove nothing if it were off.
  const bool wasEnabled = logger.IsCategoryEnabled(Util::LogDefault);
  logger.EnableCategory(Util::LogDefault, true);
  std::wstring logged;
  Util::SetDebugOutputSink([&logged](const std::wstring& text) { logged += text; });
  std::wstring format = L"%99999999999.99999999999f unique to this test";
  EXPECT_TRUE(Util::BoundFormatText(format, "test"));
  EXPECT_EQ(Util::BoundedPrintfConversion(L"123456789.987654321", L'f'), L"%64.17f");
  // The sink refers to a local string and must be removed before the test returns.
  Util::SetDebugOutputSink(nullptr);
  logger.EnableCategory(Util::LogDefault, wasEnabled);
  EXPECT_EQ(logged, L"");
}

}  // namespace
