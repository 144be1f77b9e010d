#pragma once
// What the map controller's states use of the program around them. Each member has its program
// default (DefaultMapControllerServices); tests replace single members.

#include <functional>
#include <memory>
#include <string>

#include "Settings/Objects/TModelProperty.h"
#include "Survey/ISurveyAction.h"
#include "Utils/Text/Guid.h"

namespace MapControl {

struct MapControllerServices {
  using ActionMaker =
      std::function<std::shared_ptr<SURVEY::ISurveyAction>(int type, std::shared_ptr<SURVEY::ISurveySetting> setting)>;

  // A new survey action of the type with its setting (not the survey manager's current one).
  ActionMaker createSurveyAction;
  // The setting a single point added in the view state is stored with (the add-point screen's
  // values).
  std::function<std::shared_ptr<SURVEY::ISurveySetting>()> makeAddPointSetting;
  // True with the name when the current map is connected and could be read.
  std::function<bool(std::wstring& name)> readCurrentMapName;
  // Where the map name last read is kept: the memory storage's current-map name, which the
  // screens that open or create a map write too. Null (or no function): the view state keeps its
  // own.
  std::function<std::wstring*()> keptMapName;
  std::function<GUID()> newObjectId;
  // A one-button message box.
  std::function<void(const std::wstring& text)> showMessage;
  // The next free point name of the current map from a base name.
  std::function<std::wstring(const std::wstring& base, const SURVEY::ISurveyAction* action)> proposePointName;
  // The name field of the polygon/polyline screen's model; null when there is none. Not owned;
  // it must outlive the controller.
  Settings::TModelProperty<std::wstring>* polyName = nullptr;
};

// The survey engine's factory, the add-point model and the polygon model of the program's model
// storage (when there is one), the map data access, the screen services' message box.
MapControllerServices DefaultMapControllerServices();

}  // namespace MapControl
