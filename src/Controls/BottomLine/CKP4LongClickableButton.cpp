/*
 * Turns pointer presses and releases on a bottom-line key into queued commands, and keeps the
 * key's visibility in step with its owner and its command. SetShown stores the owner's choice and
 * applies it at once; Refresh combines that stored choice with CanExecute, so it has to run again
 * when the command's answer changes.
 */
#include "Controls/BottomLine/CKP4LongClickableButton.h"

#include "Controls/Base/IShownCommand.h"
#include "Controls/Behaviours/LogBehaviour.h"
#include "GuiKit/Commands/CGUICommandHandler.h"

CKP4LongClickableButton::CKP4LongClickableButton(CGUICompositeObject* parent, eC_Value x, eC_Value y,
                                                 eC_Value width, eC_Value height,
                                                 const ImageResource_t (&images)[5], const eC_String& text,
                                                 ObjectHandle_t id)
    : CKP4IconButton(parent, x, y, width, height, {}, text, CGUICommandPtr(), id) {
  SetFocussable(false);
  SetBackgroundImages(images);
  SetBehaviour(new LogBehaviour());
}

bool CKP4LongClickableButton::DoButtonDown(eC_Value, eC_Value) {
  if (pressCommand_) CGUICommandHandler::Instance().AddCommand(pressCommand_);
  return true;
}

bool CKP4LongClickableButton::DoButtonUp(eC_Value absX, eC_Value absY) {
  // False leaves a release over the button to the kit's click; posting here too would queue the
  // command twice.
  if (IsInside(absX, absY)) return false;
  if (GetCommand()) CGUICommandHandler::Instance().AddCommand(GetCommand());
  return true;
}

void CKP4LongClickableButton::SetShown(bool shown) {
  shown_ = shown;
  SetDisabled(!shown);
  SetInvisible(!shown);
}

void CKP4LongClickableButton::Refresh() {
  auto* command = dynamic_cast<IShownCommand*>(GetCommand().get());
  // Without an IShownCommand the visibility stays as SetShown left it.
  if (command) {
    const bool hidden = !shown_ || !command->CanExecute();
    SetDisabled(hidden);
    SetInvisible(hidden);
    const eC_String caption = command->GetCaption().Text;
    if (!caption.IsEmpty()) SetLabel(caption);
  }
  InvalidateArea();
}
