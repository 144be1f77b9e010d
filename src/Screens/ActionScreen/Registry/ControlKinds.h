#pragma once
// The action screen's 41 control kinds as data: name, the tile's size, how it is made, when it
// is shown, where it stands and when it is enabled (not greyed). A refresh reads its inputs once
// (LayoutInputs) and walks the table from top to bottom.

#include <map>
#include <string>
#include <vector>

#include "GuiKit/Core/KitTypes.h"

class CGUICompositeObject;
namespace StylesGen {
class IControlTemplates;
}

namespace ActionScreen {

class CKP4BaseActionScreenControl;

// What one refresh decides from: the settings under "Stng/ActionScreen/Test/" by their last path
// component, and the survey, sound and link state.
struct LayoutInputs {
  std::map<std::string, bool> test;  // "timer_visibility", ...
  bool controlsVisible = true;       // the master switch "controls_visibility"
  bool managing = false;             // "Stng/ActionScreen/SurveyManagingControlsVisibility"
  bool mapView = true;               // "Stng/ActionScreen/View/compas"
  bool durationManual = false, durationTimed = false, durationAccuracy = false;
  bool surveying = false;            // SURVEY::IsSurveyActive
  bool started = false;              // SURVEY::IsSurveyStarted
  int surveyType = 0;
  bool recording = false;
  bool receiving = false, transmitting = false;
  bool centerPanel = false;
  bool delayRunning = false;  // armed with a delay other than 0
  bool canStart = false, canStop = false, canEnd = false;
  // The result variants: Coordinate, Parcel Result, NEU, Trajectory, STAKELINE (several may hold
  // for a stake survey).
  bool coordinate = false, parcelResult = false, neu = false, trajectory = false, stakeLine = false;

  bool On(const char* name) const;
};

// The receive / transmit rule: a link format other than "None".
bool AnyFormatSet(const std::vector<std::wstring>& formats);

struct ControlKind {
  using Create = CKP4BaseActionScreenControl* (*)(CGUICompositeObject* parent, const ControlKind& kind,
                                                  const StylesGen::IControlTemplates& templates);
  const wchar_t* name;
  Create create;
  bool (*shown)(const LayoutInputs&);
  eC_Value x, y;
  bool (*enabled)(const LayoutInputs&);
  // The tile's size where a placeholder holds the slot.
  eC_Value width, height;
};

// In the order a refresh evaluates them.
const std::vector<ControlKind>& ControlKinds();
const ControlKind* FindControlKind(const std::wstring& name);

}  // namespace ActionScreen
