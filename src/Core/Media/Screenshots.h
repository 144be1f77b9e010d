#pragma once
// Screenshots of the display and image files: capture from the GUI's frame, the free-space
// checks of the places, the save (whole or in blocks) and the background save on the long-task
// command handler, and the screenshot of a media kind to each place that kind uses.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

class CxImage;

namespace Util {
class AbstractCommand;
class ICommandHandler;
}

namespace Core {
// "CmdHnd_LongTasks" of the core registry; not owned, null uninstalls (saves are then refused).
void SetLongTasksHandler(Util::ICommandHandler* handler);
Util::ICommandHandler* GetLongTasksHandler();

// Takes the pictures of the spectrum upload (kind 7) once they are written, on the long-task
// thread: the program's light FTP pusher queues them. Null uninstalls (the pictures then stay).
using ScreenshotUploadQueue = std::function<void(const std::wstring& path)>;
void SetScreenshotUploadQueue(ScreenshotUploadQueue queue);

// Makes the command that writes one picture when the long-task handler runs it: the
// application's save-image command, which the core registry installs at start-up (these helpers
// sit below the commands). onSaved, when given, takes the path once the file is written. Null
// puts back the default, a command of these helpers that writes and signals as WriteImageAndSignal
// does, so the helpers' own users need no commands.
using SavedImageHandler = std::function<void(const std::wstring& path)>;
using SaveImageCommandMaker = std::function<boost::shared_ptr<Util::AbstractCommand>(
    const boost::shared_ptr<CxImage>& image, const std::wstring& path, unsigned format, bool chunked,
    const SavedImageHandler& onSaved)>;
void SetSaveImageCommandMaker(SaveImageCommandMaker maker);
// Through the installed maker (or the default).
boost::shared_ptr<Util::AbstractCommand> MakeSaveImageCommand(const boost::shared_ptr<CxImage>& image,
                                                              const std::wstring& path, unsigned format,
                                                              bool chunked, const SavedImageHandler& onSaved);

// The work of a save-image command: SaveImageFile, then the accepted sound and onSaved with the
// path; true when written. A missing image or a failed write goes to SignalFailedImageSave.
bool WriteImageAndSignal(const boost::shared_ptr<CxImage>& image, const std::wstring& path, unsigned format,
                         bool chunked, const SavedImageHandler& onSaved);
// Removes what is left of the file and plays the refused sound.
void SignalFailedImageSave(const std::wstring& path);
}  // namespace Core

// Room a place needs for a screenshot.
constexpr long long kScreenshotSpaceBytes = 1048576;
// The image library's format code of screenshots (PNG).
constexpr unsigned kScreenshotFormat = 17;
// Block size of the chunked save.
constexpr std::size_t kImageSaveBlockBytes = 2048;

// The volume that receives internal screenshots of the kind (its folder) must have room;
// otherwise error 22 is collected.
bool CheckInternalMemoryForScreenshot(int kind = 5);
// Error 20 without a card, 21 without room on it.
bool CheckStorageCardForScreenshot();

// The whole display as an upright image; empty when no frame can be read.
boost::shared_ptr<CxImage> CaptureScreenImage();
// Writes the encoded image over the file at path. A failed write leaves no partial file.
bool SaveImageFile(const CxImage& image, const std::wstring& path, unsigned format, bool chunked);
// The encoded bytes as the chunked save writes them: whole blocks, then the rest once.
std::vector<std::size_t> ImageSaveBlocks(std::size_t encodedBytes);
// Queues the save (format 17, not chunked); the sound comes when the save has run. False, with
// the refused sound and the reserved file removed, when the handler does not take it.
// With `upload`, the written file goes to the screenshot upload queue.
bool SaveImageInBackground(const std::wstring& path, const boost::shared_ptr<CxImage>& image, bool upload = false);
// True when the screenshot was queued for at least one place.
bool TakeScreenshot(const std::wstring& text, int kind, bool dateFolder);

// The ".png" files of the kind's folders and all their subfolders, internal memory first.
std::vector<std::wstring> ListImageFiles(int kind, bool fullPath);
std::vector<std::wstring> ListScreenshotFiles(bool fullPath);
// Removes every file ListScreenshotFiles lists, in both places; true when none is left.
bool DeleteAllScreenshots();
std::vector<std::wstring> ListVoiceFiles(bool fullPath);
