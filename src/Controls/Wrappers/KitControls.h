#pragma once
// The program's thin subclasses of the plain kit controls. They fix the defaults (labels and
// images let the pointer through to the control behind them; a button always has a label), add
// theme text styles, a command posted on press, and icons that follow the control's state.

#include "Controls/Base/IRefreshable.h"
#include "Controls/Wrappers/TextStyling.h"
#include "GuiKit/Controls/CGUIButton.h"
#include "GuiKit/Controls/CGUIIconButton.h"
#include "GuiKit/Controls/CGUIImage.h"
#include "GuiKit/Controls/CGUISelectable.h"
#include "GuiKit/Controls/CGUITextField.h"

class CKP4Label : public CGUITextField, public TextStyled<CKP4Label> {
 public:
  CKP4Label(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width, eC_Value height,
            const eC_String& text, bool multiLine = false, ObjectHandle_t id = NO_HANDLE);
  CKP4Label(CGUICompositeObject* parent, eC_Value width, eC_Value height, const eC_String& text,
            ObjectHandle_t id = NO_HANDLE)
      : CKP4Label(parent, 0, 0, width, height, text, false, id) {}

  // Only a different text is set (and redrawn).
  void SetTextIfChanged(const eC_String& text);
  TextStyleValues GetTextStyle() const { return TextStyleOf(*GetLabel()); }
};

class CKP4Image : public CGUIImage {
 public:
  CKP4Image(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width, eC_Value height,
            ImageResource_t image, bool stretch = true, ObjectHandle_t id = NO_HANDLE);
  CKP4Image(CGUICompositeObject* parent, eC_Value width, eC_Value height, ObjectHandle_t id = NO_HANDLE)
      : CKP4Image(parent, 0, 0, width, height, ImageResource_t{}, true, id) {}

  // A white glyph drawn in the colour of what it stands for (a caption beside it on a light
  // face); without a tint the picture shows as it is.
  void SetTint(const CGUIColor& tint);
  void ClearTint();
  bool IsTinted() const { return tinted_; }
  const CGUIColor& GetTint() const { return tint_; }
  bool DoDraw() override;

 private:
  bool tinted_ = false;
  CGUIColor tint_;
};

// A press posts the press command; a release off the button posts the click command, so a press
// on the button always ends in its click command wherever the pointer is let go (a release over
// it is the kit's own click). A greyed-out button posts nothing: the kit still hits it (only
// disabled objects are skipped), but a greyed control takes no click.
class CKP4Button : public CGUIButton, public TextStyled<CKP4Button> {
 public:
  CKP4Button(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width, eC_Value height,
             const eC_String& text, const CGUICommandPtr& command, ObjectHandle_t id = NO_HANDLE);
  CKP4Button(CGUICompositeObject* parent, eC_Value width, eC_Value height, ObjectHandle_t id = NO_HANDLE)
      : CKP4Button(parent, 0, 0, width, height, eC_String(), CGUICommandPtr(), id) {}

  void SetPressCommand(const CGUICommandPtr& command) { pressCommand_ = command; }
  const CGUICommandPtr& GetPressCommand() const { return pressCommand_; }

  bool DoButtonDown(eC_Value absX, eC_Value absY) override;
  bool DoButtonUp(eC_Value absX, eC_Value absY) override;
  // Posts the click command and lets the click go on to the parents (the control around the
  // button tells its observers).
  bool DoClick(eC_Value absX, eC_Value absY) override;

 private:
  CGUICommandPtr pressCommand_;
};

// Icons and backgrounds by position: 1 normal, 2 pressed, 3 current (what the button shows while
// the pointer is over it, kept at the image of its situation), 4 greyed out, 5 focused.
class CKP4IconButton : public CGUIIconButton, public IRefreshable, public TextStyled<CKP4IconButton> {
 public:
  CKP4IconButton(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width, eC_Value height,
                 const ImageResource_t (&icons)[5], const eC_String& text, const CGUICommandPtr& command,
                 ObjectHandle_t id = NO_HANDLE);
  CKP4IconButton(CGUICompositeObject* parent, eC_Value width, eC_Value height, ObjectHandle_t id = NO_HANDLE);

  // Position 3 of the icons (backgrounds) becomes the image of the button's situation: focused,
  // else greyed out, else pressed, else normal.
  void RefreshIcon();
  void RefreshImages();
  // Visibility, icons and availability from an IShownCommand; other commands change nothing.
  void Refresh() override;

  void GetFocus() override;
  void LoseFocus(CGUIObject* next) override;
  void SetGrayedOut(bool grayedOut) override;
  bool DoMouseEnter(eC_Value absX, eC_Value absY) override;
  bool DoMouseLeave(eC_Value absX, eC_Value absY) override;
  // A greyed-out button cannot be operated: the tap ends here and posts nothing.
  bool DoClick(eC_Value absX, eC_Value absY) override;

 private:
  int SituationPosition() const;
};

// Backgrounds: normal, pressed, focused, normal, focused (or the given greyed image at 4).
void SetIconButtonImages(CKP4IconButton& button, ImageResource_t normal, ImageResource_t pressed,
                         ImageResource_t focused);
void SetIconButtonImages(CKP4IconButton& button, ImageResource_t normal, ImageResource_t pressed,
                         ImageResource_t focused, ImageResource_t grayed);
// Icons: normal, pressed, focused, normal, focused.
void SetButtonImages(CKP4IconButton& button, ImageResource_t normal, ImageResource_t pressed,
                     ImageResource_t focused);

class CKP4RadioButton : public CGUIRadioButton {
 public:
  CKP4RadioButton(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width, eC_Value height,
                  bool selected = false, ObjectHandle_t id = NO_HANDLE);
  CKP4RadioButton(CGUICompositeObject* parent, eC_Value width, eC_Value height, ObjectHandle_t id = NO_HANDLE)
      : CKP4RadioButton(parent, 0, 0, width, height, false, id) {}
};

class CKP4CheckBox : public CGUICheckBox {
 public:
  CKP4CheckBox(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width, eC_Value height,
               bool selected = false, ObjectHandle_t id = NO_HANDLE);
  CKP4CheckBox(CGUICompositeObject* parent, eC_Value width, eC_Value height, ObjectHandle_t id = NO_HANDLE)
      : CKP4CheckBox(parent, 0, 0, width, height, false, id) {}
};
