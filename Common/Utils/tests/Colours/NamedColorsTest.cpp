/*
 * Checks the table of colour names in both directions and the packing of a colour into 32 bits. An
 * unknown name throws, whereas an unknown colour gives the text "Unknown".
 */
#include "Utils/Colours/NamedColors.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>

namespace {

using Util::Rgba;

TEST(NamedColors, NamesAndColoursLookBothWays) {
  EXPECT_EQ(Util::ColorFromName(L"Whine Red"), (Rgba{180, 0, 3, 255}));
  EXPECT_EQ(Util::ColorFromName(L"Red"), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(Util::ColorFromName(L"Light Green"), (Rgba{165, 255, 140, 255}));
  EXPECT_STREQ(Util::ColorToName({255, 0, 0, 255}), L"Red");
  // Opacity is part of the match: the same red at 128 has no name.
  EXPECT_STREQ(Util::ColorToName({255, 0, 0, 128}), L"Unknown");
  EXPECT_STREQ(Util::ColorToName({0, 0, 0, 255}), L"Unknown");
  EXPECT_STREQ(Util::ColorToName(Util::ColorFromName(L"Sky Blue")), L"Sky Blue");

  // Every name reads back as itself, so no two entries share a colour.
  const wchar_t* names[] = {
      L"Whine Red",  L"Red",        L"Orange",      L"Salmon", L"Yellow",       L"Purple",      L"Violet",
      L"Orchid",     L"Magenta",    L"Pink",        L"Navy",   L"Blue",         L"Sky Blue",    L"Cyan",
      L"Light Blue", L"Dark Green", L"Salad Green", L"Green",  L"Yellow Green", L"Light Green", L"White"};
  for (const wchar_t* name : names) EXPECT_STREQ(Util::ColorToName(Util::ColorFromName(name)), name);
}

TEST(NamedColors, UnknownNamesThrow) {
  // Names match exactly, so a different case, a blank at either end or an empty text is unknown.
  for (const wchar_t* name : {L"red", L" Red", L"Red ", L"Black", L""}) {
    try {
      Util::ColorFromName(name);
      // Reached only without an exception; it records the failure and the loop goes on.
      ADD_FAILURE() << "no exception";
    } catch (const std::exception& error) {
      EXPECT_STREQ(error.what(), "Unknown color name");
    }
  }
  EXPECT_EQ(Util::ColorFromName(L"Red").red, 255);
}

TEST(NamedColors, PackedFormPutsOpacityOnTop) {
  // The fourth byte, 0x44, moves to the top and the other three keep their order below it.
  const unsigned char bytes[] = {0x11, 0x22, 0x33, 0x44};
  const std::uint32_t packed = Util::ReadRgbaAsArgb(bytes);
  EXPECT_EQ(packed, 0x44112233u);
  unsigned char back[4] = {};
  Util::WriteArgbAsRgba(packed, back);
  EXPECT_EQ(std::memcmp(back, bytes, sizeof bytes), 0);
}

}  // namespace
