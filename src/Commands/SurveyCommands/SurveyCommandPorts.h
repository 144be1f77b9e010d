#pragma once
// What the survey commands need of the survey engine and of the screens around it. The real
// survey side is SurveyManagerControl; the screen side (spectrum model, point-list model, input
// window) is installed by the application when those land. A part left null makes the commands
// that need it do nothing.

#include <string>

namespace Commands {
namespace SurveyCommands {

class ISurveyControl {
 public:
  virtual ~ISurveyControl() = default;
  virtual bool IsSurveyStarted() = 0;
  // 0 without a current action.
  virtual int GetSurveyType() = 0;
  virtual void ApplyPrefixToPointName() = 0;
  // The fixed base's reference position to the receiver; false only when the action holds a
  // valid position and the receiver did not take it.
  virtual bool SendFixedBaseReference() = 0;
  virtual void ArmStartDelay(float seconds) = 0;
  // True when a survey was stopped.
  virtual bool StopSurvey() = 0;
  virtual void ShowAndClearCollectedErrors() = 0;
  virtual void ClearSurvey() = 0;
  virtual void EndSurvey() = 0;
  // 1 stationary, 2 moving.
  virtual int GetStopAndGoState() = 0;
  virtual void ChangeStopAndGoMode(int mode) = 0;
  virtual void ArmAutoStarter() = 0;
  virtual void DisarmAutoStarter() = 0;
  virtual bool IsAutoStarterArmed() = 0;
  virtual bool HasRemeasureTarget() = 0;
  // The id of the current survey's point-name setting.
  virtual std::string GetPointNameSetting() = 0;
};

// Who receives the point chosen from the point list.
enum class PointChoice { kStakePointTarget, kMapObjectToShow };

class ISurveyScreens {
 public:
  virtual ~ISurveyScreens() = default;
  // The environment analyser model's request flag set to 1.
  virtual void RequestSpectrumAnalysis() = 0;
  virtual void DiscardPendingInput() = 0;
  // The point list's request: title, target screen, button text, both filter flags clear, and
  // the handler that receives the chosen point.
  virtual void PreparePointList(const std::wstring& title, int targetScreen, const std::wstring& buttonText,
                                PointChoice choice) = 0;
  // The stake-line screen model's handler of the two chosen points.
  virtual void PrepareStakeLineChoice() = 0;
};

struct SurveyCommandEnvironment {
  ISurveyControl* survey = nullptr;
  ISurveyScreens* screens = nullptr;
};
void SetSurveyCommandEnvironment(const SurveyCommandEnvironment& environment);
const SurveyCommandEnvironment& GetSurveyCommandEnvironment();

}  // namespace SurveyCommands
}  // namespace Commands
