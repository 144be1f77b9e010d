#pragma once
// The View/Listen screen's model: the mode (0 pictures, 1 recordings, any other value no
// files), the chosen file and a change handler, and the file lists of the mode. The help-desk
// attachment strategy holds a model of its own and takes its lists from it. Each instance is
// used by one thread at a time; no lock.

#include <functional>
#include <string>

#include "ScreenModel/Core/BaseScreenModel.h"
#include "ScreenModel/Media/MediaListings.h"

namespace SCREEN_MODEL {

class ViewListenModel : public BaseScreenModel {
 public:
  using ChangeHandler = std::function<void(int mode)>;

  // Stores a different mode, then notifies; the same mode does nothing.
  void SetMode(int newMode);
  void NotifyChanged(int value);
  int GetMode() const { return mode; }

  // Mode 0: the pictures (bare names unless asked for paths); mode 1: the recordings, always
  // with paths; otherwise empty.
  MediaFileList GetFiles(bool withPath) const;
  MediaPathList GetFilePaths() const;

  // Screenshots, spectrum cache, then photos: PNG pictures only.
  static MediaFileList ListImages(bool withPath);
  static MediaFileList ListAudio();
  static MediaPathList ListAudioPaths();

  int mode = 0;
  ChangeHandler changeHandler;
  std::wstring currentFile;
};

}  // namespace SCREEN_MODEL
