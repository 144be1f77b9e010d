#pragma once
// The commands of the View/Listen screen over its model: view the chosen picture in the image
// viewer or play the chosen recording, switch between pictures and recordings, and delete the
// chosen file after a question.

#include "Commands/BasicCommand.h"
#include "Commands/ConfirmationCommand.h"

namespace SCREEN_MODEL {
class ViewListenModel;
}

namespace Commands {

class ViewImagesOrListenAudioCommand : public BasicCommand {
 public:
  explicit ViewImagesOrListenAudioCommand(SCREEN_MODEL::ViewListenModel* model) : model_(model) {}
  // "View" for pictures, "Listen" for recordings.
  Localization::TranslatedText GetCaption() override;
  // A file is chosen.
  bool CanExecute() override;
  void Execute() override;
  // The viewer opened on the chosen picture with the whole list, leaving it comes back here.
  virtual void View();

 private:
  SCREEN_MODEL::ViewListenModel* model_;
};

class SwitchImageAudioModeCommand : public BasicCommand {
 public:
  explicit SwitchImageAudioModeCommand(SCREEN_MODEL::ViewListenModel* model) : model_(model) {}
  // "Audio" for pictures, "Image" for recordings: the other mode's name.
  Localization::TranslatedText GetCaption() override;
  void Execute() override;

 private:
  SCREEN_MODEL::ViewListenModel* model_;
};

class DeleteImageCommand : public ConfirmationCommand {
 public:
  explicit DeleteImageCommand(SCREEN_MODEL::ViewListenModel* model);
  bool CanExecute() override;

 private:
  void Delete();

  SCREEN_MODEL::ViewListenModel* model_;
};

}  // namespace Commands
