#include "ScreenModel/Media/MediaListings.h"

#include "Core/Media/MediaFolders.h"
#include "Utils/Paths/PathHelpers.h"

namespace SCREEN_MODEL {

namespace {

void AppendFolder(const std::wstring& folder, const std::wstring& extension, bool withPath, MediaFileList& out) {
  if (folder.empty()) return;
  const Util::FileList found(Util::CombinePath(folder, L"*" + extension));
  const Util::FileList listed = withPath ? Util::FileList(folder, found) : found;
  for (const Util::FileEntry& entry : listed.Entries()) {
    if (!entry.isDirectory) out.push_back(entry);
  }
}

MediaFileList ListKind(int kind, const std::wstring& extension, bool withPath) {
  MediaFileList out;
  AppendFolder(GetMapResourceFolder(kind), extension, withPath, out);
  bool internalMemory = false;
  bool storageCard = false;
  GetResourceStoragePlace(kind, internalMemory, storageCard);
  if (storageCard) AppendFolder(GetStorageResourceFolder(kind), extension, withPath, out);
  return out;
}

}  // namespace

MediaFileList ListResourceImageFiles(int kind, bool withPath) { return ListKind(kind, L".png", withPath); }

MediaFileList ListScreenshotAndSpectrumImages(bool withPath) {
  MediaFileList out = ListResourceImageFiles(kMediaScreenshot, withPath);
  const MediaFileList spectrum = ListResourceImageFiles(kMediaSpectrumCache, withPath);
  out.insert(out.end(), spectrum.begin(), spectrum.end());
  return out;
}

MediaFileList ListPhotoImages(bool withPath) { return ListResourceImageFiles(kMediaPhotos, withPath); }

MediaFileList ListMediaAudioFiles(bool withPath) { return ListKind(kMediaVoice, L".wav", withPath); }

MediaPathList ToFileNameList(const MediaFileList& list) {
  MediaPathList names;
  names.reserve(list.size());
  for (const Util::FileEntry& entry : list) names.push_back(entry.name);
  return names;
}

}  // namespace SCREEN_MODEL
