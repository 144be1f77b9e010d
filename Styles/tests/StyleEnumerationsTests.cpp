// The style enumerations: every value round-trips through its name, and names and values outside
// the enumerations are refused the way style files rely on.

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "Enumerations/StyleEnumerations.h"

namespace {

// Gives the text of the std::runtime_error the call throws, or an empty string when it throws
// nothing. Exceptions of other types pass through and fail the test.
std::string ErrorOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const std::runtime_error& error) {
    return error.what();
  }
  return "";
}

// Checks the names both ways against the catalogue table, where a line begins with the id and ends
// with the name after its last tab.
TEST(ImageResourceNames, FollowTheCatalogueAndRoundTrip) {
  std::ifstream table(CATALOGUE_TABLE);
  std::string line;
  int named = 0;
  while (std::getline(table, line)) {
    if (line.empty() || line[0] == '#') continue;
    // The conversion stops at the first character that is no digit, so the rest of the line does
    // no harm.
    const int id = std::stoi(line);
    const std::string name = line.substr(line.rfind('\t') + 1);
    // Widening character by character is right only for plain ASCII names.
    const std::wstring wide(name.begin(), name.end());
    // A dash marks an id without a name, for which the conversion gives empty text instead of
    // throwing.
    if (name == "-") {
      EXPECT_STREQ(ImageResource_t_ToString(ImageResource_t{id}), L"") << id;
      continue;
    }
    ++named;
    ASSERT_EQ(std::wstring(ImageResource_t_ToString(ImageResource_t{id})), wide) << id;
    EXPECT_EQ(ImageResource_t_FromString(wide.c_str()), id);
  }
  // The count also catches a table that could not be opened, since the loop above would then check
  // nothing.
  EXPECT_EQ(named, 1193);
  // 1194 is one past the last picture, 1193, and 0 is one before the first.
  for (int outside : {0, 1194, -5})
    EXPECT_STREQ(ImageResource_t_ToString(ImageResource_t{outside}), L"") << outside;
  EXPECT_STREQ(ImageResource_t_ToString(ImageResource_t{1}), L"IMG_BOTTOMLINE_BACKGROUND_BLUELEFT");
  EXPECT_STREQ(ImageResource_t_ToString(ImageResource_t{1193}), L"IMG_TUTORIAL_GUIDANCE_GUIDANCETUTORIAL9");
  EXPECT_EQ(ImageResource_t_FromString(L"IMG_CONTROLS_SOUNDYELLOW"), 37);
  EXPECT_EQ(ImageResource_t_FromString(L"IMG_CONTROLS_ACTIONSCREEN_ACCURACY"), 38);
  EXPECT_EQ(IMG_SYSTEMSTATE_PERFORM_01, 1140);
  // One trailing blank is enough for a refusal, so names are compared whole and untrimmed.
  EXPECT_EQ(ErrorOf([] { ImageResource_t_FromString(L"IMG_CONTROLS_SOUNDYELLOW "); }),
            "Can't convert string to \"ImageResource_t\"");
}

TEST(FontResourceNames, FollowTheirRule) {
  // The default font is -1 and 0 has no name, so a value-initialised font gives empty text.
  EXPECT_STREQ(FontResource_t_ToString(FontResource_t{-1}), L"FNT_DEFAULT");
  EXPECT_STREQ(FontResource_t_ToString(FontResource_t{}), L"");
  EXPECT_STREQ(FontResource_t_ToString(FontResource_t{106}), L"");
  EXPECT_EQ(FontResource_t_FromString(L"INV_FNT_DEFAULT"), 1);
  EXPECT_EQ(FontResource_t_FromString(L"FNT_DEFAULT"), -1);
  // An inverted font follows its plain one directly, as 2 and 3 here; the default pair, -1 and 1,
  // is the exception.
  EXPECT_EQ(FontResource_t_FromString(L"FNT_COUR_24"), 2);
  EXPECT_EQ(FontResource_t_FromString(L"INV_FNT_COUR_24"), 3);
  EXPECT_EQ(FontResource_t_FromString(L"FNT_12"), 28);
  EXPECT_EQ(FontResource_t_FromString(L"FNT_20_BOLD"), 60);
  EXPECT_EQ(FontResource_t_FromString(L"FNT_WEBDINGS_32"), 98);
  EXPECT_EQ(FontResource_t_FromString(L"ZH_FNT_16"), 102);
  EXPECT_EQ(FontResource_t_FromString(L"INV_ZH_FNT_23"), 105);
  // Upper and lower case count as different.
  EXPECT_EQ(ErrorOf([] { FontResource_t_FromString(L"fnt_default"); }), "Can't convert string to \"FontResource_t\"");
  int named = 0;
  for (int value = StylesGen::kFirstFontResource; value <= StylesGen::kLastFontResource; ++value) {
    const wchar_t* name = FontResource_t_ToString(FontResource_t{value});
    // Values without a name are skipped, because their empty text could not be converted back.
    if (*name == L'\0') continue;
    ++named;
    EXPECT_EQ(FontResource_t_FromString(name), value) << value;
  }
  // This fits -1 together with 1 to 105: 1 + 105 = 106.
  EXPECT_EQ(named, 106);
}

// The ids are enumerations over int whose enumerators are the names' values, so code can name a
// picture or font and still hand it on as a number.
TEST(ResourceEnumerations, EnumeratorsCarryTheirNamesValues) {
  // The fixed underlying type is what lets the tests write ImageResource_t{id} with a number known
  // only at run time, including values that have no enumerator.
  static_assert(std::is_enum_v<ImageResource_t> &&
                std::is_same_v<std::underlying_type_t<ImageResource_t>, int>);
  static_assert(std::is_enum_v<FontResource_t> &&
                std::is_same_v<std::underlying_type_t<FontResource_t>, int>);
  // A plain number must not turn into an id unnoticed; the other direction stays implicit, as the
  // comparisons with int in these tests need.
  static_assert(!std::is_convertible_v<int, ImageResource_t> && !std::is_convertible_v<int, FontResource_t>);
  const struct {
    int value;
    const wchar_t* name;
  } fonts[] = {{FNT_DEFAULT, L"FNT_DEFAULT"},
               {INV_FNT_DEFAULT, L"INV_FNT_DEFAULT"},
               {FNT_COUR_24, L"FNT_COUR_24"},
               {INV_FNT_COUR_24, L"INV_FNT_COUR_24"},
               {FNT_12, L"FNT_12"},
               {FNT_20_BOLD, L"FNT_20_BOLD"},
               {FNT_WEBDINGS_32, L"FNT_WEBDINGS_32"},
               {ZH_FNT_16, L"ZH_FNT_16"},
               {INV_ZH_FNT_23, L"INV_ZH_FNT_23"}};
  for (const auto& font : fonts) EXPECT_EQ(FontResource_t_FromString(font.name), font.value) << font.value;
  EXPECT_EQ(ImageResource_t_FromString(L"IMG_BOTTOMLINE_BACKGROUND_BLUELEFT"),
            IMG_BOTTOMLINE_BACKGROUND_BLUELEFT);
  EXPECT_EQ(IMG_BOTTOMLINE_BACKGROUND_BLUELEFT, 1);
  EXPECT_STREQ(ImageResource_t_ToString(IMG_CONTROLS_COGO_AA), L"IMG_CONTROLS_COGO_AA");
}

// Walks each small enumeration from 0 to its last value through its name and back, then tries
// names and values outside it.
TEST(SmallEnumerations, RoundTripAndRefuseOtherNames) {
  for (int v = 0; v <= 2; ++v) {
    EXPECT_EQ(VerticalAligment_FromString(VerticalAligment_ToString(static_cast<StylesGen::VerticalAligment>(v))), v);
    EXPECT_EQ(HorizontalAligment_FromString(HorizontalAligment_ToString(static_cast<StylesGen::HorizontalAligment>(v))),
              v);
  }
  for (int v = 0; v <= 14; ++v)
    EXPECT_EQ(ContainerShape_FromString(ContainerShape_ToString(static_cast<StylesGen::ContainerShape>(v))), v);
  for (int v = 0; v <= 3; ++v) EXPECT_EQ(ScreenSizeId_FromString(ScreenSizeId_ToString(static_cast<ScreenSizeId>(v))), v);
  EXPECT_EQ(BGType_FromString(L"bg_NineParts"), StylesGen::bg_NineParts);
  EXPECT_EQ(TypeOfProgressBar_FromString(L"pg_Discrete"), StylesGen::pg_Discrete);
  EXPECT_EQ(ContainerShape_FromString(L"sh_CenterCenter"), 10);
  // The last shape is 14, so 15 is the first value without a name; it gives empty text and no
  // exception.
  EXPECT_STREQ(ContainerShape_ToString(static_cast<StylesGen::ContainerShape>(15)), L"");
  // The odd spelling is the valid one, and the tidier one below is refused. Correcting it in the
  // enumeration would reject style files that use it.
  EXPECT_EQ(RenderMode_FromString(L"rm_DirectOpengGL"), StylesGen::rm_DirectOpengGL);
  EXPECT_EQ(ErrorOf([] { RenderMode_FromString(L"rm_DirectOpenGL"); }), "Can't convert string to \"RenderMode\"");
  // A null name is refused with the same error as an unknown one.
  EXPECT_EQ(ErrorOf([] { VerticalAligment_FromString(nullptr); }), "Can't convert string to \"VerticalAligment\"");
  EXPECT_EQ(ErrorOf([] { ScreenSizeId_FromString(L"ssi_full"); }), "Can't convert string to \"ScreenSizeId\"");
}

TEST(EnumerationMaps, AreBuiltOnceWhenManyThreadsAskFirst) {
  std::vector<std::thread> threads;
  // Each thread writes only its own element, so the vector needs no lock.
  std::vector<int> results(8, 0);
  for (int i = 0; i < 8; ++i)
    threads.emplace_back([&results, i] { results[static_cast<std::size_t>(i)] = ImageResource_t_FromString(L"IMG_MAPS_CROSS"); });
  // The results may be read only after the joins, which make the threads' writes visible here.
  for (auto& thread : threads) thread.join();
  for (int result : results) EXPECT_EQ(result, 793);
}

}  // namespace
