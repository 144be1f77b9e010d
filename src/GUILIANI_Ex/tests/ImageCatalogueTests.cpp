// The catalogue code the build generated: ids, paths and style names as the program uses them.

#include <gtest/gtest.h>

#include "GUILIANI_Ex/ImageCatalogue/ImageCatalogue.h"

namespace {

// Samples both ends of the id range and some ids between, then ids outside it.
TEST(ImageCatalogue, PathsAndNamesByIdWithTheEdgesOfTheRange) {
  EXPECT_EQ(ImageCatalogue::GetPath(1), "KP4Resources/Images/BottomLine/Background/BlueLeft.png");
  EXPECT_EQ(ImageCatalogue::GetPath(1193), "KP4Resources/Images/Tutorial/Guidance/GuidanceTutorial 9.png");
  // File numbers don't follow from ids: 1193 - 1181 is 12, yet 1193 is number 9.
  EXPECT_EQ(ImageCatalogue::GetPath(1181), "KP4Resources/Images/Tutorial/Guidance/GuidanceTutorial 0.png");
  EXPECT_EQ(ImageCatalogue::GetPath(1140), "KP4Resources/Images/SystemState/perform_01.png");
  EXPECT_STREQ(ImageCatalogue::GetRelativePath(211), "Controls/Antenna/AntennaDefinitions.png");
  // A style name is "IMG_" plus the relative path in capitals, with slashes as underscores and no
  // extension: SystemState/perform_01.png gives IMG_SYSTEMSTATE_PERFORM_01.
  EXPECT_STREQ(ImageCatalogue::GetStyleName(1140), "IMG_SYSTEMSTATE_PERFORM_01");
  EXPECT_STREQ(ImageCatalogue::GetStyleName(265), "IMG_CONTROLS_COGO_HORCURVE");
  EXPECT_STREQ(ImageCatalogue::GetStyleName(989), "IMG_SMALLICONS_SYSTEM_REGISTRATION");
  EXPECT_STREQ(ImageCatalogue::GetRelativePath(989), "SmallIcons/System/Registration.png");
  // 0 and 1194 are the direct neighbours of the valid range 1 to 1193.
  for (int outside : {0, -1, -72, 1194}) {
    EXPECT_EQ(ImageCatalogue::GetPath(outside), "") << outside;
    // Unlike GetPath, which answers with an empty text, these two return null, so a caller must
    // check before using the result as a string.
    EXPECT_EQ(ImageCatalogue::GetRelativePath(outside), nullptr) << outside;
    EXPECT_EQ(ImageCatalogue::GetStyleName(outside), nullptr) << outside;
  }
}

}  // namespace
