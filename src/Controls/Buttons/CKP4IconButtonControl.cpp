#include "Controls/Buttons/CKP4IconButtonControl.h"

#include <algorithm>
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
      button_(new CKP4IconButton(this, 0, 0, width, height, {0, 0, 0, 0, 0}, eC_String(), CGUICommandPtr())) {
  SetButtonImages(*button_, IMG_SMALLICONS_BACKGROUNDEMPTY, IMG_SMALLICONS_BACKGROUNDPRESSED,
                  IMG_SMALLICONS_BACKGROUNDSELECTED);
  icon_ = new CKP4Image(this, GetImageIndent(), 0, 0, 0, 0, false);
  BringToFront(icon_);
  button_->GetLabel()->SetMultiLine(true);
  PlaceIcon(IMG_SMALLICONS_BACKGROUNDEMPTY);
  button_->ApplyTextStyle(GetNormalTextStyle());
}

void CKP4IconButtonControl::ShowIcon(bool focused) {
  icon_->SetImage(focused ? focusedIcon_.Get() : normalIcon_.Get());
  InvalidateArea();
}

void CKP4IconButtonControl::PlaceIcon(ImageResource_t icon) {
  // The icon is drawn at its own size: an icon larger than the frame image would otherwise cover
  // the caption beside it.
  const auto frame = GetImageSize(IMG_SMALLICONS_BACKGROUNDEMPTY);
  const auto image = GetImageSize(icon);
  const auto iconWidth = static_cast<eC_Value>(std::max(frame.first, image.first));
  const auto iconHeight = static_cast<eC_Value>(std::max(frame.second, image.second));
  icon_->SetYPos(std::round(GetHeight() / 2 - iconHeight / 2));
  icon_->SetWidth(iconWidth);
  icon_->SetHeight(iconHeight);
  CGUIText& label = *button_->GetLabel();
  label.SetRelXPos(iconWidth + GetImageIndent() + GetTextIndent());
  label.SetTextWidth(GetWidth() - iconWidth - GetImageIndent() - GetTextIndent() - GetRightTextIndent());
}

void CKP4IconButtonControl::SetIcons(ImageResource_t normal, ImageResource_t focused) {
  normalIcon_.Reset(normal);
  focusedIcon_.Reset(focused);
  PlaceIcon(normal);
  ShowIcon(ContainsFocus());
}

void CKP4IconButtonControl::SetCaption(const eC_String& text) {
  button_->SetLabel(text);
  button_->GetLabel()->SetMultiLine(!Localization::IsSingleLineText(text));
}

void CKP4IconButtonControl::SetCommand(const CGUICommandPtr& command) {
  button_->SetCommand(command);
  if (auto* shown = dynamic_cast<IShownCommand*>(command.get())) {
    if (const int image = shown->GetImage(); image != 0) SetIcons(image, image);
    const Localization::TranslatedText caption = shown->GetCaption();
    if (!caption.Text.IsEmpty()) SetTextAndHint(caption.Text, caption.Hint);
  }
  Refresh();
}

void CKP4IconButtonControl::Refresh() { MirrorCommand(*this, button_->GetCommand()); }

void CKP4IconButtonControl::SetTextAndHint(const eC_String& text, const eC_String& hint) {
  CKP4BGContainer::SetTextAndHint(text, hint);
  SetCaption(text);
}

void CKP4IconButtonControl::OnStateChanged(const int& state) { button_->ApplyTextStyle(GetTextStyleOf(state)); }

void CKP4IconButtonControl::GetFocus() {
  CKP4BGContainer::GetFocus();
  ShowIcon(true);
  if (CGUIFocus::GetFocussedObject() != button_) button_->RequestFocus();
}

void CKP4IconButtonControl::LoseFocus(CGUIObject* next) {
  CKP4BGContainer::LoseFocus(next);
  ShowIcon(false);
}
