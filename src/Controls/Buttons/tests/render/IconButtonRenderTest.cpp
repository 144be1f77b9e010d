// The icon button with the program's pictures loaded (headless EGL): a key icon larger than the
// frame picture is shown whole, inside the button, and the caption starts after it.

#include <gtest/gtest.h>

#include <algorithm>

#include "Controls/Base/tests/ThemeFixture.h"
#include "Controls/Base/tests/render/ProgramImagesRenderTest.h"
#include "Controls/Buttons/CKP4IconButtonControl.h"

using IconButtonRenderTest = ProgramImagesRenderTest;

TEST_F(IconButtonRenderTest, AnIconLargerThanTheFrameIsShownWholeBeforeTheCaption) {
  const auto frame = GetImageSize(IMG_SMALLICONS_BACKGROUNDEMPTY);
  // The keypad test's key pictures.
  ImageResource_t large = 0;
  for (ImageResource_t id = 214; id <= 243 && !large; ++id) {
    const auto size = GetImageSize(id);
    if (size.first > frame.first || size.second > frame.second) large = id;
  }
  ASSERT_NE(large, 0) << "no key picture larger than the frame " << frame.first << "x" << frame.second;
  const auto image = GetImageSize(large);
  auto* control = new CKP4IconButtonControl(root_.get(), 300, 90, DefaultTemplates(), nullptr, 3);
  const eC_Value frameCaptionWidth = control->GetIconButton()->GetLabel()->GetTextWidth();
  control->SetIcons(large, large);

  const CKP4Image* icon = control->GetIconImage();
  EXPECT_EQ(icon->GetWidth(), static_cast<eC_Value>(std::max(image.first, frame.first)));
  EXPECT_EQ(icon->GetHeight(), static_cast<eC_Value>(std::max(image.second, frame.second)));
  EXPECT_GE(icon->GetRelYPos(), 0);
  EXPECT_LE(icon->GetRelYPos() + icon->GetHeight(), control->GetHeight());
  // The caption's box ends at the button's right edge: it starts later by what the icon is wider.
  EXPECT_EQ(frameCaptionWidth - control->GetIconButton()->GetLabel()->GetTextWidth(),
            icon->GetWidth() - static_cast<eC_Value>(frame.first));
}
