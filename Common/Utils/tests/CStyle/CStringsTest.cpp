/*
 * Pins down the numeric results and the buffer contents of the C-style string and UUID functions.
 * Most checks pair a return code with the state of the output, because callers may read the output
 * after a failure too. Capacities count characters including the terminator, and the cases sit
 * right at that border.
 */
#include "Utils/CStyle/CStrings.h"
#include "Utils/CStyle/ResultCodes.h"
#include "Utils/CStyle/UuidText.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(CStrCopy, CapacityAndTruncation) {
  char one[1] = {'x'};
  EXPECT_EQ(Util::CStr_Copy(one, 1, ""), Util::kResultOk);
  // One character of room holds just the terminator: an empty text fits, while "a" is reported as
  // truncated and still leaves a terminated string.
  EXPECT_EQ(Util::CStr_Copy(one, 1, "a"), Util::kResultTruncated);
  EXPECT_EQ(one[0], '\0');
  char four[4];
  EXPECT_EQ(Util::CStr_Copy(four, 4, "abcdef"), Util::kResultTruncated);
  EXPECT_STREQ(four, "abc");
  EXPECT_EQ(Util::CStr_Copy(nullptr, 4, "a"), Util::kResultInvalidArgument);
  EXPECT_EQ(Util::CStr_Copy(four, 0, "a"), Util::kResultInvalidArgument);
  wchar_t wide[8];
  EXPECT_EQ(Util::CStr_CopyW(wide, 8, L"abc"), Util::kResultOk);
  EXPECT_STREQ(wide, L"abc");
}

TEST(CStrCompare, CodesAndSignedness) {
  struct Case {
    const char* a;
    const char* b;
    int count;
    int expected;
  };
  // 7 means the first text sorts lower and 8 that it sorts higher. 13 comes back when the count
  // runs out before a difference or the end is met, as with "abcdef" and 3. Narrow characters
  // compare as signed, so 0xC3 is -61 and below 'A'; the wide one is 195 and above it.
  const Case cases[] = {{"abc", "abc", 10, 0}, {"abcdef", "abcdef", 3, 13}, {"abc", "abc", 0, 13},
                        {"abc", "abd", 10, 7}, {"abd", "abc", 10, 8},       {"ab", "abc", 10, 7},
                        {"\xC3x", "Ax", 5, 7}};
  for (const Case& c : cases)
    EXPECT_EQ(Util::CStr_Compare(c.a, c.b, c.count), c.expected) << c.a << " " << c.b;
  EXPECT_EQ(Util::CStr_Compare(nullptr, "a", 1), 13);
  EXPECT_EQ(Util::CStr_CompareW(L"\u00C3x", L"Ax", 5), 8);
}

TEST(CStrJoinAndSplit, SqlWordsAndFields) {
  const char* words[] = {"SELECT", "x", "FROM"};
  char big[64], small[10];
  EXPECT_EQ(Util::CStr_Join(big, 64, words, 3, ' '), 0);
  EXPECT_STREQ(big, "SELECT x FROM");
  // 14 is the code for a buffer that is too small, not the room needed, although 13 characters and
  // a terminator happen to give the same number. The output keeps the 9 characters that fit.
  EXPECT_EQ(Util::CStr_Join(small, 10, words, 3, ' '), 14);
  EXPECT_STREQ(small, "SELECT x ");
  const wchar_t* fields[] = {L"a", L"", L"b"};
  wchar_t joined[16];
  EXPECT_EQ(Util::CStr_JoinW(joined, 16, fields, 3, L','), 0);
  EXPECT_STREQ(joined, L"a,,b");
  // A null separator is left out, so the fields are joined directly.
  EXPECT_EQ(Util::CStr_JoinW(joined, 16, fields, 3, L'\0'), 0);
  EXPECT_STREQ(joined, L"ab");
  EXPECT_EQ(Util::CStr_Join(big, 64, words, 0, ' '), 13);

  wchar_t rows[3][4];
  // Filled beforehand to show that a row without a field is emptied.
  rows[2][0] = L'z';
  EXPECT_EQ(Util::CStr_SplitW(L"a,b", L',', &rows[0][0], 3, 4), 0);
  EXPECT_STREQ(rows[0], L"a");
  EXPECT_STREQ(rows[1], L"b");
  EXPECT_STREQ(rows[2], L"");
  EXPECT_EQ(Util::CStr_SplitW(L"a,b", L',', &rows[0][0], 1, 4), 14);
  // "abcd" needs five characters and a row has four. The row keeps "abc", and "e" is not stored in
  // the next one.
  EXPECT_EQ(Util::CStr_SplitW(L"abcd,e", L',', &rows[0][0], 3, 4), 14);
  EXPECT_STREQ(rows[0], L"abc");
  EXPECT_STREQ(rows[1], L"");
  EXPECT_EQ(Util::CStr_SplitW(L"", L',', &rows[0][0], 3, 4), 0);
  EXPECT_STREQ(rows[0], L"");
}

TEST(CStrConversions, BuffersArraysAndStrings) {
  wchar_t buffer[4];
  // The literal is split because "ab" would otherwise be read as further hex digits of the escape.
  // The three characters and the terminator fill the buffer exactly.
  EXPECT_EQ(Util::CStr_ToWide(buffer, 4,
                              "\xC2\xB0"
                              "ab",
                              Util::kCodePageUtf8),
            0);
  EXPECT_STREQ(buffer, L"\u00B0ab");
  EXPECT_EQ(Util::CStr_ToWide(buffer, 3, "abc", Util::kCodePageUtf8), 1);
  EXPECT_EQ(Util::CStr_ToWide(nullptr, 3, "abc", Util::kCodePageUtf8), 13);
  // Starts as a non-null value that must not be used, so the check proves that the function itself
  // sets the pointer to null.
  wchar_t* wide = reinterpret_cast<wchar_t*>(1);
  EXPECT_EQ(Util::CStr_ToWideAlloc(&wide, nullptr, Util::kCodePageUtf8), 0);
  EXPECT_EQ(wide, nullptr);
  EXPECT_EQ(Util::CStr_ToWideAlloc(&wide, "\xC3", Util::kCodePageUtf8), 1);
  EXPECT_EQ(wide, nullptr);
  std::string narrow;
  EXPECT_EQ(Util::CStr_ToNarrowString(narrow, L"\u00B0", Util::kCodePageUtf8), 0);
  EXPECT_EQ(narrow, "\xC2\xB0");
  std::wstring text = L"old";
  // A failed conversion clears the string instead of leaving "old" in it.
  EXPECT_EQ(Util::CStr_ToWideString(text, "\xFF", Util::kCodePageUtf8), 1);
  EXPECT_EQ(text, L"");
}

TEST(UuidText, BracedTextAndParsing) {
  const Util::UUID id = {0x0A1B2C3D, 0x4E5F, 0x6071, {0x82, 0x93, 0xA4, 0xB5, 0xC6, 0xD7, 0xE8, 0xF9}};
  // 36 characters, two braces and the terminator make 39; with 38 the call returns 14.
  char braced[39];
  EXPECT_EQ(Util::Uuid_ToBracedTextA(&id, braced, 39), 0);
  EXPECT_STREQ(braced, "{0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9}");
  EXPECT_EQ(Util::Uuid_ToBracedTextA(&id, braced, 38), 14);
  EXPECT_EQ(Util::Uuid_ToBracedTextA(&id, nullptr, 39), 13);

  // Braces are optional, a missing closing brace is accepted, and case does not matter.
  for (const char* text : {"{0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9}", "0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9",
                           "{0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9"}) {
    Util::UUID parsed{};
    EXPECT_EQ(Util::Uuid_FromTextA(&parsed, text), 0) << text;
    EXPECT_EQ(parsed, id);
  }
  Util::UUID parsed{};
  EXPECT_EQ(Util::Uuid_FromTextA(&parsed, "not an id"), 1);
  // Far too long a text gets 12, apart from the 1 for a malformed one.
  EXPECT_EQ(Util::Uuid_FromTextA(&parsed, ("{" + std::string(63, 'a') + "}").c_str()), 12);
  EXPECT_EQ(Util::Uuid_FromTextW(&parsed, L"{0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9}"), 0);
  EXPECT_EQ(Util::Uuid_FromTextW(nullptr, L"x"), 13);

  char* text = nullptr;
  // The text is allocated by the call and goes back through Uuid_FreeStringA, which also sets the
  // pointer to null.
  EXPECT_EQ(Util::Uuid_ToStringA(&id, &text), 0);
  EXPECT_STREQ(text, "0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9");
  EXPECT_EQ(Util::Uuid_FreeStringA(&text), 0);
  EXPECT_EQ(text, nullptr);
  Util::UUID copy{};
  Util::Uuid_Copy(&copy, &id);
  EXPECT_EQ(copy, id);
}

}  // namespace
