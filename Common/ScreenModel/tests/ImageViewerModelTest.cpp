// The image viewer's model: the current picture chosen from the handed-over list, and the close
// command of the form without one.

#include <gtest/gtest.h>

#include "Commands/SwitchToScreen.h"
#include "ScreenModel/Media/ImageViewerModel.h"

namespace {

using SCREEN_MODEL::ImageViewerModel;

TEST(ImageViewerModelTest, SetupChoosesThePictureAndTheCloseCommand) {
  const ImageViewerModel::ImageList images = {L"/a.jpg", L"/b.jpg"};
  ImageViewerModel model;
  const CGUICommandPtr close(new Commands::DoubleBackScreenCommand());
  model.Setup(L"/b.jpg", images, close);
  EXPECT_EQ(model.GetCurrentImage(), L"/b.jpg");
  EXPECT_EQ(model.GetCloseCommand(), close);

  model.Setup(L"/B.jpg", images);  // not in the list (the comparison is exact): the first
  EXPECT_EQ(model.GetCurrentImage(), L"/a.jpg");
  EXPECT_NE(dynamic_cast<Commands::BackScreenCommand*>(model.GetCloseCommand().get()), nullptr)
      << "without a close command the viewer goes back";
  model.Setup(L"/a.jpg", {});
  EXPECT_EQ(model.GetCurrentImage(), L"");
}

}  // namespace
