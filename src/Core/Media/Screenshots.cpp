#include "Core/Media/Screenshots.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <mutex>
#include <thread>

#include "Core/Audio/AudioOutput.h"
#include "Core/Controllers/SystemRecords.h"
#include "Core/Media/MediaErrors.h"
#include "Core/Media/MediaFolders.h"
#include "Core/Media/UniqueFileNames.h"
#include "Core/Storage/StorageFolders.h"
#include "GuiKit/Gles/KitScreenshot.h"
#include "GuiKit/Images/CxImage.h"
#include "Utils/Commands/AbstractCommand.h"
#include "Utils/Commands/ICommandHandler.h"
#include "Utils/Paths/FileList.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/HostFiles.h"
#include "Utils/Paths/PathHelpers.h"
#include "Utils/Storage/StorageDiscovery.h"

namespace Core {

namespace {
std::atomic<Util::ICommandHandler*> longTasks{nullptr};
std::mutex uploadLock;
ScreenshotUploadQueue uploadQueue;
}

void SetScreenshotUploadQueue(ScreenshotUploadQueue queue) {
  std::lock_guard<std::mutex> guard(uploadLock);
  uploadQueue = std::move(queue);
}

namespace {
// Read at the moment of the call: a queue removed meanwhile is not reached.
void QueueForUpload(const std::wstring& path) {
  ScreenshotUploadQueue queue;
  {
    std::lock_guard<std::mutex> guard(uploadLock);
    queue = uploadQueue;
  }
  if (queue) queue(path);
}
}  // namespace

void SetLongTasksHandler(Util::ICommandHandler* handler) { longTasks.store(handler); }

Util::ICommandHandler* GetLongTasksHandler() { return longTasks.load(); }

namespace {

// The save these helpers make when no maker is installed: the same work as the application's
// command, on whichever thread runs it.
class PlainImageSave : public Util::AbstractCommand {
 public:
  PlainImageSave(const boost::shared_ptr<CxImage>& image, const std::wstring& path, unsigned format, bool chunked,
                 const SavedImageHandler& onSaved)
      : image_(image), path_(path), format_(format), chunked_(chunked), onSaved_(onSaved) {}
  std::string GetName() const override { return "PlainImageSave"; }
  void Execute() override { WriteImageAndSignal(image_, path_, format_, chunked_, onSaved_); }
  void OnError(const std::exception&) override { SignalFailedImageSave(path_); }

 private:
  boost::shared_ptr<CxImage> image_;
  std::wstring path_;
  unsigned format_;
  bool chunked_;
  SavedImageHandler onSaved_;
};

std::mutex makerLock;
SaveImageCommandMaker maker;

}  // namespace

void SetSaveImageCommandMaker(SaveImageCommandMaker given) {
  std::lock_guard<std::mutex> guard(makerLock);
  maker = std::move(given);
}

boost::shared_ptr<Util::AbstractCommand> MakeSaveImageCommand(const boost::shared_ptr<CxImage>& image,
                                                              const std::wstring& path, unsigned format,
                                                              bool chunked, const SavedImageHandler& onSaved) {
  SaveImageCommandMaker installed;
  {
    std::lock_guard<std::mutex> guard(makerLock);
    installed = maker;
  }
  if (installed) return installed(image, path, format, chunked, onSaved);
  return boost::shared_ptr<Util::AbstractCommand>(new PlainImageSave(image, path, format, chunked, onSaved));
}

bool WriteImageAndSignal(const boost::shared_ptr<CxImage>& image, const std::wstring& path, unsigned format,
                         bool chunked, const SavedImageHandler& onSaved) {
  if (!image || !SaveImageFile(*image, path, format, chunked)) {
    SignalFailedImageSave(path);
    return false;
  }
  PlaySound(kAcceptedSound);
  if (onSaved) onSaved(path);
  return true;
}

void SignalFailedImageSave(const std::wstring& path) {
  ::unlink(Util::ToHostPathUtf8(path).c_str());
  PlaySound(kRefusedSound);
}

}  // namespace Core

namespace {

bool HasRoom(std::int64_t freeBytes) { return freeBytes >= kScreenshotSpaceBytes; }

bool StorageCardPresent() { return IsMediaStorageCardPresent(); }

// Writes the bytes over the file; a failure removes the file so nothing half-written stays.
bool WriteOver(const std::wstring& path, const std::vector<uint8_t>& bytes, bool chunked) {
  const std::string host = Util::ToHostPathUtf8(path);
  const int fd = ::open(host.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool written = true;
  std::size_t offset = 0;
  for (std::size_t block : chunked ? ImageSaveBlocks(bytes.size()) : std::vector<std::size_t>{bytes.size()}) {
    written = Util::WriteAllBytes(fd, reinterpret_cast<const char*>(bytes.data()) + offset, block);
    if (!written) break;
    offset += block;
    // Blocks leave the card's driver room for other writers between them.
    if (chunked && block == kImageSaveBlockBytes) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  written = (::close(fd) == 0) && written;
  if (!written) ::unlink(host.c_str());
  return written;
}

void AppendFiles(const std::wstring& folder, const wchar_t* extension, bool fullPath, std::vector<std::wstring>& out) {
  if (folder.empty()) return;
  std::vector<std::wstring> found;
  Util::FindFilesByExtension(folder.c_str(), extension, found);
  for (const std::wstring& path : found) out.push_back(fullPath ? path : Util::GetFileName(path));
}

std::vector<std::wstring> ListKindFiles(int kind, const wchar_t* extension, bool fullPath) {
  std::vector<std::wstring> files;
  AppendFiles(GetMapResourceFolder(kind), extension, fullPath, files);
  if (StorageCardPresent()) AppendFiles(GetStorageResourceFolder(kind), extension, fullPath, files);
  return files;
}

}  // namespace

bool CheckInternalMemoryForScreenshot(int kind) {
  if (HasRoom(GetFreeSpaceOf(GetMapResourceFolder(kind)))) return true;
  Core::CollectError(COLLECT_ERROR::e_NO_FREE_MOUNTED_VOLUME_MEMORY_FOR_SCREENSHOT);
  return false;
}

bool CheckStorageCardForScreenshot() {
  if (!StorageCardPresent()) {
    Core::CollectError(COLLECT_ERROR::e_NO_SD_CARD);
    return false;
  }
  if (!HasRoom(GetStorageCardFreeSpace())) {
    Core::CollectError(COLLECT_ERROR::e_NO_FREE_STORAGE_CARD_MEMORY_FOR_SCREENSHOT);
    return false;
  }
  return true;
}

boost::shared_ptr<CxImage> CaptureScreenImage() {
  boost::shared_ptr<CxImage> image(new CxImage());
  if (!KitScreenshot::Capture(*image) || !image->IsValid()) return boost::shared_ptr<CxImage>();
  return image;
}

std::vector<std::size_t> ImageSaveBlocks(std::size_t encodedBytes) {
  std::vector<std::size_t> blocks(encodedBytes / kImageSaveBlockBytes, kImageSaveBlockBytes);
  if (encodedBytes % kImageSaveBlockBytes != 0) blocks.push_back(encodedBytes % kImageSaveBlockBytes);
  return blocks;
}

bool SaveImageFile(const CxImage& image, const std::wstring& path, unsigned format, bool chunked) {
  std::vector<uint8_t> encoded;
  if (!image.Encode(encoded, format)) return false;
  return WriteOver(path, encoded, chunked);
}

bool SaveImageInBackground(const std::wstring& path, const boost::shared_ptr<CxImage>& image, bool upload) {
  Util::ICommandHandler* handler = Core::GetLongTasksHandler();
  const boost::shared_ptr<Util::AbstractCommand> command = Core::MakeSaveImageCommand(
      image, path, kScreenshotFormat, false, upload ? Core::SavedImageHandler(&Core::QueueForUpload) : nullptr);
  if (handler && command && handler->Post(command)) return true;
  Core::SignalFailedImageSave(path);
  return false;
}

bool TakeScreenshot(const std::wstring& text, int kind, bool dateFolder) {
  const int mask = GetResourceStorageMask(kind);
  if (mask == 0) {
    Core::PlaySound(Core::kRefusedSound);
    return false;
  }
  const bool upload = kind == kMediaSpectrumCache;
  const boost::shared_ptr<CxImage> image = CaptureScreenImage();
  if (!image) {
    Core::PlaySound(Core::kRefusedSound);
    return false;
  }
  bool saved = false;
  if ((mask & kInternalMemoryPlace) && CheckInternalMemoryForScreenshot(kind)) {
    const std::wstring folder = GetMapResourceFolder(kind);
    if (!folder.empty()) saved = SaveImageInBackground(MakeUniqueImageFileName(text, folder, dateFolder), image, upload) || saved;
  }
  if ((mask & kStorageCardPlace) && CheckStorageCardForScreenshot()) {
    const std::wstring folder = GetStorageResourceFolder(kind);
    if (!folder.empty()) saved = SaveImageInBackground(MakeUniqueImageFileName(text, folder, dateFolder), image, upload) || saved;
  }
  return saved;
}

std::vector<std::wstring> ListImageFiles(int kind, bool fullPath) { return ListKindFiles(kind, L".png", fullPath); }

std::vector<std::wstring> ListScreenshotFiles(bool fullPath) {
  std::vector<std::wstring> files = ListImageFiles(kMediaScreenshot, fullPath);
  const std::vector<std::wstring> spectrum = ListImageFiles(kMediaSpectrumCache, fullPath);
  files.insert(files.end(), spectrum.begin(), spectrum.end());
  return files;
}

bool DeleteAllScreenshots() {
  bool removed = true;
  for (const std::wstring& path : ListScreenshotFiles(true))
    if (::unlink(Util::ToHostPathUtf8(path).c_str()) != 0 && errno != ENOENT) removed = false;
  return removed;
}

std::vector<std::wstring> ListVoiceFiles(bool fullPath) { return ListKindFiles(kMediaVoice, L".wav", fullPath); }
