#pragma once
// A label whose text mixes words and small pictures: "$n" words stand for the n-th of the icon
// ids. Items are measured and broken into lines once, at construction, by the one row placement
// rule of the user interface.

#include <vector>

#include "GuiKit/Object/CGUIObject.h"
#include "Controls/Basics/WidthMeasuredRow.h"
#include "StyleAccessors.h"

class CKP4LabelWithIconsControl : public CGUIObject {
 public:
  CKP4LabelWithIconsControl(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width, eC_Value height,
                            const eC_String& text, std::vector<int> iconIds, const StylesGen::ILabelWithIcons& style,
                            int alignment, ObjectHandle_t id = NO_HANDLE);

  const WidthMeasuredRow& GetItems() const { return items_; }
  const WidthMeasuredRow::Lines& GetLines() const { return lines_; }

  bool DoDraw() override;

 private:
  void ParseText();
  void MeasureItems();
  void Layout();

  std::vector<int> iconIds_;
  eC_String text_;
  WidthMeasuredRow items_;
  WidthMeasuredRow::Lines lines_;
  StylesGen::ILabelWithIcons style_;
  int alignment_;
  int font_;
  float gap_;
  float rowHeight_;
};
