/*
 * Checks how a single printf conversion is put together from its flags, width and precision: usual
 * forms pass unchanged, larger numbers are cut to 64 and 17, and anything that would need further
 * arguments is left out.
 */
#include "Utils/Formats/PrintfBounds.h"

#include <gtest/gtest.h>

namespace {

TEST(PrintfBounds, ConversionsKeepLegitimateFormsAndClampTheRest) {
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
  // The body comes without percent sign and letter: "65.18" with 'f' gives "%64.17f".
  for (const auto& c : cases)
    EXPECT_EQ(Util::BoundedPrintfConversion(c.body, c.conversion), c.expected) << c.body;
}

TEST(PrintfBounds, PrecisionsStayWithinTheBound) {
  // A negative precision becomes 0, and values inside the range pass through.
  EXPECT_EQ(Util::BoundedPrecision(-3), 0);
  EXPECT_EQ(Util::BoundedPrecision(9), 9);
  EXPECT_EQ(Util::BoundedPrecision(999999999), Util::kMaxPrintfPrecision);
}

}  // namespace
