#pragma once
// Recolours a tile label's text, keeping the rest of its style; true when the colour changed.

#include "Controls/Base/StyleValues.h"

class CKP4LabelControl;

namespace ActionScreen {

bool SetLabelColour(CKP4LabelControl& label, const StyleColor& colour);

}  // namespace ActionScreen
