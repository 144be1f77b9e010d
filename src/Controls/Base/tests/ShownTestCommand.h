#pragma once
// A command of the widget tests that shows itself to controls: it runs its work while it can
// run, and holds a caption and one picture (the other three read 0).

#include "Controls/Base/IShownCommand.h"
#include "GuiKit/Commands/CGUICommand.h"

class ShownTestCommand : public CGUICommand, public IShownCommand {
 public:
  void Do() override {
    if (CanExecute()) Execute();
  }
  virtual void Execute() {}

  bool CanExecute() override { return true; }
  bool IsVisible() override { return true; }
  int GetImage() override { return image_; }
  int GetImage2() override { return 0; }
  int GetImage3() override { return 0; }
  int GetImage4() override { return 0; }
  Localization::TranslatedText GetCaption() override { return caption_; }

  void SetImage(int imageId) { image_ = imageId; }
  void SetCaption(const Localization::TranslatedText& caption) { caption_ = caption; }

 private:
  int image_ = 0;
  Localization::TranslatedText caption_;
};
