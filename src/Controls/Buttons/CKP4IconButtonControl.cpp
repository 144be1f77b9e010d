/*
 * Places an icon and a caption on one button that covers the control, and keeps both in step with
 * focus and command. The frame image fixes the icon's place in the constructor, and the caption's
 * start and width follow from it. Later icons are fitted into that place and do not move the text.
 * A new command may replace icon and caption before its availability is mirrored.
 */
#include "Controls/Buttons/CKP4IconButtonControl.h"

#include <cmath>

#include "Controls/Base/IShownCommand.h"
#include "Controls/Buttons/CaptionButton.h"
#include "GuiKit/Focus/CGUIFocus.h"
#include "Localization/Translate.h"
#include "StyleAccessors.h"

CKP4IconButtonControl::CKP4IconButtonControl(CGUICompositeObject* parent, eC_Value width, eC_Value height,
                                             const StylesGen::IControlTemplates& templates,
                                             const StylesGen::StyleGroup* style, ObjectHandle_t id)
    : CKP4BGContainer(parent, width, height, templates, StyleOrDefault(style, templates.GetIconButton()), id),
      button_(new CKP4IconButton(this, 0, 0, width, height, {}, eC_String(), CGUICommandPtr())) {
  SetButtonImages(*button_, IMG_SMALLICONS_BACKGROUNDEMPTY, IMG_SMALLICONS_BACKGROUNDPRESSED,
                  IMG_SMALLICONS_BACKGROUNDSELECTED);
  // The empty frame gives the size, as no icon has been set yet.
  const auto frame = GetImageSize(IMG_SMALLICONS_BACKGROUNDEMPTY);
  const auto iconWidth = static_cast<eC_Value>(frame.first);
  const auto iconHeight = static_cast<eC_Value>(frame.second);
  // Centred in height and rounded to a whole pixel: for a height of 60 and a frame of 32 this is
  // 30 - 16 = 14.
  icon_ = new CKP4Image(this, GetImageIndent(), std::round(height / 2 - iconHeight / 2), iconWidth,
                        iconHeight, ImageResource_t{}, false);
  BringToFront(icon_);
  CGUIText& label = *button_->GetLabel();
  label.SetMultiLine(true);
  label.SetRelXPos(iconWidth + GetImageIndent() + GetTextIndent());
  // What remains after the icon and all indents. With width 200, icon 32 and indents of 4, 6 and
  // 8, the text starts at 42 and is 150 wide, ending 8 before the edge.
  label.SetTextWidth(width - iconWidth - GetImageIndent() - GetTextIndent() - GetRightTextIndent());
  button_->ApplyTextStyle(GetNormalTextStyle());
}

void CKP4IconButtonControl::ShowIcon(bool focused) {
  const ImageResource_t shown = focused ? focusedIcon_.Get() : normalIcon_.Get();
  // An icon larger than the frame, drawn at its own size, covered the caption's first letters
  // ("AGD66", "Height System"); it is shrunk into the frame's place instead.
  const auto size = GetImageSize(shown);
  // One dimension too large is enough: in a 32 by 32 place a 48 by 20 icon is stretched, a 24 by
  // 24 one is not.
  icon_->SetStretch(size.first > icon_->GetWidth() || size.second > icon_->GetHeight());
  icon_->SetImage(shown);
  InvalidateArea();
}

void CKP4IconButtonControl::SetIcons(ImageResource_t normal, ImageResource_t focused) {
  normalIcon_.Reset(normal);
  focusedIcon_.Reset(focused);
  ShowIcon(ContainsFocus());
}

void CKP4IconButtonControl::SetCaption(const eC_String& text) {
  button_->SetLabel(text);
  // Decided anew for each text, replacing the multi-line setting from the constructor.
  button_->GetLabel()->SetMultiLine(!Localization::IsSingleLineText(text));
}

void CKP4IconButtonControl::SetCommand(const CGUICommandPtr& command) {
  // The button gets the command first, because Refresh reads it back from there.
  button_->SetCommand(command);
  // A null or plain command fails the cast, so the present icon and caption stay.
  if (auto* shown = dynamic_cast<IShownCommand*>(command.get())) {
    // The command has a single image, which serves both focus states; the icon then looks the same
    // with and without focus.
    if (const int image = shown->GetImage(); image != 0)
      SetIcons(ImageResource_t{image}, ImageResource_t{image});
    const Localization::TranslatedText caption = shown->GetCaption();
    if (!caption.Text.IsEmpty()) SetTextAndHint(caption.Text, caption.Hint);
  }
  Refresh();
}

void CKP4IconButtonControl::Refresh() { MirrorCommand(*this, button_->GetCommand()); }

void CKP4IconButtonControl::SetTextAndHint(const eC_String& text, const eC_String& hint) {
  // The base receives text and hint first; SetCaption then puts the text on the button.
  CKP4BGContainer::SetTextAndHint(text, hint);
  SetCaption(text);
}

void CKP4IconButtonControl::OnStateChanged(const int& state) { button_->ApplyTextStyle(GetTextStyleOf(state)); }

void CKP4IconButtonControl::GetFocus() {
  CKP4BGContainer::GetFocus();
  ShowIcon(true);
  // Skipped when the button already has the focus, so it is not requested twice.
  if (CGUIFocus::GetFocussedObject() != button_) button_->RequestFocus();
}

void CKP4IconButtonControl::LoseFocus(CGUIObject* next) {
  CKP4BGContainer::LoseFocus(next);
  ShowIcon(false);
}
