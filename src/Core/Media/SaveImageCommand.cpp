#include "Core/Media/SaveImageCommand.h"

#include <unistd.h>

#include "Core/Audio/AudioOutput.h"
#include "Core/Media/Screenshots.h"
#include "GuiKit/Images/CxImage.h"
#include "Utils/Paths/FolderRoots.h"

namespace Commands {

SaveImageCommand::SaveImageCommand(boost::shared_ptr<CxImage> image, std::wstring path, unsigned format, bool chunked)
    : image_(std::move(image)), path_(std::move(path)), format_(format), chunked_(chunked) {}

void SaveImageCommand::Execute() {
  written_ = image_ && SaveImageFile(*image_, path_, format_, chunked_);
  if (written_) {
    Core::PlaySound(Core::kAcceptedSound);
    if (onSaved_) onSaved_(path_);
    return;
  }
  ReportFailure();
}

void SaveImageCommand::OnError(const std::exception&) { ReportFailure(); }

void SaveImageCommand::ReportFailure() {
  ::unlink(Util::ToHostPathUtf8(path_).c_str());
  Core::PlaySound(Core::kRefusedSound);
}

}  // namespace Commands
