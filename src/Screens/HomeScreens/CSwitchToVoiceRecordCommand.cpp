/*
 * Asks a replaceable query at every execution whether a survey runs, then either shows a message
 * or lets the base class switch.
 */
#include "Screens/HomeScreens/CSwitchToVoiceRecordCommand.h"

#include "Localization/Translate.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Survey/SurveyManager.h"

CSwitchToVoiceRecordCommand::CSwitchToVoiceRecordCommand(std::function<bool()> surveyStarted)
    : SwitchToScreen(kRecordVoiceScreenId, ScreenArgsPtr(), 1), surveyStarted_(std::move(surveyStarted)) {
  // An empty std::function throws when called, so Do needs a callable here even if the caller
  // passed none.
  if (!surveyStarted_) surveyStarted_ = [] { return SURVEY::IsSurveyStarted(); };
}

void CSwitchToVoiceRecordCommand::Do() {
  if (surveyStarted_()) {
    ShowMessageBox(Localization::Translate(eC_String(L"Surveying in progress!!!\nDuring surveying you can't goto Voice Record"),
                                           eC_String(L"Home"))
                       .Text,
                   0, 1);
    return;
  }
  SwitchToScreen::Do();
}
