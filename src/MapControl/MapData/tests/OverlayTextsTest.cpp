#include <gtest/gtest.h>

#include "MapControl/MapData/OverlayTexts.h"

namespace {

TEST(OverlayTexts, NameTextKeepsTheClosingBracket) {
  EXPECT_EQ(L"Map  [Local]", MapControl::MakeNameText(L"Map", L"Local"));
  const std::wstring longCaption(70, L'c');
  EXPECT_EQ(std::wstring(59, L'c') + L"]", MapControl::MakeNameText(longCaption, L"WGS 84"));
  // Exactly at the limit the name is cut, not dropped.
  const std::wstring text = MapControl::MakeNameText(std::wstring(50, L'c'), L"UTM zone 34N");
  EXPECT_EQ(60u, text.size());
  EXPECT_EQ(L"  [UTM zo]", text.substr(50));
}

}  // namespace
