/*
 * Builds and lays out the inner button of a control, and copies a command's availability and
 * caption onto the control.
 */
#include "Controls/Buttons/CaptionButton.h"

#include "Controls/Base/IShownCommand.h"

CKP4Button* MakeCaptionButton(CKP4BGContainer& owner) {
  auto* button = new CKP4Button(&owner, 0, 0, owner.GetWidth(), owner.GetHeight(), eC_String(), CGUICommandPtr());
  button->ApplyTextStyle(owner.GetNormalTextStyle());
  LayOutCaption(owner, *button);
  for (CGUIDirection_t direction : {DIR_LEFT, DIR_RIGHT, DIR_UP, DIR_DOWN}) {
    button->SetNeighbour(direction, CGUIObject::NEIGHBOUR_NONE);
  }
  return button;
}

void LayOutCaption(CKP4BGContainer& owner, CKP4Button& button) {
  CGUIText& label = *button.GetLabel();
  label.SetRelXPos(owner.GetTextIndent());
  // An owner 300 wide with indents of 10 and 20 leaves 270 for the text.
  label.SetTextWidth(owner.GetWidth() - owner.GetTextIndent() - owner.GetRightTextIndent());
}

void MirrorCommand(CKP4BGContainer& control, const CGUICommandPtr& command) {
  auto* shown = dynamic_cast<IShownCommand*>(command.get());
  // The cast also yields null for an empty command pointer, so that case ends here too.
  if (!shown) return;
  control.SetGrayedOut(!shown->CanExecute());
  const Localization::TranslatedText caption = shown->GetCaption();
  if (!caption.Text.IsEmpty()) control.SetTextAndHint(caption.Text, caption.Hint);
  control.InvalidateArea();
}
