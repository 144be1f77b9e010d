#include "ScreenModel/Media/ViewListenModel.h"

namespace SCREEN_MODEL {

void ViewListenModel::SetMode(int newMode) {
  if (newMode == mode) return;
  mode = newMode;
  NotifyChanged(newMode);
}

void ViewListenModel::NotifyChanged(int value) {
  if (changeHandler) changeHandler(value);
}

MediaFileList ViewListenModel::GetFiles(bool withPath) const {
  if (mode == 0) return ListImages(withPath);
  if (mode == 1) return ListAudio();
  return MediaFileList();
}

MediaPathList ViewListenModel::GetFilePaths() const {
  if (mode == 0) return ToFileNameList(ListImages(true));
  if (mode == 1) return ListAudioPaths();
  return MediaPathList();
}

MediaFileList ViewListenModel::ListImages(bool withPath) {
  MediaFileList images = ListScreenshotAndSpectrumImages(withPath);
  const MediaFileList photos = ListPhotoImages(withPath);
  images.insert(images.end(), photos.begin(), photos.end());
  return images;
}

MediaFileList ViewListenModel::ListAudio() { return ListMediaAudioFiles(true); }

MediaPathList ViewListenModel::ListAudioPaths() { return ToFileNameList(ListAudio()); }

}  // namespace SCREEN_MODEL
