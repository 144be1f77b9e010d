/*
 * Pins down the small value types the kit is built on: text in several encodings, rectangles,
 * packed colours and reference-counted pointers. The tests are independent, need no fixture and
 * compare literal inputs with literal results. Non-ASCII characters in the literals are written as
 * escapes, so the expected values do not depend on the encoding of the source file.
 */
#include <gtest/gtest.h>

#include <climits>

#include "GuiKit/Core/CGUIColor.h"
#include "GuiKit/Core/CGUIRect.h"
#include "GuiKit/Core/SmartPtr.h"
#include "GuiKit/Core/eC_String.h"

TEST(KitStringTest, BuildsFromEachEncoding) {
  // The array has no terminator, so the length must be passed along.
  const char latin1[] = {'A', static_cast<char>(0xB0), 'C'};
  EXPECT_EQ(eC_String(latin1, 3, eC_String::SingleByte).ToUtf16(), u"A\u00B0C");
  const char utf8[] = "A\xC2\xB0\xD0\x96";  // A ° Ж
  EXPECT_EQ(eC_String(utf8, 6, eC_String::Utf8).ToUtf16(), u"A\u00B0\u0416");
  const char16_t utf16[] = u"x\U0001F600y";
  // The emoji takes a surrogate pair, so the length counts UTF-16 units: 1 + 2 + 1.
  EXPECT_EQ(eC_String(utf16, 4, eC_String::Utf16).GetLength(), 4u);
  EXPECT_EQ(eC_String(L"x\U0001F600y").ToUtf16(), u"x\U0001F600y");
  EXPECT_EQ(eC_String(L"x\U0001F600y").ToWide(), L"x\U0001F600y");
  // Malformed UTF-8 gives the empty text rather than garbage.
  EXPECT_TRUE(eC_String("\xC3(", 2, eC_String::Utf8).IsEmpty());
}

TEST(KitStringTest, SingleByteCopyKeepsLatin1AndDropsTheRest) {
  eC_String text(L"12\u00B0\u0416C");
  // The literal is split because C is a hex digit and would be read as part of the \xB0 escape.
  // U+0416 lies beyond Latin-1 and is dropped.
  EXPECT_EQ(text.ToSingleByte(), std::string("12\xB0"
                                             "C"));
  EXPECT_EQ(text.ToUtf8(),
            "12\xC2\xB0\xD0\x96"
            "C");
}

TEST(KitStringTest, ToIntReadsALeadingNumber) {
  struct Case {
    const char* text;
    int value;
  } cases[] = {{"42", 42},
               {"  -17x", -17},
               {"+8", 8},
               {"abc", 0},
               {"", 0},
               {"99999999999", INT_MAX},
               {"-99999999999", INT_MIN}};
  // Leading blanks and a sign are accepted, reading stops at the first non-digit, and numbers too
  // large for int saturate.
  for (const auto& c : cases) EXPECT_EQ(eC_String(c.text).ToInt(), c.value) << c.text;
}

TEST(KitStringTest, ComparesAndConcatenates) {
  eC_String a("ab");
  EXPECT_EQ(a + eC_String(L"c"), eC_String("abc"));
  EXPECT_NE(a, eC_String("aB"));
  EXPECT_LT(eC_String("a"), eC_String("b"));
}

TEST(KitTypesTest, RectUnionIgnoresEmptyAndContainsIsHalfOpen) {
  CGUIRect r(10, 10, 20, 20);
  // Counting the empty rectangle would stretch the union to the origin.
  EXPECT_EQ(r.Union(CGUIRect{}), r);
  EXPECT_EQ(CGUIRect{}.Union(r), r);
  EXPECT_EQ(r.Union({0, 15, 5, 30}), CGUIRect(0, 10, 20, 30));
  EXPECT_TRUE(r.Contains(10, 10));
  // 20 is the right edge, which no longer belongs to the rectangle.
  EXPECT_FALSE(r.Contains(20, 15));
  EXPECT_TRUE(r.Intersection({30, 30, 40, 40}).IsEmpty());
}

TEST(KitTypesTest, ColourPacksAsArgb) {
  // Alpha is the last argument but the top byte.
  EXPECT_EQ(CGUIColor(0x11, 0x22, 0x33, 0x44).Pack(), 0x44112233u);
  EXPECT_EQ(CGUIColor::Unpack(0x80FF0010u), CGUIColor(0xFF, 0x00, 0x10, 0x80));
}

namespace {
struct Counted : SmartPtr::RefCounted {
  explicit Counted(bool* deleted) : deleted_(deleted) {}
  ~Counted() override { *deleted_ = true; }
  bool* deleted_;
};
}  // namespace

TEST(KitTypesTest, SharedPtrDeletesWithTheLastReference) {
  bool deleted = false;
  SmartPtr::SharedPtr<Counted> a(new Counted(&deleted));
  {
    // The copy raises the count to 2; leaving the block drops it to 1, which must not delete.
    SmartPtr::SharedPtr<Counted> b = a;
    EXPECT_EQ(a->GetRefCount(), 2);
  }
  EXPECT_FALSE(deleted);
  a.reset();
  EXPECT_TRUE(deleted);
}
