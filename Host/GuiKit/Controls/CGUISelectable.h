#pragma once
// What radio buttons and check boxes share: a selected flag, five images for the selected and
// five for the unselected look (kit state order), and observers told of every SetSelected.

#include "GuiKit/Controls/CGUIText.h"
#include "GuiKit/Controls/ImageClaim.h"
#include "GuiKit/Object/CGUIObject.h"
#include "GuiKit/Values/CGUISubject.h"

class CGUISelectable : public CGUIObject, public CGUISubject {
 public:
  CGUISelectable(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width, eC_Value height,
                 bool selected = false, ObjectHandle_t id = NO_HANDLE);

  void SetImages(const ImageResource_t (&selected)[5], const ImageResource_t (&unselected)[5]);
  // Stores the state and redraws when it changes; notifies the observers with the state
  // (a bool) every time.
  virtual void SetSelected(bool selected);
  bool IsSelected() const { return selected_; }
  CGUIText* GetLabel() { return &label_; }

  bool DoDraw() override;

 private:
  bool selected_;
  StateImages selectedImages_;
  StateImages unselectedImages_;
  CGUIText label_;
};

// A radio button's click does nothing by itself: its group selects.
class CGUIRadioButton : public CGUISelectable {
 public:
  using CGUISelectable::CGUISelectable;
};

// A check box's click toggles it.
class CGUICheckBox : public CGUISelectable {
 public:
  using CGUISelectable::CGUISelectable;
  bool DoClick(eC_Value absX, eC_Value absY) override;
};
