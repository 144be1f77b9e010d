/*
 * Checks the conversions between GUID structures, their text forms and boost UUIDs, then the text
 * helpers that return allocated memory or format numbers. One value, held as text and as a
 * structure, serves the GUID tests, so each conversion is compared with the same pair.
 */
#include "Utils/Text/GuidConversion.h"
#include "Utils/Text/TextConversion.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace {

const std::wstring kText = L"0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9";
// The same value as kText: the first three groups are numbers, while the last eight bytes follow
// the text in order.
const GUID kGuid = {0x0A1B2C3D, 0x4E5F, 0x6071, {0x82, 0x93, 0xA4, 0xB5, 0xC6, 0xD7, 0xE8, 0xF9}};

TEST(GuidConversion, TextFormsOfAGuid) {
  EXPECT_EQ(Util::GuidToWString(kGuid), kText);
  EXPECT_EQ(Util::GuidToBracedWString(kGuid), L"{" + kText + L"}");
  EXPECT_EQ(Util::GuidToString(kGuid), Util::WideToUtf8(kText));
}

TEST(GuidConversion, StringToGuidAcceptsOnlyWholeTexts) {
  EXPECT_EQ(Util::StringToGuid(kText), kGuid);
  EXPECT_EQ(Util::StringToGuid(L"{" + kText + L"}"), kGuid);
  EXPECT_EQ(Util::StringToGuid(L"0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9"), kGuid);
  const GUID zero{};
  // Each text breaks one rule: a digit missing, a brace without its partner, a leading space,
  // nothing at all, or a G among the hex digits. All of them give the zero GUID.
  for (const std::wstring& bad : {kText.substr(1), L"{" + kText, kText + L"}", L" " + kText,
                                  std::wstring(L""), std::wstring(L"0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8FG")})
    EXPECT_EQ(Util::StringToGuid(bad), zero) << std::string(bad.begin(), bad.end());
}

TEST(GuidConversion, UuidTextIsStrict) {
  const boost::uuids::uuid uuid = Util::WStringToUuid(kText);
  // UUID text comes out in lower case, unlike the upper case of GuidToWString.
  EXPECT_EQ(Util::UuidToString(uuid), "0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9");
  EXPECT_EQ(Util::WStringToUuid(L"{0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9}"), uuid);
  // Hyphens are required and must stand in the right places: the last two texts have none, or one
  // moved by a digit.
  for (const std::wstring& bad :
       {L" " + kText, kText + L" ", std::wstring(L"{"), std::wstring(L"0A1B2C3D4E5F60718293A4B5C6D7E8F9"),
        std::wstring(L"0A1B2C3D-4E5F-6071-8293A-4B5C6D7E8F9")})
    EXPECT_TRUE(Util::WStringToUuid(bad).is_nil());
}

TEST(GuidConversion, ByteOrderAndRoundTrips) {
  // Swapping turns Data1 from 0x0A1B2C3D into 0x3D2C1B0A, which a little-endian machine stores as
  // 0A 1B 2C 3D, the order a UUID uses. Swapping twice gives the GUID back.
  const GUID swapped = Util::SwapGuidByteOrder(kGuid);
  EXPECT_EQ(Util::SwapGuidByteOrder(swapped), kGuid);
  boost::uuids::uuid fromBytes;
  std::memcpy(fromBytes.data, &swapped, 16);
  EXPECT_EQ(Util::GuidToUuid(kGuid), fromBytes);
  EXPECT_EQ(fromBytes.data[0], 0x0A);  // most significant byte of Data1 first
  EXPECT_EQ(Util::UuidToGuidByText(Util::GuidToUuid(kGuid)), kGuid);
}

TEST(TextConversionExtras, AllocFormsAndNumbers) {
  wchar_t* wide = Util::Utf8ToWideAlloc("\xC2\xB0x");
  ASSERT_NE(wide, nullptr);
  EXPECT_EQ(std::wstring(wide), L"\u00B0x");
  // The Alloc forms hand over memory that the caller must release with free.
  std::free(wide);
  char* narrow = Util::WideToUtf8Alloc(L"\u00B0");
  ASSERT_NE(narrow, nullptr);
  EXPECT_STREQ(narrow, "\xC2\xB0");
  std::free(narrow);
  EXPECT_EQ(Util::Utf8ToWideAlloc(nullptr), nullptr);
  // A cut-off sequence gives null here, where the string form gives an empty text.
  EXPECT_EQ(Util::Utf8ToWideAlloc("\xC3"), nullptr);

  // Seventeen significant digits are enough to read any double back unchanged, which the 1/3 check
  // relies on; 2.5 shows that no zeros are padded on.
  EXPECT_EQ(Util::ToWString(0.1), L"0.10000000000000001");
  EXPECT_EQ(Util::ToString(2.5), "2.5");
  EXPECT_EQ(std::stod(Util::ToString(1.0 / 3.0)), 1.0 / 3.0);
}

}  // namespace
