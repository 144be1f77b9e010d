#pragma once
// The items that screens put into kit table models: each knows the cell control that shows it,
// how to show its content on an existing cell and how to blank a cell (rows below the end of the
// model). An item may carry a data value for its screen.

#include <string>
#include <utility>
#include <vector>

#include "Controls/Wrappers/KitControls.h"
#include "GuiKit/Core/SmartPtr.h"
#include "GuiKit/Values/CGUIModelItem.h"

// A payload for the owning screen; the widget set never reads it.
class CKP4ModelItemData : public SmartPtr::RefCounted {};

template <class T>
class CKP4ModelItemDataValue : public CKP4ModelItemData {
 public:
  explicit CKP4ModelItemDataValue(T value) : value_(std::move(value)) {}
  const T& GetValue() const { return value_; }

 private:
  T value_;
};

class CKP4ModelItem : public CGUIModelItem {
 public:
  enum Kind : int { kText = 0, kImage = 1 };

  explicit CKP4ModelItem(int kind) : kind_(kind) {}
  int GetKind() const { return kind_; }
  void SetData(const SmartPtr::SharedPtr<CKP4ModelItemData>& data) { data_ = data; }
  const SmartPtr::SharedPtr<CKP4ModelItemData>& GetData() const { return data_; }

  // The caller's parent owns the control made.
  virtual CGUIObject* CreateControl(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width,
                                    eC_Value height) = 0;
  virtual void UpdateControl(CGUIObject* control) = 0;
  virtual void ClearControl(CGUIObject* control) = 0;

 private:
  SmartPtr::SharedPtr<CKP4ModelItemData> data_;
  int kind_;
};

class CKP4ModelItemText : public CKP4ModelItem {
 public:
  explicit CKP4ModelItemText(const eC_String& text) : CKP4ModelItem(kText), text_(text) {}
  // A colour of all zeros leaves the text style's colour.
  CKP4ModelItemText(const eC_String& text, const StyleColor& colour)
      : CKP4ModelItem(kText), text_(text), colour_(colour) {}

  const eC_String& GetText() const { return text_; }
  const StyleColor& GetColor() const { return colour_; }

  // A multi-line label showing the text.
  CGUIObject* CreateControl(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width,
                            eC_Value height) override;
  // The text on a kit button or label (and the colour on a label); other controls keep theirs.
  void UpdateControl(CGUIObject* control) override;
  void ClearControl(CGUIObject* control) override;

 private:
  eC_String text_;
  StyleColor colour_;
};

class CKP4ModelItemImage : public CKP4ModelItem {
 public:
  CKP4ModelItemImage(ImageResource_t normal, ImageResource_t pressed, ImageResource_t focused)
      : CKP4ModelItem(kImage), normal_(normal), pressed_(pressed), focused_(focused) {}

  // An icon button with the images, centred vertically in the cell and never above its top.
  CGUIObject* CreateControl(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width,
                            eC_Value height) override;
  void UpdateControl(CGUIObject* control) override;
  void ClearControl(CGUIObject* control) override;

 private:
  ImageResource_t normal_, pressed_, focused_;
};

class CGUITableModel;

// Writes each (label, value) pair as two text items into its row, the label in column 0: the model
// grows to two columns and to at least `rowCount` rows and never shrinks, so a screen's layout of
// a fixed row count holds whatever the source answers.
void FillTextRows(CGUITableModel& model, int rowCount, const std::vector<std::pair<std::wstring, std::wstring>>& rows);
