/*
 * Builds the bar's children once and afterwards only restyles and refills them. ApplyStyle brings
 * colours, fonts and button backgrounds from the style; SetButtons brings captions, commands and
 * icons from a screen's record. DoDraw combines the two: the colour kept by the one and the
 * background flag kept by the other. The constructor calls ApplyStyle last, because it
 * dereferences every child.
 */
#include "Controls/BottomLine/CKP4BottomLine.h"

#include <algorithm>

#include "Controls/Base/FocusPolicy.h"
#include "GuiKit/Drawing/CGfxWrap.h"
#include "Styles.h"

namespace {

// Empty backgrounds the buttons are constructed with, until ApplyStyle sets the real ones.
constexpr ImageResource_t kNoImages[5] = {ImageResource_t{}, ImageResource_t{}, ImageResource_t{},
                                          ImageResource_t{}, ImageResource_t{}};

void ApplyButtonLook(CKP4LongClickableButton& button, const StylesGen::IBottomLine& group, ImageResource_t normal,
                     ImageResource_t pressed) {
  const uint32_t colour = StyleColor::FromStyle(group.GetButtonTextColor()).AsUint32();
  button.GetLabel()->SetTextColor(colour, colour, colour, colour);
  button.GetLabel()->SetFont(group.GetButtonTextFont());
  // Only the second of the five slots differs: it holds the pressed image.
  const ImageResource_t images[5] = {normal, pressed, normal, normal, normal};
  button.SetBackgroundImages(images);
  button.InvalidateArea();
}

}  // namespace

CKP4BottomLine::CKP4BottomLine(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width,
                               eC_Value height, const StylesGen::IStyle& style, ObjectHandle_t id)
    : CGUICompositeObject(parent, x, y, width, height, id),
      right_(nullptr),
      left_(new CKP4LongClickableButton(this, 0, 0, kButtonWidth, kButtonHeight, kNoImages, eC_String("Back"), 0)),
      caption_(nullptr),
      navigator_(nullptr) {
  left_->SetAutoTestId("BottomStatusBar:Minus");
  left_->AlignToParentBottom();
  left_->AlignToParentLeft();
  right_ = new CKP4LongClickableButton(this, 0, 0, kButtonWidth, kButtonHeight, kNoImages, eC_String("Home"), 0);
  right_->SetAutoTestId("BottomStatusBar:Plus");
  right_->AlignToParentBottom();
  right_->AlignToParentRight();
  caption_ = new CKP4Label(this, width - kCaptionMargin, kCaptionHeight, eC_String());
  caption_->AlignToParentBottom();
  // Centres the caption between the buttons: in a bar 800 wide it is 652 wide and starts at 74,
  // which leaves 4 beside each button of 70.
  caption_->SetXPos((width - caption_->GetWidth()) / 2);
  // Takes size and position from the caption it covers, so the caption must be placed first.
  navigator_ = new CKP4PanelNavigator(this, caption_->GetWidth(), caption_->GetHeight(),
                                      style.Root().GetControlTemplates(), 0);
  navigator_->SetXPos(caption_->GetRelXPos());
  navigator_->SetYPos(caption_->GetRelYPos());
  for (int direction = 0; direction < 4; ++direction) {
    // The cast relies on the four directions being numbered 0 to 3.
    navigator_->SetNeighbour(static_cast<CGUIDirection_t>(direction), NEIGHBOUR_NONE);
  }
  ResetNavigator();
  SetClickThrough(false);
  ApplyStyle(style);
}

void CKP4BottomLine::ApplyStyle(const StylesGen::IStyle& style) {
  const StylesGen::StyleRoot root = style.Root();
  background_ = StyleColor::FromStyle(root.GetCommon().GetBackgroundColor());
  const StylesGen::IBottomLine group = root.GetBottomLine();
  caption_->ApplyTextStyle(TextStyleValues::FromStyle(group.GetHint()));
  ApplyButtonLook(*left_, group, group.GetBackButtonMinus(), group.GetBackButtonMinusPressed());
  ApplyButtonLook(*right_, group, group.GetBackButtonPlusDefault(), group.GetBackButtonPlusPressed());
  navigator_->ApplyButtonStyle(root.GetControlTemplates(), &root.GetControlTemplates().GetBGContainer().Storage());
  InvalidateArea();
}

// Writes every field of the record, empty commands included, so that nothing of the previous
// screen's button remains.
void CKP4BottomLine::ShowButton(CKP4LongClickableButton& button, const BottomLineButton& record) {
  button.SetCommand(record.command);
  button.SetPressCommand(record.pressCommand);
  button.SetLabel(record.caption);
  // A record's kNoImage arrives here as 0.
  const ImageResource_t image = ImageResource_t{record.GetImageId()};
  const ImageResource_t icons[5] = {image, image, image, image, image};
  button.SetIconImages(icons);
  // Comparing addresses tells which end of the bar the button stands at.
  PlaceIconAndCaption(button, image, &button == right_);
  button.InvalidateArea();
  button.SetShown(record.shown);
  button.Refresh();
}

void CKP4BottomLine::PlaceIconAndCaption(CKP4LongClickableButton& button, ImageResource_t image, bool atRightEdge) {
  // The key's icon stands at the screen's edge, beside the hardware key it stands for, and the
  // caption beside it: drawn over each other, the icon hid the caption's first letter. The key
  // keeps its size; a caption longer than its place runs on towards the bar's middle.
  const CGfxWrap* gfx = CGfxWrap::GetInstance();
  // Without an image or a graphics wrapper the icon counts as 0 by 0 and the caption gets the
  // whole width.
  const eC_Value iconWidth = gfx && image ? static_cast<eC_Value>(gfx->GetImgWidth(image)) : 0;
  const eC_Value iconHeight = gfx && image ? static_cast<eC_Value>(gfx->GetImgHeight(image)) : 0;
  CGUIText& caption = *button.GetLabel();
  const eC_Value width = button.GetWidth();
  // In a button of 70 by 41, an icon of 30 by 21 stands at x 40 on the right or 0 on the left, at
  // y 10. An icon taller than the button is held at y 0 instead of moving above it.
  button.SetIconOffset(atRightEdge ? width - iconWidth : 0, std::max<eC_Value>(0, (button.GetHeight() - iconHeight) / 2));
  caption.SetRelXPos(atRightEdge ? 0 : iconWidth);
  // Stays at least 1 even when the icon is as wide as the button.
  caption.SetTextWidth(std::max<eC_Value>(1, width - iconWidth));
  caption.SetAligned(atRightEdge ? AL_RIGHT : AL_LEFT, AL_VCENTER);
}

void CKP4BottomLine::SetButtons(const BottomLineButtons& record) {
  ShowButton(*left_, record.left);
  ShowButton(*right_, record.right);
  noBackground_ = record.firstOption;
  // The record says whether the caption is shown, the label whether it is hidden, hence the
  // negation.
  caption_->SetInvisible(!record.secondOption);
  InvalidateArea();
}

void CKP4BottomLine::SetCaption(const eC_String& text) {
  caption_->SetTextIfChanged(text);
  InvalidateArea();
}

// The navigator lies over the caption, so hiding it must also take it out of focus handling and
// let clicks pass through. All four flags have to change together.
void CKP4BottomLine::ShowNavigator(bool show) {
  navigator_->SetInvisible(!show);
  navigator_->SetFocussable(show);
  navigator_->SetDisabled(!show);
  navigator_->SetClickThrough(!show);
}

void CKP4BottomLine::ResetNavigator() {
  // Detached before the rebuild, so the new buttons are not made for the old panel.
  navigator_->SetPanel(nullptr);
  navigator_->Rebuild();
}

void CKP4BottomLine::RefreshButtons() {
  left_->Refresh();
  right_->Refresh();
}

bool CKP4BottomLine::DoDraw() {
  CGfxWrap* gfx = CGfxWrap::GetInstance();
  if (!gfx || noBackground_) return true;
  const CGUIRect rect = GetAbsRect();
  // The colour must be set first, since the rectangle is filled with the current foreground
  // colour.
  gfx->SetForegroundColor(background_.GetRed(), background_.GetGreen(), background_.GetBlue(),
                          background_.GetOpacity());
  gfx->FilledRect(rect.x1, rect.y1, rect.x2, rect.y2);
  return true;
}

// The window's navigation policy picks the child that takes the focus.
bool CKP4BottomLine::FocusFirst() { return FocusInsideByPolicy(*this); }
