#pragma once
// The program's command base: a guard (CanExecute), the work (Execute), a refresh of the current
// screen after it, a caption and four images that buttons display, and one uniform report of
// exceptions so that nothing thrown by a command reaches the kit's loop.

#include "Controls/Base/IShownCommand.h"
#include "GuiKit/Commands/CGUICommand.h"
#include "Localization/TranslatedText.h"

namespace Commands {

class BasicCommand : public CGUICommand, public IShownCommand {
 public:
  BasicCommand() = default;
  ~BasicCommand() override = default;

  // CanExecute, then ExecuteAndRefresh. An exception is dumped with the thread statistics and
  // reported on the message screen; the command then counts as done.
  void Do() override;
  virtual void ExecuteAndRefresh();
  bool CanExecute() override { return true; }
  // Icon buttons hide themselves while this is false.
  bool IsVisible() override { return true; }
  virtual void Execute() = 0;

  int GetImage() override { return image_; }
  int GetImage2() override { return image2_; }
  int GetImage3() override { return image3_; }
  // The fourth image, or the first when none is set.
  int GetImage4() override { return image4_ != 0 ? image4_ : GetImage(); }
  Localization::TranslatedText GetCaption() override { return caption_; }

  void SetImage(int imageId) { image_ = imageId; }
  void SetCaption(const Localization::TranslatedText& caption) { caption_ = caption; }

 protected:
  void SetImage2(int imageId) { image2_ = imageId; }
  void SetImage3(int imageId) { image3_ = imageId; }
  void SetImage4(int imageId) { image4_ = imageId; }

 private:
  int image_ = 0;
  int image2_ = 0;
  int image3_ = 0;
  int image4_ = 0;
  Localization::TranslatedText caption_;
};

using BasicCommandPtr = SmartPtr::SharedPtr<BasicCommand>;

// The command's image, or its first image when that one is 0 (what icon buttons show).
int GetImage2OrDefault(BasicCommand& command);
int GetImage3OrDefault(BasicCommand& command);
int GetImage4OrDefault(BasicCommand& command);

}  // namespace Commands
