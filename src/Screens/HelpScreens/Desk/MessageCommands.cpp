#include "Screens/HelpScreens/Desk/MessageCommands.h"

#include <memory>
#include <mutex>

#include "Core/Settings/SettingAccessors.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "HelpDesk/help_desk_client/HelpDeskServiceClient.h"
#include "Localization/Translate.h"
#include "ScreenFramework/Manager/ScreenFrameworkAccess.h"
#include "Utils/Logging/Log.h"
#include "Utils/Text/TextConversion.h"

namespace HelpScreens {

void ShowHelpDeskBusy(const wchar_t* context) {
  ShowMessageBox(Localization::Translate(eC_String(L"The help desk is busy, please try again."), eC_String(context)).Text,
                 0, 1);
}

}  // namespace HelpScreens

namespace {

void Post(CGUICommand* command) { CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(command)); }

void SwitchTo(int screen) { Post(new Commands::SwitchToScreen(screen, ScreenArgsPtr(), 1)); }

// Sends the typed text as a message of the type given; true when the client took the request.
// Refused, the text stays and the user is told; the submitting flag is set before the request
// (so that its own end event clears it) and given back when the request was refused. Only a
// message with a header goes to the trace (the header, the typed text, the busy line).
bool SendTypedMessage(CKP4HelpDeskScreenModel& model, const std::string& type,
                      const std::vector<NSHelpDeskServiceClasses::CAttachment>* attachments,
                      const char* header = nullptr) {
  HelpDeskServiceClient* client = model.GetServiceClient();
  NSHelpDeskServiceClasses::CConversation conversation;
  NSHelpDeskServiceClasses::CMessage message;
  bool wasSubmitting = false;
  {
    std::lock_guard<CKP4HelpDeskScreenModel> lock(model);
    message = model.currentMessage;
    message.text = Util::WideToUtf8(*model.newMessageText);
    message.type = type;
    model.currentMessage = message;
    conversation = model.currentConversation;
    wasSubmitting = model.isSubmiting;
    model.isSubmiting = true;
  }
  if (header) {
    Util::Log(header, true, 0);
    Util::Log(message.text, true, 0);
    Util::Log("------------------------------------", true, 0);
  }
  int result = 1;
  if (client)
    result = attachments ? client->CreateMessage(conversation, message, *attachments)
                         : client->CreateMessage(conversation, message);
  std::lock_guard<CKP4HelpDeskScreenModel> lock(model);
  if (result != 0) {
    if (header) Util::Log("---- MODEL IS BUSY FOR CREATION -----", true, 0);
    model.isSubmiting = wasSubmitting;
    return false;
  }
  model.newMessageText = std::make_shared<std::wstring>();
  return true;
}

}  // namespace

void CCreateMessageCommand::Execute() {
  std::vector<NSHelpDeskServiceClasses::CAttachment> attached;
  {
    std::lock_guard<SCREEN_MODEL::CKP4HelpDeskAttachmentModel> lock(attachments_);
    attached = attachments_.attachedAttachments;
  }
  const std::string type = Settings::GetValueBoolById("Stng/Support/Community/Send") ? "CommunitySend" : "Customer";
  if (!SendTypedMessage(model_, type, &attached,
                        "-------- M E S S A G E CCreateMessageCommand -Do()------------")) {
    HelpScreens::ShowHelpDeskBusy(L"Conversation");
    return;
  }
  Util::Log("---- ResetNewMessage() ------------", true, 0);
  attachments_.ClearAttached();
  Util::Log("---- SwitchToScreen(sid_Support_QAConversation) ---Begin------------", true, 0);
  // The keyboard posts its OK, so the switch may run here, between its two trace lines.
  CGUICommandPtr(new Commands::SwitchToScreen(HelpScreens::kConversationScreen, ScreenArgsPtr(), 1))->Do();
  Util::Log("---- SwitchToScreen(sid_Support_QAConversation) ---End--------------", true, 0);
}

void CCreateMessageKelvoCommand::Execute() {
  // The maker's channel says nothing of a send the busy client refused.
  if (!SendTypedMessage(model_, "ToKelvo", nullptr)) return;
  SwitchTo(HelpScreens::kMakerConversationScreen);
}

CCreateMessageWithAttachmentCommand::CCreateMessageWithAttachmentCommand(
    CKP4HelpDeskScreenModel& model, SCREEN_MODEL::CKP4HelpDeskAttachmentModel& attachments)
    : attachments_(attachments),
      switchToAttachFiles_(new CSwitchToAttachFilesCommand()),
      createMessage_(new CCreateMessageCommand(model, attachments)) {}

void CCreateMessageWithAttachmentCommand::Execute() {
  bool chosen = false;
  {
    std::lock_guard<SCREEN_MODEL::CKP4HelpDeskAttachmentModel> lock(attachments_);
    chosen = !attachments_.attachedAttachments.empty();
  }
  if (chosen) {
    SwitchTo(HelpScreens::kAttachmentTypeScreen);
    return;
  }
  ShowMessageBoxWithCommands(
      Localization::Translate(eC_String(L"Attach files to this message?"), eC_String(L"Conversation")).Text,
      createMessage_, switchToAttachFiles_);
}

void CCreateMessageKeyboardBackScreenCommand::Do() {
  {
    std::lock_guard<CKP4HelpDeskScreenModel> lock(model_);
    model_.newMessageText = std::make_shared<std::wstring>();
  }
  attachments_.ClearSelected();
  Commands::BackScreenCommand::Do();
}

void CCreateConversationCommand::Execute() {
  NSHelpDeskServiceClasses::CMessage message;
  {
    std::lock_guard<CKP4HelpDeskScreenModel> lock(model_);
    message = model_.currentMessage;
    message.text = Util::WideToUtf8(*model_.newConversationText);
    // The submitting state is the client's to set: its start event marks it, its end clears it.
    message.type = "Customer";
    model_.currentMessage = message;
  }
  Util::Log("-------- M E S S A G E CCreateConversationCommand -------------", true, 0);
  Util::Log(message.text, true, 0);
  Util::Log("------------------------------------", true, 0);
  HelpDeskServiceClient* client = model_.GetServiceClient();
  const int result = client ? client->CreateConversation(message) : 1;
  std::lock_guard<CKP4HelpDeskScreenModel> lock(model_);
  if (result != 0) {
    HelpScreens::ShowHelpDeskBusy(L"Subjects");
    return;
  }
  model_.newConversationText = std::make_shared<std::wstring>();
  SwitchTo(HelpScreens::kConversationScreen);
}
