/*
 * Makes a styled container and the kit button inside it act as one control. Caption, command, size
 * and focus are handed inward, while state changes come back as text styles for the inner label.
 * The icon is optional: it exists from the first SetIcon on, and the focus handlers then swap its
 * picture.
 */
#include "Controls/Buttons/CKP4ButtonControl.h"

#include "Controls/Buttons/CaptionButton.h"
#include "GuiKit/Focus/CGUIFocus.h"

CKP4ButtonControl::CKP4ButtonControl(CGUICompositeObject* parent, eC_Value width, eC_Value height,
                                     const StylesGen::IControlTemplates& templates,
                                     const StylesGen::StyleGroup* style, ObjectHandle_t id)
    : CKP4BGContainer(parent, width, height, templates, StyleOrDefault(style, templates.GetButton()), id),
      innerButton_(MakeCaptionButton(*this)) {
  innerButton_->GetLabel()->SetMultiLine(true);
}

void CKP4ButtonControl::SetCaption(const eC_String& text) {
  innerButton_->SetLabel(text);
  InvalidateArea();
}

void CKP4ButtonControl::SetCommand(const CGUICommandPtr& command) {
  innerButton_->SetCommand(command);
  // Mirrors the new command at once; otherwise the button would keep the look of the previous one
  // until the next refresh.
  Refresh();
}

void CKP4ButtonControl::Refresh() { MirrorCommand(*this, innerButton_->GetCommand()); }

void CKP4ButtonControl::SetTextAndHint(const eC_String& text, const eC_String& hint) {
  CKP4BGContainer::SetTextAndHint(text, hint);
  SetCaption(text);
}

void CKP4ButtonControl::OnStateChanged(const int& state) {
  // In other states the label keeps the style it had.
  switch (state) {
    case vs_Normal:
    case vs_Active:
    case vs_Disabled:
      innerButton_->ApplyTextStyle(GetTextStyleOf(state));
      break;
    default:
      break;
  }
}

bool CKP4ButtonControl::DoClick(eC_Value absX, eC_Value absY) {
  const bool consumed = CKP4BGContainer::DoClick(absX, absY);
  // Observers hear nothing from a greyed-out button, but the base's result is returned either way.
  if (!IsGrayedOut()) Notify(this);
  return consumed;
}

void CKP4ButtonControl::SetWidth(eC_Value width) {
  CKP4BGContainer::SetWidth(width);
  innerButton_->SetWidth(width);
  // The caption is laid out last, when container and button both have the new width.
  LayOutCaption(*this, *innerButton_);
}

void CKP4ButtonControl::SetHeight(eC_Value height) {
  CKP4BGContainer::SetHeight(height);
  innerButton_->SetHeight(height);
}

bool CKP4ButtonControl::FocusFirst() {
  innerButton_->RequestFocus();
  return true;
}

void CKP4ButtonControl::GetFocus() {
  CKP4BGContainer::GetFocus();
  // The focus is passed inward only when it is not there yet, which avoids a needless second
  // request.
  if (CGUIFocus::GetFocussedObject() != innerButton_) innerButton_->RequestFocus();
  if (icon_) ShowIcon(true);
}

void CKP4ButtonControl::LoseFocus(CGUIObject* next) {
  CKP4BGContainer::LoseFocus(next);
  if (icon_) ShowIcon(false);
}

void CKP4ButtonControl::SetIcon(ImageResource_t normal, ImageResource_t focused) {
  normalIcon_.Reset(normal);
  focusedIcon_.Reset(focused);
  // Created once with no size, since ShowIcon sets the size for each picture; later calls reuse
  // it.
  if (!icon_) {
    icon_ = new CKP4Image(this, 0, 0, 0, 0, ImageResource_t{}, false);
    icon_->SetClickThrough(true);
    BringToFront(icon_);
  }
  ShowIcon(ContainsFocus());
}

// Needs icon_ to exist: the focus handlers test it, and SetIcon creates it first.
void CKP4ButtonControl::ShowIcon(bool focused) {
  const ImageResource_t image = focused ? focusedIcon_.Get() : normalIcon_.Get();
  icon_->SetImage(image);
  const auto size = GetImageSize(image);
  const auto w = static_cast<eC_Value>(size.first), h = static_cast<eC_Value>(size.second);
  // The cast drops any half pixel: a picture 33 wide on a button 100 wide leaves 67, and half of
  // that becomes 33.
  icon_->SetXPos(static_cast<eC_Value>(static_cast<int>((GetWidth() - w) / 2)));
  icon_->SetYPos(static_cast<eC_Value>(static_cast<int>((GetHeight() - h) / 2)));
  icon_->SetWidth(w);
  icon_->SetHeight(h);
  InvalidateArea();
}

AutoTests::PropertyMap CKP4ButtonControl::GetAutoTestProperties() const {
  AutoTests::PropertyMap properties = CKP4BGContainer::GetAutoTestProperties();
  properties.emplace("Text", GetCaption().ToUtf8());
  return properties;
}
