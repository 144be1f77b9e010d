#include "Screens/HelpScreens/Desk/MessageCommands.h"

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

}  // namespace

void CCreateMessageCommand::Execute() {
  HelpDeskServiceClient* client = model_.GetServiceClient();
  NSHelpDeskServiceClasses::CConversation conversation;
  NSHelpDeskServiceClasses::CMessage message;
  bool wasSubmitting = false;
  {
    std::lock_guard<CKP4HelpDeskScreenModel> lock(model_);
    message = model_.currentMessage;
    message.text = Util::WideToUtf8(*model_.newMessageText);
    message.type = Settings::GetValueBoolById("Stng/Support/Community/Send") ? "CommunitySend" : "Customer";
    conversation = model_.currentConversation;
    // Set before the request so that its own end event clears it.
    wasSubmitting = model_.isSubmiting;
    model_.isSubmiting = true;
  }
  std::vector<NSHelpDeskServiceClasses::CAttachment> attached;
  {
    std::lock_guard<SCREEN_MODEL::CKP4HelpDeskAttachmentModel> lock(attachments_);
    attached = attachments_.attachedAttachments;
  }
  // The text is the user's: only its size goes to the trace.
  Util::Log("CCreateMessageCommand: conversation " + conversation.id + ", " + std::to_string(message.text.size()) +
                " bytes, " + std::to_string(attached.size()) + " attachment(s)",
            true, 0);
  const int result = client ? client->CreateMessage(conversation, message, attached) : 1;
  if (result != 0) {
    Util::Log("---- MODEL IS BUSY FOR CREATION -----", true, 0);
    {
      std::lock_guard<CKP4HelpDeskScreenModel> lock(model_);
      model_.isSubmiting = wasSubmitting;
    }
    HelpScreens::ShowHelpDeskBusy(L"Conversation");
    return;
  }
  {
    std::lock_guard<CKP4HelpDeskScreenModel> lock(model_);
    model_.currentMessage = message;
    model_.newMessageText->clear();
  }
  attachments_.ClearAttached();
  SwitchTo(HelpScreens::kConversationScreen);
}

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
      CGUICommandPtr(new CCreateMessageCommand(model_, attachments_)),
      CGUICommandPtr(new Commands::SwitchToScreen(HelpScreens::kAttachmentTypeScreen, ScreenArgsPtr(), 1)));
}

void CCreateMessageKeyboardBackScreenCommand::Do() {
  {
    std::lock_guard<CKP4HelpDeskScreenModel> lock(model_);
    model_.newMessageText->clear();
  }
  attachments_.ClearAttached();
  Commands::BackScreenCommand::Do();
}
