#pragma once
// The action screen's tiles by name: which exist follows the kind table on every refresh (made
// when their rule starts to hold, deleted at once when it stops; never re-made while shown), a
// focus request of the model goes to its tile once that exists, a tile gets its tap command the
// first time it exists without one, and every tile is updated in name order. GUI thread only.

#include <map>
#include <string>

#include "Screens/ActionScreen/Registry/ControlKinds.h"
#include "StyleAccessors.h"

namespace SCREEN_MODEL {
class CActionScreenModel;
}

namespace ActionScreen {

// The inputs of a refresh, read from the settings, the survey manager and the devices.
LayoutInputs ReadLayoutInputs(const SCREEN_MODEL::CActionScreenModel* model);

class ControlRegistry {
 public:
  explicit ControlRegistry(const StylesGen::IControlTemplates& templates) : templates_(templates) {}

  // The tiles are made under `parent` and drawn with `style`'s templates.
  void Init(CGUICompositeObject* parent, SCREEN_MODEL::CActionScreenModel* model, const StylesGen::IControlTemplates& style);
  // Layout, focus request, tap commands, updates, in this order.
  void Refresh();
  void UpdateControlsLayout(const LayoutInputs& inputs);
  void AddOrRemoveControl(const ControlKind& kind, bool show, bool enabled, bool master);
  void ApplyFocusRequest();
  void AssignControlCommands();
  void UpdateAllControls();
  // Start when it may be pressed, else Stop.
  void FocusSurveyManagingControl();

  CKP4BaseActionScreenControl* FindControl(const std::wstring& name) const;
  const std::map<std::wstring, CKP4BaseActionScreenControl*>& GetControls() const { return controls_; }
  // The screen goes: its kit tree deletes the tiles, the registry only forgets them.
  void Forget() { controls_.clear(); }

 private:
  std::map<std::wstring, CKP4BaseActionScreenControl*> controls_;
  CGUICompositeObject* parent_ = nullptr;
  SCREEN_MODEL::CActionScreenModel* model_ = nullptr;
  StylesGen::IControlTemplates templates_;
};

}  // namespace ActionScreen
