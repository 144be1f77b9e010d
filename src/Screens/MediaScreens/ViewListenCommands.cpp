/*
 * Acts on the file and mode held by the ViewListenModel: mode 0 is pictures, mode 1 recordings,
 * and in another mode viewing and switching do nothing. The mode-dependent captions and CanExecute
 * read the model when called, so they follow it without the commands being rebuilt. A deletion
 * ends by telling the model, which lets the screen read its list again.
 */
#include "Screens/MediaScreens/ViewListenCommands.h"

#include <filesystem>
#include <system_error>

#include <boost/format.hpp>

#include "Commands/SwitchToScreen.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "Localization/ContextTexts.h"
#include "Localization/Translate.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "ScreenModel/Media/ImageViewerModel.h"
#include "ScreenModel/Media/ViewListenModel.h"
#include "Screens/Bases/MediaModels.h"
#include "Sound/IAudioPlayback.h"

namespace Commands {

namespace {

constexpr int kImageViewerId = 171;

const Localization::ContextTexts ViewListenText(L"View/Listen");

// A translation with a broken placeholder makes boost throw; the untranslated text is used then,
// so the question or error still names the file.
std::wstring WithPath(const wchar_t* format, const std::wstring& path) {
  try {
    return (boost::wformat(ViewListenText(format).Text.ToWide()) % path).str();
  } catch (const boost::io::format_error&) {
    return (boost::wformat(format) % path).str();
  }
}

}  // namespace

Localization::TranslatedText ViewImagesOrListenAudioCommand::GetCaption() {
  if (model_->GetMode() == 0) return ViewListenText(L"View");
  if (model_->GetMode() == 1) return ViewListenText(L"Listen");
  return ViewListenText(L"");
}

bool ViewImagesOrListenAudioCommand::CanExecute() { return !model_->currentFile.empty(); }

void ViewImagesOrListenAudioCommand::Execute() {
  if (model_->GetMode() == 0) {
    View();
  } else if (model_->GetMode() == 1) {
    WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance();
    // Without a device manager or its audio output, Listen does nothing.
    if (IAudioPlayback* audio = devices ? devices->GetAudio() : nullptr) audio->PlaySnd(model_->currentFile);
  }
}

void ViewImagesOrListenAudioCommand::View() {
  auto* viewer = MediaScreens::GetMediaModel<SCREEN_MODEL::ImageViewerModel>();
  // Filled before the switch, since the viewer takes its pictures from this model when it is
  // shown.
  viewer->Setup(model_->currentFile, model_->GetFilePaths(), CGUICommandPtr(new BackScreenCommand()));
  SwitchToScreen(kImageViewerId, ScreenArgsPtr(), 1).Do();
}

Localization::TranslatedText SwitchImageAudioModeCommand::GetCaption() {
  if (model_->GetMode() == 0) return ViewListenText(L"Audio");
  if (model_->GetMode() == 1) return ViewListenText(L"Image");
  return ViewListenText(L"");
}

void SwitchImageAudioModeCommand::Execute() {
  if (model_->GetMode() == 0)
    model_->SetMode(1);
  else if (model_->GetMode() == 1)
    model_->SetMode(0);
}

DeleteImageCommand::DeleteImageCommand(SCREEN_MODEL::ViewListenModel* model) : model_(model) {
  SetCaption(ViewListenText(L"Delete"));
  SetCondition([this](eC_String& question) {
    // Built when asked, so it names the file chosen then, not the one at construction.
    question = eC_String(WithPath(L"Do you want to delete file \"%1%\"", model_->currentFile));
    return true;
  });
  SetAction([this] { Delete(); });
}

bool DeleteImageCommand::CanExecute() { return !model_->currentFile.empty(); }

void DeleteImageCommand::Delete() {
  const std::wstring path = model_->currentFile;
  // A file only, as the device's file deletion: a folder of that name is refused, even an empty one.
  std::error_code error;
  const bool isFolder = std::filesystem::is_directory(std::filesystem::path(path), error);
  // remove returns false without an error for a file already gone, so its result is tested as well
  // as the code.
  if (isFolder || !std::filesystem::remove(std::filesystem::path(path), error) || error) {
    ShowMessageBox(eC_String(WithPath(L"Can't delete file \"%1%\"", path)), 0, 1);
  }
  // Runs after a failure too, so that a vanished file leaves the list.
  model_->NotifyChanged(model_->GetMode());
}

}  // namespace Commands
