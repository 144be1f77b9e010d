#pragma once
// The image viewer's model: the pictures an opener hands over (full paths, in its order), the one
// shown, and the command that leaves the viewer. Steps wrap around at both ends. After Setup the
// list is empty and the current picture empty, or the current picture is one of the list's.

#include <string>
#include <vector>

#include "GuiKit/Commands/CGUICommand.h"
#include "ScreenModel/Core/BaseScreenModel.h"

namespace SCREEN_MODEL {

class ImageViewerModel : public BaseScreenModel {
 public:
  using ImageList = std::vector<std::wstring>;

  // The current picture is `current` when the list holds it (exact comparison), else the first.
  void Setup(const std::wstring& current, const ImageList& images, const CGUICommandPtr& closeCommand);
  // The same, leaving the viewer to the screen before it (a new back command).
  void Setup(const std::wstring& current, const ImageList& images);

  // The current picture's position; the first when it is not in the list.
  ImageList::const_iterator GetCurrentImageIterator() const;
  std::size_t GetCurrentIndex() const;
  void SwitchToNextImage();
  void SwitchToPreviousImage();

  const std::wstring& GetCurrentImage() const { return currentImage_; }
  const ImageList& GetImages() const { return images_; }
  const CGUICommandPtr& GetCloseCommand() const { return closeCommand_; }

 private:
  std::wstring currentImage_;
  ImageList images_;
  CGUICommandPtr closeCommand_;
};

}  // namespace SCREEN_MODEL
