#include "Controls/Choices/ChoiceLayout.h"

#include "GUILIANI_Ex/Resources/ResourceRefs.h"
#include "GuiKit/Object/CGUIBehaviour.h"
#include "GuiKit/Object/CGUIObject.h"
#include "StyleAccessors.h"

std::pair<eC_Value, eC_Value> CheckMarkSize() {
  const auto size = GetImageSize(IMG_CONTROLS_CHECKBOXSELECTED);
  return {static_cast<eC_Value>(size.first), static_cast<eC_Value>(size.second)};
}

bool RefusedByBehaviour(CGUIObject& row, eC_Value absX, eC_Value absY) {
  CGUIBehaviour* behaviour = row.GetBehaviour();
  return behaviour != nullptr && behaviour->DoClick(absX, absY);
}
