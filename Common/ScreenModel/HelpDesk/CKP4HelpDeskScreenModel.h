#pragma once
// The help-desk screens' shared state: the conversations, the messages of the open conversation,
// the conversation and message the screens work on, the typed texts, the busy and refusal state
// of the requests and the upload's progress. A mailbox of one: every help-desk event updates the
// lists and flags and replaces lastEventCode; the screen that reacted sets isRead. Events arrive
// on the client's worker under the model's lock; the screens use the members under the same lock.

#include "HelpDesk/help_desk_records/HelpDeskServiceClasses.h"
#include "ScreenModel/Modules/CSynchModuleScreenModel.h"

#include <memory>
#include <string>
#include <vector>

class HelpDeskServiceClient;

class CKP4HelpDeskScreenModel : public SCREEN_MODEL::CSynchModuleScreenModel {
 public:
  static constexpr int kNoEventYet = -1;

  // Listens to the given client (the module manager's in the program); null: no events.
  explicit CKP4HelpDeskScreenModel(HelpDeskServiceClient* client);
  // Over the program's client (the module manager's).
  CKP4HelpDeskScreenModel();
  // Leaves the client's listener set: after it no event reaches the model.
  ~CKP4HelpDeskScreenModel() override;
  CKP4HelpDeskScreenModel(const CKP4HelpDeskScreenModel&) = delete;
  CKP4HelpDeskScreenModel& operator=(const CKP4HelpDeskScreenModel&) = delete;

  HelpDeskServiceClient* GetServiceClient() const { return client_; }
  // Leaves the current client and listens to another (null: none). The model of the program's
  // storage outlives a test's client; tests point it at their own and back to none.
  void ListenTo(HelpDeskServiceClient* client);

  void doOnModuleEvent(const IModuleEvent& event) override;

  NSHelpDeskServiceClasses::CMessage currentMessage;
  NSHelpDeskServiceClasses::CConversation currentConversation;
  std::vector<NSHelpDeskServiceClasses::CConversation> conversations;
  std::vector<NSHelpDeskServiceClasses::CMessage> messages;
  bool isUploading = false;
  bool isRetrieving = false;
  bool isSubmiting = false;
  bool isAuthError = false;
  int lastEventCode = kNoEventYet;
  bool isRead = false;
  int uploadProgress = 0;  // 0 to 99
  std::string uploadFileName;
  std::shared_ptr<std::wstring> newConversationText = std::make_shared<std::wstring>();
  std::shared_ptr<std::wstring> newMessageText = std::make_shared<std::wstring>();

 private:
  // The update of one code; false when the event's class does not match its code.
  bool ApplyCode(int code, const IModuleEvent& event);

  HelpDeskServiceClient* client_;
};
