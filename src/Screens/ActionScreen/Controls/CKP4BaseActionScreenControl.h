#pragma once
// The base of every tile of the action screen: a tappable button placed at an absolute position
// under the name the control registry keeps it by (also its automation id), with its input
// logged. Each tile re-reads what it shows in Update, which the registry calls on every refresh.

#include <string>

#include "Controls/Buttons/CKP4ButtonControl.h"

class CKP4LabelControl;

namespace ActionScreen {

// The two bottom tiles ("Inclinometer Values", "Azimuth Compass") stop above the position line
// (96, 459) so that nothing covers it.
constexpr eC_Value kBottomTileHeight = 18;

class CKP4BaseActionScreenControl : public CKP4ButtonControl {
 public:
  // Without a template the templates' "Button" group draws the tile.
  CKP4BaseActionScreenControl(CGUICompositeObject* parent, eC_Value x, eC_Value y, eC_Value width, eC_Value height,
                              const StylesGen::IControlTemplates& templates,
                              const StylesGen::StyleGroup* controlTemplate = nullptr);

  virtual void Update() = 0;

  const std::wstring& GetName() const { return name_; }

  // Redraws the tile when `changed` and "Stng/ActionScreen/Test/controls_invalidation" is on.
  void InvalidateIfChanged(bool changed);
  // How many redraws the tiles asked for since the start (the refresh benchmark counts them).
  static long GetInvalidationCount();

  const StylesGen::IControlTemplates& Templates() const { return templates_; }

 protected:
  // The registered name, also the automation id.
  void SetName(const std::wstring& name);

 private:
  std::wstring name_;
  const StylesGen::IControlTemplates templates_;
};

// A label child of a tile that lets the tap through to the tile.
CKP4LabelControl* AddTileLabel(CKP4BaseActionScreenControl& tile, eC_Value x, eC_Value y, eC_Value width,
                               eC_Value height, const StylesGen::StyleGroup& labelTemplate);
// Sets the text when it differs; true when it changed.
bool SetLabelText(CKP4LabelControl& label, const std::wstring& text);
std::wstring LabelText(const CKP4LabelControl& label);

}  // namespace ActionScreen
