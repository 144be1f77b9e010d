#pragma once
// The push button of every screen: a styled container with an inner kit button that covers it,
// carries the command and the caption, and holds the kit focus while the container shows the
// active look. An IShownCommand is mirrored: the button greys out while the command cannot run
// and shows its translated caption. Clicks post the command (it runs later from the kit's
// queue) and tell the control's observers at once.

#include "Controls/Base/IRefreshable.h"
#include "Controls/Base/CKP4BGContainer.h"
#include "Controls/Wrappers/KitControls.h"
#include "Controls/Basics/KP4Subject.h"
#include "GUILIANI_Ex/Resources/ResourceRefs.h"

class CKP4ButtonControl : public CKP4BGContainer, public KP4Subject, public IRefreshable {
 public:
  // Without a template the templates' "Button" group is used.
  CKP4ButtonControl(CGUICompositeObject* parent, eC_Value width, eC_Value height,
                    const StylesGen::IControlTemplates& templates, const StylesGen::StyleGroup* style,
                    ObjectHandle_t id);

  void SetCaption(const eC_String& text);
  eC_String GetCaption() const { return innerButton_->GetLabel()->GetText(); }
  // The base properties and "Text", the caption.
  AutoTests::PropertyMap GetAutoTestProperties() const override;
  // The button takes its reference, then refreshes from the command.
  void SetCommand(const CGUICommandPtr& command);
  CGUICommandPtr GetCommand() const { return innerButton_->GetCommand(); }
  CKP4Button* GetInnerButton() const { return innerButton_; }

  // Greyed out exactly while the command cannot run; the caption follows a non-empty command
  // caption. Other commands change nothing.
  void Refresh() override;
  // Stores the hint and shows the text as caption.
  void SetTextAndHint(const eC_String& text, const eC_String& hint) override;
  void OnStateChanged(const int& state) override;

  // The kit default (not consumed), then the observers hear of the control.
  bool DoClick(eC_Value absX, eC_Value absY) override;
  void SetWidth(eC_Value width) override;
  void SetHeight(eC_Value height) override;
  // The focus goes to the inner button.
  bool FocusFirst() override;
  void GetFocus() override;
  void LoseFocus(CGUIObject* next) override;

  // An icon over the button, centred at the picture's own size: the focused one while the focus
  // is inside the button, else the normal one. Clicks pass through it to the button.
  void SetIcon(ImageResource_t normal, ImageResource_t focused);
  CKP4Image* GetIcon() const { return icon_; }

 private:
  void ShowIcon(bool focused);

  CKP4Button* innerButton_;
  CKP4Image* icon_ = nullptr;
  ImageResourceRef normalIcon_;
  ImageResourceRef focusedIcon_;
};
