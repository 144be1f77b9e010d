#pragma once
// The "Polygon/Polyline" screen's model: the name of the shape being drawn (written by the
// add-polygon command, edited on the screen, observed by the drawing mode) and a weak link to
// the survey action that collects the vertices, so that apply makes it take over the settings.

#include <memory>
#include <string>

#include "ScreenModel/Core/BaseScreenModel.h"
#include "Settings/Objects/TModelProperty.h"

namespace SURVEY {
class ISurveyAction;
}

namespace SCREEN_MODEL {

class MapAddPolyModel : public BaseScreenModel {
 public:
  void SetSurveyAction(std::weak_ptr<SURVEY::ISurveyAction> action) { surveyAction_ = std::move(action); }
  // The live survey action takes over the edited settings (the polyline and parcel actions write
  // them into their shape record). Throws std::runtime_error("SurveyAction is null") when the
  // action has ended: the command that applies reports it and the screen stays.
  bool Apply() override;

  Settings::TModelProperty<std::wstring> shapeName;

 private:
  std::weak_ptr<SURVEY::ISurveyAction> surveyAction_;
};

}  // namespace SCREEN_MODEL
