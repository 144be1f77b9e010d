#include "Screens/ActionScreen/Controls/CKP4NamedControl.h"

#include "Controls/Labels/CKP4LabelControl.h"
#include "Screens/ActionScreen/Controls/ActionTexts.h"

namespace ActionScreen {

CKP4NamedControl::CKP4NamedControl(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width,
                                   eC_Value height, const StylesGen::IControlTemplates& templates,
                                   const std::wstring& name)
    : CKP4BaseActionScreenControl(parent, x, y, width, height, templates) {
  SetName(name);
  CKP4LabelControl* label = AddTileLabel(*this, 0, 0, width, height, templates.GetBaseActionScreenLabel().Storage());
  label->GetLabel()->SetMultiLine(true);
  SetLabelText(*label, Tr(name.c_str()));
}

}  // namespace ActionScreen
