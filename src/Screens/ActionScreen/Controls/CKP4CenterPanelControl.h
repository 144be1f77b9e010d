#pragma once
// The nine shortcut tiles of the centre panel (cameras, RTK settings, mounting method, spectrum,
// accuracy, elevation mask, warnings, clear screen, back): an icon over a one- or two-line
// caption, translated once; what a tap does is the registry's command. The nine classes differ
// only in their row of the table (the automation reads each tile's class). 124 x 119 each.

#include <string>
#include <vector>

#include "Screens/ActionScreen/Controls/CKP4BaseActionScreenControl.h"

namespace ActionScreen {

struct CenterTile {
  const wchar_t* name;
  int icon;
  eC_Value iconX, iconY;
  const wchar_t* line1;
  const wchar_t* line2;  // null for a one-line caption
};

const std::vector<CenterTile>& CenterTiles();
const CenterTile* FindCenterTile(const std::wstring& name);

class CKP4CenterPanelControl : public CKP4BaseActionScreenControl {
 public:
  CKP4CenterPanelControl(CGUICompositeObject* parent, eC_Value x, eC_Value y,
                         const StylesGen::IControlTemplates& templates, const CenterTile& tile);
  // The tile shows fixed texts; each refresh tick redraws it under the invalidation switch.
  void Update() override { InvalidateIfChanged(true); }
  // The caption lines as shown, joined by "\n".
  std::wstring GetCaption() const;

 private:
  std::vector<CKP4LabelControl*> captions_;
};

class CKP4CamerasControl final : public CKP4CenterPanelControl {
 public:
  CKP4CamerasControl(CGUICompositeObject* parent, eC_Value x, eC_Value y, const StylesGen::IControlTemplates& templates);
};
class CKP4RTKSettingsControl final : public CKP4CenterPanelControl {
 public:
  CKP4RTKSettingsControl(CGUICompositeObject* parent, eC_Value x, eC_Value y, const StylesGen::IControlTemplates& templates);
};
class CKP4MountingMethodControl final : public CKP4CenterPanelControl {
 public:
  CKP4MountingMethodControl(CGUICompositeObject* parent, eC_Value x, eC_Value y, const StylesGen::IControlTemplates& templates);
};
class CKP4SpectrumControl final : public CKP4CenterPanelControl {
 public:
  CKP4SpectrumControl(CGUICompositeObject* parent, eC_Value x, eC_Value y, const StylesGen::IControlTemplates& templates);
};
class CKP4AccuracyControl final : public CKP4CenterPanelControl {
 public:
  CKP4AccuracyControl(CGUICompositeObject* parent, eC_Value x, eC_Value y, const StylesGen::IControlTemplates& templates);
};
class CKP4ElevationMaskControl final : public CKP4CenterPanelControl {
 public:
  CKP4ElevationMaskControl(CGUICompositeObject* parent, eC_Value x, eC_Value y, const StylesGen::IControlTemplates& templates);
};
class CKP4WarningsControl final : public CKP4CenterPanelControl {
 public:
  CKP4WarningsControl(CGUICompositeObject* parent, eC_Value x, eC_Value y, const StylesGen::IControlTemplates& templates);
};
class CKP4CLRScreenControl final : public CKP4CenterPanelControl {
 public:
  CKP4CLRScreenControl(CGUICompositeObject* parent, eC_Value x, eC_Value y, const StylesGen::IControlTemplates& templates);
};
class CKP4BackControl final : public CKP4CenterPanelControl {
 public:
  CKP4BackControl(CGUICompositeObject* parent, eC_Value x, eC_Value y, const StylesGen::IControlTemplates& templates);
};

// The tile of the family registered under `name`, or null for a name outside it.
CKP4CenterPanelControl* MakeCenterPanelControl(CGUICompositeObject* parent, eC_Value x, eC_Value y,
                                               const StylesGen::IControlTemplates& templates, const std::wstring& name);

}  // namespace ActionScreen
