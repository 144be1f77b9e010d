#include "MapControl/Control/KitTextConversions.h"

#include <gtest/gtest.h>

#include "GUILIANI_Ex/KitStrings/KitStrings.h"

namespace {

// A wide text and its UTF-8 form give the same kit text, characters beyond Latin-1 included.
TEST(KitTextConversions, WideAndUtf8TextsGiveTheSameKitText) {
  const std::wstring wide = L"N\u00e4he 5\u20ac \u00b0";
  const std::string utf8 = "N\xc3\xa4he 5\xe2\x82\xac \xc2\xb0";
  EXPECT_EQ(wide, GuilianiStringToWString(ToGuilianiString(wide)));
  EXPECT_EQ(wide, GuilianiStringToWString(ToGuilianiStringFromText(utf8)));
  EXPECT_EQ(std::wstring(), GuilianiStringToWString(ToGuilianiStringFromText("")));
}

}  // namespace
