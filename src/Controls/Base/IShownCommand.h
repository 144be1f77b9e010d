#pragma once
// What a control shows of the command it runs: greyed out while the command cannot run, hidden
// while it is not visible, its caption and its four pictures. The program's command base
// implements it; a control mirrors any command that does and leaves others alone.

#include "Localization/TranslatedText.h"

class IShownCommand {
 public:
  virtual bool CanExecute() = 0;
  virtual bool IsVisible() = 0;
  virtual int GetImage() = 0;
  virtual int GetImage2() = 0;
  virtual int GetImage3() = 0;
  virtual int GetImage4() = 0;
  virtual Localization::TranslatedText GetCaption() = 0;

 protected:
  ~IShownCommand() = default;
};

// The second, third and fourth pictures, or the first where that one is 0 (what icon buttons show).
int GetImage2OrFirst(IShownCommand& command);
int GetImage3OrFirst(IShownCommand& command);
int GetImage4OrFirst(IShownCommand& command);
