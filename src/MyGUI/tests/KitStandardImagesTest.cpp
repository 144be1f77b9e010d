/*
 * Registers the kit's standard images and checks the paths the resource manager gives back. A
 * sample of ids is compared with exact file names, then a sweep over the whole range finds any id
 * left without a path.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GuiKit/Resources/CGUIResourceManager.h"
#include "MyGUI/CMyGUI.h"

namespace {

TEST(KitStandardImagesTest, EveryKitIdHasItsFileWithTheKitsOwnSpelling) {
  RegisterKitStandardImages();
  const CGUIResourceManager& resources = CGUIResourceManager::Instance();
  struct Case {
    int id;
    const char* file;
  };
  // The sample includes both ends of a state set, such as -20 and -16 for RBSelected, so a shifted
  // first id shows up, and frame pieces from all four prefixes.
  const std::vector<Case> cases = {
      {-72, "PlaceHolder.png"},          {-61, "ButtonStandard.png"},       {-62, "ButtonGrayedout.png"},
      {-70, "ButtonFocussed.png"},       {-71, "ButtonFocussed.png"},       {-67, "ButtonGrayedout.png"},
      {-21, "SliderPressedKnob.png"},    {-20, "RBSelectedFocussed.png"},   {-16, "RBSelectedGrayedOut.png"},
      {-11, "RBNotSelectedGrayedOut.png"}, {-36, "standard_LLcorner.png"}, {-34, "standard_Background.png"},
      {-59, "highlight_TopEdge.png"},    {-43, "pressed_Background.png"},   {-33, "grayedout_LeftEdge.png"},
      {-10, "CheckBoxNotSelectedFocussed.png"}, {-1, "CheckBoxSelectedGrayedOut.png"},
  };
  for (const Case& test : cases)
    EXPECT_EQ(resources.GetImagePath(ImageResource_t{test.id}).ToUtf8(),
              std::string("GUILIANIResources/") + test.file)
        << test.id;
  // All 72 kit ids are taken.
  for (int id = -72; id <= -1; ++id)
    EXPECT_FALSE(resources.GetImagePath(ImageResource_t{id}).ToUtf8().empty()) << id;
}

}  // namespace
