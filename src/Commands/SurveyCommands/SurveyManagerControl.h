/*
 * Declares the adapter between the survey commands and the engine. It adds no fields, so one
 * instance answers like another and none needs a set-up call first.
 */
#pragma once
// The survey commands' survey port over the survey engine's single instance.

#include "Commands/SurveyCommands/SurveyCommandPorts.h"

namespace Commands {
namespace SurveyCommands {

class SurveyManagerControl : public ISurveyControl {
 public:
  bool IsSurveyStarted() override;
  int GetSurveyType() override;
  void ApplyPrefixToPointName() override;
  // True also when there is no reference to send.
  bool SendFixedBaseReference() override;
  void ArmStartDelay(float seconds) override;
  bool StopSurvey() override;
  void ShowAndClearCollectedErrors() override;
  void ClearSurvey() override;
  void EndSurvey() override;
  // 0 when there is no survey action.
  int GetStopAndGoState() override;
  void ChangeStopAndGoMode(int mode) override;
  void ArmAutoStarter() override;
  void DisarmAutoStarter() override;
  bool IsAutoStarterArmed() override;
  bool HasRemeasureTarget() override;
  std::string GetPointNameSetting() override;
};

}  // namespace SurveyCommands
}  // namespace Commands
