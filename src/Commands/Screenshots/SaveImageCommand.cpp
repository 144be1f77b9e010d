/*
 * Writes an image through the core helper and records the result, with a separate path that
 * signals a failed save.
 */
#include "Commands/Screenshots/SaveImageCommand.h"

#include "Core/Media/Screenshots.h"

namespace Commands {

SaveImageCommand::SaveImageCommand(boost::shared_ptr<CxImage> image, std::wstring path, unsigned format, bool chunked)
    : image_(std::move(image)), path_(std::move(path)), format_(format), chunked_(chunked) {}

// If the write throws, the assignment never happens and written_ stays false.
void SaveImageCommand::Execute() { written_ = Core::WriteImageAndSignal(image_, path_, format_, chunked_, onSaved_); }

void SaveImageCommand::OnError(const std::exception&) { Core::SignalFailedImageSave(path_); }

boost::shared_ptr<Util::AbstractCommand> SaveImageCommand::Make(
    const boost::shared_ptr<CxImage>& image, const std::wstring& path, unsigned format, bool chunked,
    const std::function<void(const std::wstring& path)>& onSaved) {
  auto* command = new SaveImageCommand(image, path, format, chunked);
  // An empty callback is not set, and the returned pointer takes ownership of the command.
  if (onSaved) command->SetOnSaved(onSaved);
  return boost::shared_ptr<Util::AbstractCommand>(command);
}

}  // namespace Commands
