#pragma once
// A bottom-line button: an icon button that never takes the focus, posts its press command when
// the pointer goes down on it and its click command when the pointer is let go, wherever that is.
// A BasicCommand that cannot run hides and disables it. Its activity is logged under its
// automatic-test identity.

#include "Commands/IRefreshable.h"
#include "AutoTests/Model/AutoTestIdentifiableBase.h"
#include "Controls/Wrappers/KitControls.h"

class CKP4LongClickableButton : public CKP4IconButton, public AutoTests::AutoTestIdentifiableBase {
 public:
  // `images`: the button's background in the five kit states.
  CKP4LongClickableButton(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width, eC_Value height,
                          const ImageResource_t (&images)[5], const eC_String& text, ObjectHandle_t id);

  void SetPressCommand(const CGUICommandPtr& command) { pressCommand_ = command; }
  const CGUICommandPtr& GetPressCommand() const { return pressCommand_; }

  bool DoButtonDown(eC_Value absX, eC_Value absY) override;
  // A release outside the button posts the click command here; over it the kit's click does.
  bool DoButtonUp(eC_Value absX, eC_Value absY) override;
  bool FocusFirst() override { return false; }
  // Hidden and disabled while its owner does not show it or a BasicCommand cannot run; the
  // command's caption becomes the label.
  void Refresh() override;
  // The owner's choice; a refresh never shows a button its owner hid.
  void SetShown(bool shown);
  bool GetShown() const { return shown_; }

 private:
  CGUICommandPtr pressCommand_;
  bool shown_ = true;
};
