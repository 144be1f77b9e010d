#pragma once
// The "Stake Line Survey" screen's model: the chosen start and end point of the line, a handler
// that receives them on "Next", and the apply step that hands the line to the running
// stake-line survey.

#include <functional>

#include <boost/function.hpp>

#include "ScreenModel/Core/BaseScreenModel.h"
#include "Utils/Text/Guid.h"

namespace SCREEN_MODEL {

class KP4StakeLineSurveyScreenModel : public BaseScreenModel {
 public:
  using LineHandler = boost::function<void(const GUID& start, const GUID& end)>;
  // The survey commands' two stake-out-line steps, each given one object id of the action
  // screen model; false when the object cannot be read or handed to the survey action (the end
  // then stays pending in the action screen's model). Installed by the survey side.
  using StakeStep = std::function<bool(const GUID& objectId)>;
  static void SetStakeSteps(StakeStep first, StakeStep second);

  ~KP4StakeLineSurveyScreenModel() override { lineHandler.clear(); }

  const GUID& GetStartPointId() const { return startPointId; }
  const GUID& GetEndPointId() const { return endPointId; }
  void SetStartPointId(const GUID& id) { startPointId = id; }
  void SetEndPointId(const GUID& id) { endPointId = id; }
  void ClearPoints() {
    startPointId = GUID{};
    endPointId = GUID{};
  }
  // The points list's choice handlers.
  void SetStartPoint(const GUID& id) { startPointId = id; }
  void SetEndPoint(const GUID& id) { endPointId = id; }
  void SetLineChosenHandler(LineHandler handler) { lineHandler = std::move(handler); }
  void NotifyLineChosen() {
    if (lineHandler) lineHandler(startPointId, endPointId);
  }
  // The survey's stake-line set-up: both steps with the action screen model's stake object ids.
  // The set-up has no result of its own, so "Next" goes on to the action screen whatever the
  // steps made of the line.
  bool Apply() override;

  GUID startPointId{};
  GUID endPointId{};
  LineHandler lineHandler;
};

}  // namespace SCREEN_MODEL
