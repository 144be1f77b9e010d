#pragma once
// The device's side of the support conversation: requests from the screens are admitted one at
// a time (0 queued, 1 refused) and run on the worker thread "CmdHnd_HelpDesk"; each reports its
// progress as numbered module events of module type 3 whose payloads point into the client's
// members (listeners copy what they keep).

#include "HelpDesk/help_desk_client/HelpDeskWebOperations.h"
#include "Utils/Paths/FileList.h"
#include "SoftwareUpdate/Service/ServiceClient.h"

#include <boost/shared_ptr.hpp>

#include <functional>
#include <string>
#include <vector>

class HelpDeskServiceClient;

template <>
struct ServiceClient_traits<HelpDeskServiceClient> {
  static constexpr int kModuleType = kHelpDeskModuleType;
  enum TE_EventCode {
    kSTART_RETRIEVING_CONVERSATIONS = 0,
    kERROR_RETRIEVING_CONVERSATIONS = 1,
    kAUTH_ERROR_RETRIEVING_CONVERSATIONS = 2,
    kFINISH_RETRIEVING_CONVERSATIONS = 3,
    kSTART_RETRIEVING_CONVERSATION = 4,
    kERROR_RETRIEVING_CONVERSATION = 5,
    kAUTH_ERROR_RETRIEVING_CONVERSATION = 6,
    kFINISH_RETRIEVING_CONVERSATION = 7,
    kSTART_RETRIEVING_MESSAGE = 8,
    kERROR_RETRIEVING_MESSAGE = 9,
    kAUTH_ERROR_RETRIEVING_MESSAGE = 10,
    kFINISH_RETRIEVING_MESSAGE = 11,
    kSTART_CREATE_MESSAGE = 12,
    kERROR_CREATE_MESSAGE = 13,
    kAUTH_ERROR_CREATE_MESSAGE = 14,
    kFINISH_CREATE_MESSAGE = 15,
    kSTART_CREATE_CONVERSATION = 16,
    kERROR_CREATE_CONVERSATION = 17,
    kAUTH_ERROR_CREATE_CONVERSATION = 18,
    kFINISH_CREATE_CONVERSATION = 19,
    kSTART_DELETE_MESSAGE = 20,
    kERROR_DELETE_MESSAGE = 21,
    kAUTH_ERROR_DELETE_MESSAGE = 22,
    kFINISH_DELETE_MESSAGE = 23,
    kSTART_DELETE_CONVERSATION = 24,
    kERROR_DELETE_CONVERSATION = 25,
    kAUTH_ERROR_DELETE_CONVERSATION = 26,
    kFINISH_DELETE_CONVERSATION = 27,
    kFINISH_MESSAGES_LOADING = 28,
    kFINISH_GET_AVAILABLE_ATTACHMENTS = 31,
    kPROGRESS_UPLOAD_ATTACHMENT = 32,
    kFINISH_UPLOAD_ATTACHMENT = 33,
    kSTART_UPLOAD_ATTACHMENT = 34,
  };
};

class HelpDeskServiceClient : public ServiceClient<HelpDeskServiceClient> {
 public:
  typedef ServiceClient_traits<HelpDeskServiceClient> Traits;
  using CConversation = NSHelpDeskServiceClasses::CConversation;
  using CMessage = NSHelpDeskServiceClasses::CMessage;
  using CAttachment = NSHelpDeskServiceClasses::CAttachment;
  using AttachmentType = NSHelpDeskServiceClasses::AttachmentType;

  class EvFinishRetrievingConversations : public Templ_ModuleEvent<Traits::kFINISH_RETRIEVING_CONVERSATIONS> {
   public:
    explicit EvFinishRetrievingConversations(const std::vector<CConversation>* c) : conversations(c) {}
    const std::vector<CConversation>* const conversations;
  };
  class EvFinishRetrievingConversation : public Templ_ModuleEvent<Traits::kFINISH_RETRIEVING_CONVERSATION> {
   public:
    explicit EvFinishRetrievingConversation(const CConversation* c) : conversation(c) {}
    const CConversation* const conversation;
  };
  class EvFinishCreateMessage : public Templ_ModuleEvent<Traits::kFINISH_CREATE_MESSAGE> {
   public:
    EvFinishCreateMessage(const CConversation* c, const CMessage* m) : conversation(c), message(m) {}
    const CConversation* const conversation;
    const CMessage* const message;
  };
  class EvFinishCreateConversation : public Templ_ModuleEvent<Traits::kFINISH_CREATE_CONVERSATION> {
   public:
    explicit EvFinishCreateConversation(const CConversation* c) : conversation(c) {}
    const CConversation* const conversation;
  };
  class EvFinishMessagesLoading : public Templ_ModuleEvent<Traits::kFINISH_MESSAGES_LOADING> {
   public:
    explicit EvFinishMessagesLoading(const std::vector<CMessage>* m) : messages(m) {}
    const std::vector<CMessage>* const messages;
  };
  class EvFinishGetAvailableAttachments : public Templ_ModuleEvent<Traits::kFINISH_GET_AVAILABLE_ATTACHMENTS> {
   public:
    EvFinishGetAvailableAttachments(const std::vector<CAttachment>* a, const AttachmentType* t)
        : attachments(a), attachmentType(t) {}
    // The screen models read the list through this rather than the field.
    const std::vector<CAttachment>* GetAttachments() const { return attachments; }
    const std::vector<CAttachment>* const attachments;
    const AttachmentType* const attachmentType;
  };
  class EvProgressUploadAttachment : public Templ_ModuleEvent<Traits::kPROGRESS_UPLOAD_ATTACHMENT> {
   public:
    explicit EvProgressUploadAttachment(int p) : percent(p) {}
    const int percent;
  };
  class EvProgressStartUploadAttachment : public Templ_ModuleEvent<Traits::kSTART_UPLOAD_ATTACHMENT> {
   public:
    explicit EvProgressStartUploadAttachment(std::string path) : filePath(std::move(path)) {}
    const std::string filePath;
  };

  // The pause between reloading the stored messages and asking the service for the
  // conversation; tests set none.
  typedef std::function<void()> Pause;

  HelpDeskServiceClient(std::string endpoint, std::string machineId, WQDomHelpDesk::HelpDeskDataBaseRegistry& registry,
                        ExtgSOAP::Timeouts timeouts = ExtgSOAP::Timeouts(), Pause pause = Pause());
  ~HelpDeskServiceClient() override;

  int GetConversations();
  int GetConversation(const CConversation& conversation);
  int GetMessage(const CMessage& message);
  int CreateConversation(const CMessage& message);
  int DeleteMessage(const CMessage& message);
  int DeleteConversation(const CConversation& conversation);
  int ReadMessagesFromDB();
  int SetMessageIsRead(const CMessage& message);
  int DeleteMessageFromDB(const CMessage& message);
  // A message into the conversation with the device's state report; the form without a list
  // sends no attachments.
  int CreateMessage(const CConversation& conversation, const CMessage& message);
  int CreateMessage(const CConversation& conversation, const CMessage& message,
                    const std::vector<CAttachment>& attachments);
  // Reads the conversation, then sends the message into it without attachments.
  int CreateAlarmMessage(const CMessage& message);
  // The user's image (1) or audio (2) files as attachment records (event 31, also when empty);
  // the list given replaces the request's attachment list.
  int GetAvailableAttachments(const std::vector<CAttachment>& attachments, AttachmentType type);
  // Refreshes the conversation when the internet was reachable at the last check, then puts the
  // three unread counts into the usage counters.
  int CountNewMessagesDB();
  // Runs the current strategy again under a request code: 1 with nothing changed while the worker
  // is not idle, else 0. The strategy of a finished request is gone, so that run does nothing.
  // It begins no request of its own, so a refusal leaves the busy flag to the request that runs.
  int Run(int code) { return GetCommandHandler().IsIdle() ? Start(code) : 1; }

  // Not owned; outlives the client. None: nothing is counted and the internet counts as reachable.
  void SetCounters(NSHelpDeskServiceClasses::IHelpDeskCounters* counters);
  // Not owned; outlives the client. None: the message goes with an empty report.
  void SetCaBundle(const std::string& bundle) { operations.SetCaBundle(bundle); }
  // The user's media files of a kind as the view-and-listen lists give them: each one's path and
  // creation time, which dates its attachment; none: no files.
  typedef std::function<std::vector<Util::FileEntry>(AttachmentType)> MediaFiles;
  void SetMediaFiles(MediaFiles files) {
    mediaFiles = std::move(files);
    mediaPaths = nullptr;
  }
  // A source of bare paths: each file is dated by its own creation time.
  typedef std::function<std::vector<std::string>(AttachmentType)> MediaPaths;
  void SetMediaFiles(MediaPaths paths) {
    mediaPaths = std::move(paths);
    mediaFiles = nullptr;
  }
  void SetDeviceStateSource(NSHelpDeskServiceClasses::IDeviceStateSource* source) { stateSource = source; }
  NSHelpDeskServiceClasses::IDeviceStateSource* GetDeviceStateSource() const { return stateSource; }
  // Set before the first request; asked on the worker for every request.
  void SetMachineIdSource(NSHelpDeskServiceClasses::HelpDeskWebOperations::MachineIdSource source) {
    operations.SetMachineIdSource(std::move(source));
  }

  // The unread counts of the last SetMessageIsRead.
  NSHelpDeskServiceClasses::HelpDeskWebOperations::UnreadCounts GetUnreadCounts() const { return unreadCounts; }

  // The work the request strategies run on the worker (StrategyImpl).
  void doGetConversations();
  void doGetConversation();
  void doGetMessage();
  void doCreateConversation();
  void doDeleteMessage();
  void doDeleteConversation();
  void doReadMessagesFromDB();
  void doDeleteMessageFromDB();
  void doSetMessageIsRead();
  void doCountNewMessagesDB();
  void doCreateMessage();
  void doCreateAlarmMessage();
  void doGetAvailableAttachments();
  // The last web call's SOAP fault into the default log category; nothing when enabled is false.
  void LogSoapFault(bool enabled);

 protected:
  using ServiceClient<HelpDeskServiceClient>::Run;
  void ExecuteStrategy() override;

 private:
  template <class Strategy>
  int Request(int code);
  void FillUserAttachments(std::vector<CAttachment>& out, AttachmentType type);
  template <int Code>
  void Send() {
    Emit(Templ_ModuleEvent<Code>());
  }
  // Sends the ERROR, AUTH_ERROR or FINISH event of a web request.
  template <int Error, int AuthError>
  bool SendFailure(NSHelpDeskServiceClasses::WebOutcome outcome);

  void PublishCounts();

  NSHelpDeskServiceClasses::IHelpDeskCounters* counters = nullptr;
  NSHelpDeskServiceClasses::IDeviceStateSource* stateSource = nullptr;

  NSHelpDeskServiceClasses::HelpDeskWebOperations operations;
  Pause pause;
  std::vector<CConversation> m_conversations;
  CConversation m_conversation;
  std::vector<CMessage> m_messages;
  CMessage m_message;
  CConversation m_requestConversation;
  CMessage m_requestMessage;
  // Empty and absent are told apart: only a list sets attachments.
  bool m_hasRequestAttachments = false;
  std::vector<CAttachment> m_requestAttachments;
  AttachmentType m_requestAttachmentType = NSHelpDeskServiceClasses::kUserImage;
  std::vector<CAttachment> m_attachments;
  AttachmentType m_attachmentType = NSHelpDeskServiceClasses::kUserImage;
  MediaFiles mediaFiles;
  MediaPaths mediaPaths;
  NSHelpDeskServiceClasses::HelpDeskWebOperations::UnreadCounts unreadCounts;
};
