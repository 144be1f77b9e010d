#pragma once
// A button: a label, a click command and five state images (normal, pressed, highlighted,
// greyed out, focused). A click posts the command to the kit's command queue.

#include "GuiKit/Commands/CGUICommand.h"
#include "GuiKit/Controls/CGUIText.h"
#include "GuiKit/Controls/ImageClaim.h"
#include "GuiKit/Object/CGUIObject.h"

class CGUIButton : public CGUIObject {
 public:
  CGUIButton(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width, eC_Value height,
             const eC_String& label, const CGUICommandPtr& command = CGUICommandPtr(),
             ObjectHandle_t id = NO_HANDLE);

  void SetCommand(const CGUICommandPtr& command) { command_ = command; }
  CGUICommandPtr GetCommand() const { return command_; }
  CGUIText* GetLabel() { return &label_; }
  void SetLabel(const eC_String& text);
  // Claims the five images (0 for none); a state without an image shows the normal one.
  void SetImages(ImageResource_t normal, ImageResource_t pressed, ImageResource_t highlighted,
                 ImageResource_t grayedOut, ImageResource_t focussed);
  ImageResource_t GetImage(int state) const;
  // Redraws only when the state changes; a selected button shows its pressed image.
  void SetSelected(bool selected);
  bool IsSelected() const { return selected_; }

  // Posts the command (when set) and consumes the click.
  bool DoClick(eC_Value absX, eC_Value absY) override;
  bool DoDraw() override;

 protected:
  // The state image index the button shows now.
  virtual int GetImageState() const;
  void DrawLabel();

 private:
  CGUIText label_;
  CGUICommandPtr command_;
  StateImages images_;
  bool selected_ = false;
};
