// The icon button with the program's pictures loaded (headless EGL): a key icon larger than the
// frame picture is shrunk into the frame's place, and the caption keeps its place after the frame.

#include <gtest/gtest.h>

#include <cmath>

#include "Controls/Base/tests/ThemeFixture.h"
#include "Controls/Base/tests/render/ProgramImagesRenderTest.h"
#include "Controls/Buttons/CKP4IconButtonControl.h"

using IconButtonRenderTest = ProgramImagesRenderTest;

TEST_F(IconButtonRenderTest, AnIconLargerThanTheFrameKeepsTheFramesPlace) {
  const auto frame = GetImageSize(IMG_SMALLICONS_BACKGROUNDEMPTY);
  // The keypad test's key pictures.
  ImageResource_t large{};
  for (int id = IMG_CONTROLS_BUTTONTEST_ACTION; id <= IMG_CONTROLS_BUTTONTEST_SELECTED_ZOOMOUT && !large;
       ++id) {
    const auto size = GetImageSize(static_cast<ImageResource_t>(id));
    if (size.first > frame.first || size.second > frame.second) large = static_cast<ImageResource_t>(id);
  }
  ASSERT_NE(large, 0) << "no key picture larger than the frame " << frame.first << "x" << frame.second;
  auto* control = new CKP4IconButtonControl(root_.get(), 300, 90, DefaultTemplates(), nullptr, 3);
  const eC_Value frameCaptionWidth = control->GetIconButton()->GetLabel()->GetTextWidth();
  control->SetIcons(large, large);

  const CKP4Image* icon = control->GetIconImage();
  EXPECT_EQ(icon->GetImage(), large);
  EXPECT_EQ(icon->GetWidth(), static_cast<eC_Value>(frame.first));
  EXPECT_EQ(icon->GetHeight(), static_cast<eC_Value>(frame.second));
  EXPECT_EQ(icon->GetRelXPos(), control->GetImageIndent());
  EXPECT_EQ(icon->GetRelYPos(), std::round(45 - static_cast<eC_Value>(frame.second) / 2));
  EXPECT_EQ(control->GetIconButton()->GetLabel()->GetTextWidth(), frameCaptionWidth);
  EXPECT_TRUE(icon->IsStretched()) << "drawn at its own size it would cover the caption's start";
}
