#pragma once
// Listings of the media the device keeps: the PNG pictures of one resource kind and the WAV
// recordings, first in the kind's folder of the data directory, then, when the kind's
// storage-card place is switched on, in its folder on the card. Extensions match without
// regard to case; within a folder the entries come as the folder listing gives them. Missing
// folders are created, empty ones add nothing; nothing is reported.

#include <deque>
#include <string>
#include <vector>

#include "Utils/Paths/FileList.h"

namespace SCREEN_MODEL {

using MediaFileList = std::deque<Util::FileEntry>;
using MediaPathList = std::vector<std::wstring>;

MediaFileList ListResourceImageFiles(int kind, bool withPath);
// Screenshots (kind 5), then the spectrum cache (kind 7).
MediaFileList ListScreenshotAndSpectrumImages(bool withPath);
// Photos (kind 9).
MediaFileList ListPhotoImages(bool withPath);
// Voice recordings (kind 8).
MediaFileList ListMediaAudioFiles(bool withPath);
// The names of the entries, in order.
MediaPathList ToFileNameList(const MediaFileList& list);

}  // namespace SCREEN_MODEL
