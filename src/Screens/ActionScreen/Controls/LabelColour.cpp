#include "Screens/ActionScreen/Controls/LabelColour.h"

#include "Controls/Labels/CKP4LabelControl.h"

namespace ActionScreen {

bool SetLabelColour(CKP4LabelControl& label, const StyleColor& colour) {
  TextStyleValues style = label.GetStoredTextStyle();
  style.SetColor(colour);
  if (style == label.GetStoredTextStyle()) return false;
  label.SetTextStyle(style);
  return true;
}

}  // namespace ActionScreen
