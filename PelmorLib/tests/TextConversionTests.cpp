/*
 * Checks conversion between UTF-8 and wide text in both directions, through the free functions as
 * well as the PelmorFactory statics. Good text must survive the round trip, and malformed or null
 * input must give a null pointer rather than partial text.
 */
#include <gtest/gtest.h>

#include <cwchar>

#include "PelmorLib/PelmorFactory.h"
#include "PelmorLib/TextConversion.h"

using SpacialReferencing::PelmorFactory;

TEST(TextConversion, RoundTripsEveryPlane) {
  // The four characters take one, two, three and four bytes, so each UTF-8 sequence length is
  // covered.
  const char* utf8 = "A\xc3\xa9\xe2\x82\xac\xf0\x9f\x8c\x8d";  // A é € 🌍
  wchar_t* wide = utf8ToUnicode(utf8);
  ASSERT_NE(wide, nullptr);
  EXPECT_STREQ(wide, L"A\u00e9\u20ac\U0001F30D");
  char* back = unicodeToUtf8(wide);
  ASSERT_NE(back, nullptr);
  EXPECT_STREQ(back, utf8);
  unicodeFree(wide);
  PelmorFactory::freeString(back);

  // Empty text yields an allocated empty string, which keeps null free to mean failure.
  wchar_t* empty = PelmorFactory::utf8ToUnicode("");
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty[0], L'\0');
  PelmorFactory::freeString(empty);
  PelmorFactory::freeString(nullptr);
  unicodeFree(nullptr);
}

TEST(TextConversion, RefusesMalformedText) {
  const char* badUtf8[] = {
      "\xff",              // not a lead byte
      "\xc3",              // cut off
      "\xc0\xaf",          // overlong "/"
      "\xed\xa0\x80",      // surrogate
      "\xf4\x90\x80\x80",  // above U+10FFFF
      "a\xe2\x82",         // cut off at the end
  };
  for (const char* text : badUtf8) EXPECT_EQ(utf8ToUnicode(text), nullptr) << text;
  EXPECT_EQ(utf8ToUnicode(nullptr), nullptr);

  const wchar_t surrogate[] = {L'a', static_cast<wchar_t>(0xD800), 0};
  // Needs a 32-bit wchar_t: cut to 16 bits, 0x110000 would become 0 and the text merely empty.
  const wchar_t tooLarge[] = {static_cast<wchar_t>(0x110000), 0};
  EXPECT_EQ(unicodeToUtf8(surrogate), nullptr);
  EXPECT_EQ(PelmorFactory::unicodeToUtf8(tooLarge), nullptr);
  EXPECT_EQ(unicodeToUtf8(nullptr), nullptr);
}
