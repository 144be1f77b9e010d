#pragma once
// The keyboard's OK and Cancel of a new help-desk message or subject. A request the client
// refuses (another one still running) sends nothing: the typed text and the chosen attachments
// stay, the keyboard stays, the user is told to try again and the submitting flag the command set
// is given back (the running request may be a read, whose end never clears it); only an admitted
// request empties the text.

#include "Commands/BasicCommand.h"
#include "Commands/SwitchToScreen.h"
#include "ScreenModel/HelpDesk/CKP4HelpDeskAttachmentModel.h"
#include "ScreenModel/HelpDesk/CKP4HelpDeskScreenModel.h"

namespace HelpScreens {

constexpr int kConversationScreen = 384;
constexpr int kMakerConversationScreen = 385;
constexpr int kSubjectsScreen = 386;
constexpr int kAttachmentTypeScreen = 383;
constexpr int kKeyboardScreen = 174;

// Shows the busy text in the context given; the commands' refusal.
void ShowHelpDeskBusy(const wchar_t* context);

}  // namespace HelpScreens

// Sends the typed text with the chosen attachments into the current conversation, as
// "CommunitySend" while "Stng/Support/Community/Send" is on, else "Customer"; then 384.
class CCreateMessageCommand : public Commands::BasicCommand {
 public:
  CCreateMessageCommand(CKP4HelpDeskScreenModel& model, SCREEN_MODEL::CKP4HelpDeskAttachmentModel& attachments)
      : model_(model), attachments_(attachments) {}
  void Execute() override;

 private:
  CKP4HelpDeskScreenModel& model_;
  SCREEN_MODEL::CKP4HelpDeskAttachmentModel& attachments_;
};

// Sends the typed text to the maker ("ToKelvo") without attachments; then 385.
class CCreateMessageKelvoCommand : public Commands::BasicCommand {
 public:
  explicit CCreateMessageKelvoCommand(CKP4HelpDeskScreenModel& model) : model_(model) {}
  void Execute() override;

 private:
  CKP4HelpDeskScreenModel& model_;
};

// "Yes" to attaching files: the attachment type (383).
class CSwitchToAttachFilesCommand : public Commands::SwitchToScreen {
 public:
  CSwitchToAttachFilesCommand() : Commands::SwitchToScreen(HelpScreens::kAttachmentTypeScreen, ScreenArgsPtr(), 1) {}
};

// With files chosen already, straight to the attachment type (383); else asks whether to attach:
// "Yes" runs its CSwitchToAttachFilesCommand, "No" its CCreateMessageCommand.
class CCreateMessageWithAttachmentCommand : public Commands::BasicCommand {
 public:
  CCreateMessageWithAttachmentCommand(CKP4HelpDeskScreenModel& model,
                                      SCREEN_MODEL::CKP4HelpDeskAttachmentModel& attachments);
  void Execute() override;

 private:
  SCREEN_MODEL::CKP4HelpDeskAttachmentModel& attachments_;
  CGUICommandPtr switchToAttachFiles_;
  CGUICommandPtr createMessage_;
};

// Cancel on 384's keyboard: the typed text and the chosen files are dropped, then back.
class CCreateMessageKeyboardBackScreenCommand : public Commands::BackScreenCommand {
 public:
  CCreateMessageKeyboardBackScreenCommand(CKP4HelpDeskScreenModel& model,
                                          SCREEN_MODEL::CKP4HelpDeskAttachmentModel& attachments)
      : model_(model), attachments_(attachments) {}
  void Do() override;

 private:
  CKP4HelpDeskScreenModel& model_;
  SCREEN_MODEL::CKP4HelpDeskAttachmentModel& attachments_;
};

// OK on 386's keyboard: the typed subject opens a new conversation ("Customer"; the community
// setting plays no part), then 384, which shows the conversation once the service has made it.
class CCreateConversationCommand : public Commands::BasicCommand {
 public:
  explicit CCreateConversationCommand(CKP4HelpDeskScreenModel& model) : model_(model) {}
  void Execute() override;

 private:
  CKP4HelpDeskScreenModel& model_;
};
