#pragma once
// A tile that holds a slot of the action screen under its registered name and size, showing the
// name: the kinds whose own tile is not built here (the map panel's, and the tiles still to come)
// take their place, command and greyed state through it, so the screen's layout, focus and
// commands are complete.

#include "Screens/ActionScreen/Controls/CKP4BaseActionScreenControl.h"

namespace ActionScreen {

class CKP4NamedControl : public CKP4BaseActionScreenControl {
 public:
  CKP4NamedControl(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width, eC_Value height,
                   const StylesGen::IControlTemplates& templates, const std::wstring& name);
  void Update() override {}
};

}  // namespace ActionScreen
