#include "PointTexts.h"

#include <gtest/gtest.h>

#include <string>

using namespace Cartavel;

namespace {

std::wstring TextAt(const PointTexts& texts, int slot) { return texts.Get(slot); }

// The texts share one block: each reads back whole beside longer and empty neighbours, a slot
// replaced alone keeps the others, and an empty text is set but keeps no characters.
TEST(PointTextsTest, EachTextReadsBackAndOneReplacedKeepsTheOthers) {
  PointTexts texts;
  for (int slot = 0; slot < PointTexts::kSlots; ++slot) {
    EXPECT_FALSE(texts.IsSet(slot));
    EXPECT_EQ(TextAt(texts, slot), L"");
  }
  const wchar_t* const all[] = {L"P1234567", L"", L"oak\nelm"};
  texts.Assign(all, 3);
  EXPECT_EQ(TextAt(texts, 0), L"P1234567");
  EXPECT_EQ(TextAt(texts, 1), L"");
  EXPECT_EQ(TextAt(texts, 2), L"oak\nelm");
  for (int slot = 0; slot < PointTexts::kSlots; ++slot) EXPECT_TRUE(texts.IsSet(slot));

  texts.AssignOne(1, L"123.456 m");
  EXPECT_EQ(TextAt(texts, 0), L"P1234567");
  EXPECT_EQ(TextAt(texts, 1), L"123.456 m");
  EXPECT_EQ(TextAt(texts, 2), L"oak\nelm");
  texts.AssignOne(0, nullptr);
  EXPECT_EQ(TextAt(texts, 0), L"");
  EXPECT_EQ(TextAt(texts, 1), L"123.456 m");

  PointTexts named;
  named.AssignOne(0, L"N");
  EXPECT_TRUE(named.IsSet(0));
  EXPECT_FALSE(named.IsSet(1));
  EXPECT_FALSE(named.IsSet(2));
  const wchar_t* const none[] = {L"", nullptr, L""};
  named.Assign(none, 3);
  for (int slot = 0; slot < PointTexts::kSlots; ++slot) {
    EXPECT_TRUE(named.IsSet(slot));
    EXPECT_EQ(TextAt(named, slot), L"");
  }
}

}  // namespace
