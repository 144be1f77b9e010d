#pragma once
// The "Voice Rec" tile's switch to "Record Voice" (233): refused with a message while a survey
// runs, because the survey owns the microphone for its own voice notes then.

#include <functional>

#include "Commands/SwitchToScreen.h"

class CSwitchToVoiceRecordCommand : public Commands::SwitchToScreen {
 public:
  static constexpr int kRecordVoiceScreenId = 233;

  // Without a query the survey engine is asked.
  explicit CSwitchToVoiceRecordCommand(std::function<bool()> surveyStarted = {});
  void Do() override;
  // Who answers whether a survey runs.
  void SetSurveyQuery(std::function<bool()> surveyStarted) { surveyStarted_ = std::move(surveyStarted); }

 private:
  std::function<bool()> surveyStarted_;
};
