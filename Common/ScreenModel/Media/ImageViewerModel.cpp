#include "ScreenModel/Media/ImageViewerModel.h"

#include <algorithm>

#include "Commands/SwitchToScreen.h"
#include "Utils/Logging/Log.h"

namespace SCREEN_MODEL {

void ImageViewerModel::Setup(const std::wstring& current, const ImageList& images, const CGUICommandPtr& closeCommand) {
  Util::Log("ImageViewerModel::Setup", true, 0);
  images_ = images;
  closeCommand_ = closeCommand;
  if (images_.empty()) {
    currentImage_.clear();
    return;
  }
  currentImage_ = std::find(images_.begin(), images_.end(), current) != images_.end() ? current : images_.front();
}

void ImageViewerModel::Setup(const std::wstring& current, const ImageList& images) {
  Setup(current, images, CGUICommandPtr(new Commands::BackScreenCommand()));
}

ImageViewerModel::ImageList::const_iterator ImageViewerModel::GetCurrentImageIterator() const {
  Util::Log("ImageViewerModel::GetCurrentImageIterator", true, 0);
  const auto found = std::find(images_.begin(), images_.end(), currentImage_);
  return found != images_.end() ? found : images_.begin();
}

std::size_t ImageViewerModel::GetCurrentIndex() const {
  return static_cast<std::size_t>(GetCurrentImageIterator() - images_.begin());
}

void ImageViewerModel::SwitchToNextImage() {
  Util::Log("ImageViewerModel::SwitchToNextImage", true, 0);
  if (images_.empty()) return;
  const std::size_t next = (GetCurrentIndex() + 1) % images_.size();
  currentImage_ = images_[next];
}

void ImageViewerModel::SwitchToPreviousImage() {
  Util::Log("ImageViewerModel::SwitchToPreviousImage", true, 0);
  if (images_.empty()) return;
  const std::size_t index = GetCurrentIndex();
  currentImage_ = images_[index == 0 ? images_.size() - 1 : index - 1];
}

}  // namespace SCREEN_MODEL
