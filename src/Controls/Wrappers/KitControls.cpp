/*
 * Gives the plain kit controls the program's own behaviour for pointer, drawing and state. Labels
 * and images are made transparent to the pointer, and an image can draw itself tinted. The text
 * button and the icon button filter pointer events by their greyed state before a command reaches
 * the kit's command queue. The icon button also copies the image of its present situation into the
 * third of its five positions, and focus, grey, pointer and command changes all lead to the same
 * two refresh methods. The remaining functions and constructors fill the five positions with fixed
 * patterns.
 */
#include "Controls/Wrappers/KitControls.h"

#include "Controls/Base/IShownCommand.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "GuiKit/Drawing/CGfxWrap.h"
#include "GuiKit/Focus/CGUIFocus.h"
#include "StyleAccessors.h"

namespace {

// Queues the command for the handler, which runs it later from the event loop. An empty pointer is
// skipped, so buttons built without a command need no check of their own.
void Post(const CGUICommandPtr& command) {
  if (command) CGUICommandHandler::Instance().AddCommand(command);
}

}  // namespace

CKP4Label::CKP4Label(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width, eC_Value height,
                     const eC_String& text, bool multiLine, ObjectHandle_t id)
    : CGUITextField(parent, x, y, width, height, text, multiLine, id) {
  SetClickThrough(true);
  // SetTextIfChanged, GetTextStyle and the text style methods use GetLabel() without a null check,
  // so a label has to exist from here on.
  if (!GetLabel()) SetLabel(eC_String());
}

void CKP4Label::SetTextIfChanged(const eC_String& text) {
  if (GetLabel()->GetText() == text) return;
  GetLabel()->SetText(text);
  InvalidateArea();
}

CKP4Image::CKP4Image(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width, eC_Value height,
                     ImageResource_t image, bool stretch, ObjectHandle_t id)
    : CGUIImage(parent, x, y, width, height, image, stretch, id) {
  SetClickThrough(true);
}

void CKP4Image::SetTint(const CGUIColor& tint) {
  // The flag is tested as well as the colour because ClearTint leaves tint_ as it was: setting
  // red, clearing and setting red again finds an equal colour but must still switch the tint on.
  if (tinted_ && tint_.r == tint.r && tint_.g == tint.g && tint_.b == tint.b && tint_.a == tint.a) return;
  tinted_ = true;
  tint_ = tint;
  InvalidateArea();
}

void CKP4Image::ClearTint() {
  if (!tinted_) return;
  tinted_ = false;
  InvalidateArea();
}

bool CKP4Image::DoDraw() {
  CGfxWrap* gfx = CGfxWrap::GetInstance();
  // Without a tint, a graphics wrapper or an image (id 0) the kit's own drawing does the work, and
  // its result is passed on.
  if (!tinted_ || !gfx || GetImage() == 0) return CGUIImage::DoDraw();
  // A stretched picture fills the control; any other keeps its own size, drawn from the control's
  // top left corner.
  const eC_Value width = IsStretched() ? GetWidth() : static_cast<eC_Value>(gfx->GetImgWidth(GetImage()));
  const eC_Value height = IsStretched() ? GetHeight() : static_cast<eC_Value>(gfx->GetImgHeight(GetImage()));
  gfx->BlitImgTinted(GetImage(), GetAbsXPos(), GetAbsYPos(), width, height, tint_);
  return true;
}

CKP4Button::CKP4Button(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width, eC_Value height,
                       const eC_String& text, const CGUICommandPtr& command, ObjectHandle_t id)
    : CGUIButton(parent, x, y, width, height, text, command, id) {}

bool CKP4Button::DoButtonDown(eC_Value absX, eC_Value absY) {
  if (!IsGrayedOut()) Post(pressCommand_);
  return false;
}

bool CKP4Button::DoButtonUp(eC_Value absX, eC_Value absY) {
  // Only a release outside posts here. A release inside reaches DoClick through the kit, so
  // posting for it too would run the command twice for one press.
  if (!IsGrayedOut() && !IsInside(absX, absY)) Post(GetCommand());
  return false;
}

bool CKP4Button::DoClick(eC_Value absX, eC_Value absY) {
  // The kit's DoClick posts the command; its result is dropped, because false has to be returned
  // for the parents to get the click.
  if (!IsGrayedOut()) CGUIButton::DoClick(absX, absY);
  return false;
}

bool CKP4IconButton::DoClick(eC_Value absX, eC_Value absY) {
  // Returning true ends the tap at this button, unlike CKP4Button, which answers false even when
  // greyed.
  if (IsGrayedOut()) return true;
  return CGUIIconButton::DoClick(absX, absY);
}

// Position 3 holds the caller's third icon until the first refresh replaces it; the constructor
// does not refresh.
CKP4IconButton::CKP4IconButton(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width,
                               eC_Value height, const ImageResource_t (&icons)[5], const eC_String& text,
                               const CGUICommandPtr& command, ObjectHandle_t id)
    : CGUIIconButton(parent, x, y, width, height, text, command, id) {
  SetClickThrough(false);
  SetIconImages(icons);
}

CKP4IconButton::CKP4IconButton(CGUICompositeObject* parent, eC_Value width, eC_Value height,
                               ObjectHandle_t id)
    : CKP4IconButton(parent, 0, 0, width, height, {}, eC_String(), CGUICommandPtr(), id) {}

// The order of the tests is the priority: a focused button that is also greyed gives 5, not 4. The
// answer is never 3, the position the refreshes overwrite, so repeated refreshes copy from a
// position they have left alone.
int CKP4IconButton::SituationPosition() const {
  if (HasFocus()) return 5;
  if (IsGrayedOut()) return 4;
  if (CGUIFocus::GetPressedObject() == this) return 2;
  return 1;
}

void CKP4IconButton::RefreshIcon() {
  ImageResource_t icons[5];
  // The kit takes all five images at once, so the present ones are read back first. Positions
  // count from 1 and the array from 0: icons[2] is position 3. Icons 1, 2, 3, 4, 5 on a button at
  // rest become 1, 2, 1, 4, 5.
  for (int i = 0; i < 5; ++i) icons[i] = GetIconImage(i + 1);
  icons[2] = GetIconImage(SituationPosition());
  SetIconImages(icons);
}

void CKP4IconButton::RefreshImages() {
  ImageResource_t backgrounds[5];
  for (int i = 0; i < 5; ++i) backgrounds[i] = GetBackgroundImage(i + 1);
  backgrounds[2] = GetBackgroundImage(SituationPosition());
  SetBackgroundImages(backgrounds);
}

void CKP4IconButton::Refresh() {
  // The cast also gives null for a button without a command, which is then left as it is.
  auto* command = dynamic_cast<IShownCommand*>(GetCommand().get());
  if (!command) return;
  const bool visible = command->IsVisible();
  // Equal values mean that command and button disagree, so SetInvisible is called only for a real
  // change.
  if (visible == IsInvisible()) SetInvisible(!visible);
  // A hidden button keeps its old images and availability until a refresh finds the command
  // visible again.
  if (!visible) return;
  // Position 3 gets the third image only for a moment; SetGrayedOut below replaces it. Images 31,
  // 32, 33 on an unfocused button go in as 31, 32, 33, 31, 33 and end as 31, 32, 31, 31, 33.
  const ImageResource_t icons[5] = {
      ImageResource_t{command->GetImage()}, ImageResource_t{GetImage2OrFirst(*command)},
      ImageResource_t{GetImage3OrFirst(*command)}, ImageResource_t{command->GetImage()},
      ImageResource_t{GetImage3OrFirst(*command)}};
  SetIconImages(icons);
  const bool available = command->CanExecute();
  SetDisabled(!available);
  // Greyed through this class, so the current position shows the button's situation again.
  SetGrayedOut(!available);
  InvalidateArea();
}

void CKP4IconButton::GetFocus() {
  CGUIIconButton::GetFocus();
  RefreshIcon();
  RefreshImages();
}

void CKP4IconButton::LoseFocus(CGUIObject* next) {
  CGUIIconButton::LoseFocus(next);
  RefreshIcon();
  RefreshImages();
}

void CKP4IconButton::SetGrayedOut(bool grayedOut) {
  // The new state must be stored before the refreshes, since SituationPosition reads it back.
  CGUIIconButton::SetGrayedOut(grayedOut);
  RefreshIcon();
  RefreshImages();
}

bool CKP4IconButton::DoMouseEnter(eC_Value absX, eC_Value absY) {
  if (IsInside(absX, absY)) {
    RefreshIcon();
    RefreshImages();
  }
  return true;
}

bool CKP4IconButton::DoMouseLeave(eC_Value absX, eC_Value absY) {
  // A leave reported with the point still inside changes nothing, so position 3 keeps the image
  // from the last refresh.
  if (!IsInside(absX, absY)) {
    RefreshIcon();
    RefreshImages();
  }
  return true;
}

void SetIconButtonImages(CKP4IconButton& button, ImageResource_t normal, ImageResource_t pressed,
                         ImageResource_t focused) {
  SetIconButtonImages(button, normal, pressed, focused, normal);
}

void SetIconButtonImages(CKP4IconButton& button, ImageResource_t normal, ImageResource_t pressed,
                         ImageResource_t focused, ImageResource_t grayed) {
  // Position 3 starts with the focused image and changes to the button's situation at its next
  // refresh.
  const ImageResource_t backgrounds[5] = {normal, pressed, focused, grayed, focused};
  button.SetBackgroundImages(backgrounds);
}

void SetButtonImages(CKP4IconButton& button, ImageResource_t normal, ImageResource_t pressed,
                     ImageResource_t focused) {
  // These are the icons; the backgrounds stay untouched, in contrast to SetIconButtonImages.
  const ImageResource_t icons[5] = {normal, pressed, focused, normal, focused};
  button.SetIconImages(icons);
}

CKP4RadioButton::CKP4RadioButton(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width,
                                 eC_Value height, bool selected, ObjectHandle_t id)
    : CGUIRadioButton(nullptr, x, y, width, height, selected, id) {
  // The base is built without a parent, so this call is what puts the button into its parent.
  SetParent(parent);
  // One picture in all five positions: the mark depends on the selection alone, not on focus,
  // press or grey.
  const ImageResource_t on[5] = {IMG_CONTROLS_RADIOBUTTONSELECTED, IMG_CONTROLS_RADIOBUTTONSELECTED,
                                 IMG_CONTROLS_RADIOBUTTONSELECTED, IMG_CONTROLS_RADIOBUTTONSELECTED,
                                 IMG_CONTROLS_RADIOBUTTONSELECTED};
  const ImageResource_t off[5] = {IMG_CONTROLS_RADIOBUTTONEMPTY, IMG_CONTROLS_RADIOBUTTONEMPTY,
                                  IMG_CONTROLS_RADIOBUTTONEMPTY, IMG_CONTROLS_RADIOBUTTONEMPTY,
                                  IMG_CONTROLS_RADIOBUTTONEMPTY};
  SetImages(on, off);
}

CKP4CheckBox::CKP4CheckBox(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width, eC_Value height,
                           bool selected, ObjectHandle_t id)
    : CGUICheckBox(parent, x, y, width, height, selected, id) {
  const ImageResource_t on[5] = {IMG_CONTROLS_CHECKBOXSELECTED, IMG_CONTROLS_CHECKBOXSELECTED,
                                 IMG_CONTROLS_CHECKBOXSELECTED, IMG_CONTROLS_CHECKBOXSELECTED,
                                 IMG_CONTROLS_CHECKBOXSELECTED};
  const ImageResource_t off[5] = {IMG_CONTROLS_CHECKBOXEMPTY, IMG_CONTROLS_CHECKBOXEMPTY, IMG_CONTROLS_CHECKBOXEMPTY,
                                  IMG_CONTROLS_CHECKBOXEMPTY, IMG_CONTROLS_CHECKBOXEMPTY};
  SetImages(on, off);
}
