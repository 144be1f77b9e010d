#include "HelpDesk/help_desk_client/HelpDeskWebOperations.h"

#include "HelpDesk/help_desk_client/NumberFormatTranslation.h"
#include "HelpDesk/help_desk_db/HelpDeskMessage.h"
#include "HelpDesk/help_desk_service/HelpDeskProxy.h"
#include "Soap/SoapCleanup.h"
#include "Utils/Logging/Log.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/Threads/GuidString.h"

#include <climits>
#include <memory>
#include <system_error>
#include <filesystem>

namespace NSHelpDeskServiceClasses {

using namespace cppHelpDeskServiceNS;

namespace {

xHelpDeskServiceNS2__HelpDeskService* Identity(soap* context, const std::string& machineId) {
  auto* identity = soap_new_xHelpDeskServiceNS2__HelpDeskService(context);
  identity->machineid = machineId;
  return identity;
}

// Stands in for an endpoint that cannot be used; the connection is refused before any lookup.
const char* const kUnusableEndpoint = "http://invalid.invalid/cgi-bin/wqgnss/cgi";

SOAP_SOCKET RefuseConnection(soap* context, const char*, const char*, int) {
  soap_set_sender_error(context, "invalid endpoint", nullptr, SOAP_TCP_ERROR);
  return SOAP_INVALID_SOCKET;
}

// Every answered call but the delete says so in the same words; the delete names itself.
void LogAnswered() { Util::Log("SOAP_OK", true, Util::LogSurveyManager); }

// The outcome of an answered call: no body, a refusal, or success (then take() reads the body).
template <class Body, class Take>
WebOutcome Answered(Body* body, Take take, const char* noBodyText = "Error: there is not any valid response") {
  if (body == nullptr) {
    Util::Log(noBodyText, true, Util::LogSurveyManager);
    return WebOutcome::Error;
  }
  if (body->AuthStatus != xHelpDeskServiceNS2__AuthStatus__successful) return WebOutcome::AuthError;
  take(*body);
  return WebOutcome::Finished;
}

// One record bound to the calling thread's database for one unit of work.
class BoundMessage {
 public:
  explicit BoundMessage(WQDomHelpDesk::HelpDeskDataBaseRegistry& registry_) : registry(registry_) {
    record.SetDatabase(registry.Acquire()->GetDatabase());
  }
  ~BoundMessage() {
    record.SetDatabase(nullptr);
    registry.Release();
  }
  WQDomHelpDesk::HelpDeskMessage* operator->() { return &record; }

 private:
  WQDomHelpDesk::HelpDeskDataBaseRegistry& registry;
  WQDomHelpDesk::HelpDeskMessage record;
};

}  // namespace

HelpDeskWebOperations::HelpDeskWebOperations(std::string endpoint_, std::string machineId_,
                                             WQDomHelpDesk::HelpDeskDataBaseRegistry& registry_,
                                             ExtgSOAP::Timeouts timeouts_)
    : endpoint(std::move(endpoint_)), machineId(std::move(machineId_)), registry(registry_), timeouts(timeouts_) {}

std::string HelpDeskWebOperations::CurrentMachineId() const {
  if (machineIdSource) {
    std::string id = machineIdSource();
    if (!id.empty()) return id;
  }
  return machineId;
}

void HelpDeskWebOperations::CountRequest() {
  counted = true;
  if (counters != nullptr) counters->Add(IHelpDeskCounters::kRequests, 1);
}

template <class Call>
WebOutcome HelpDeskWebOperations::Run(Call call) {
  ExtgSOAP::HelpDeskServiceProxy proxy(timeouts);
  lastFault.clear();
  if (!proxy.SetEndpoint(endpoint, caBundle.c_str())) {
    // The request still goes its whole way and fails where it would connect, as with a service
    // that cannot be reached: counted, failed and reported alike.
    proxy.soap->fopen = &RefuseConnection;
    proxy.soap_endpoint = kUnusableEndpoint;
  } else if (connectionSetup) {
    connectionSetup(proxy.soap);
  }
  int result = SOAP_OK;
  counted = false;
  WebOutcome outcome = call(proxy, proxy.soap, result);
  lastCallFailed = result != SOAP_OK;
  if (lastCallFailed) {
    if (counters != nullptr && counted) counters->Add(IHelpDeskCounters::kFailedRequests, 1);
    lastFault = ExtgSOAP::FaultText(proxy.soap);
    outcome = WebOutcome::Error;
  }
  ExtgSOAP::SoapCleanup(proxy.soap);
  return outcome;
}

WebOutcome HelpDeskWebOperations::GetConversations(std::vector<CConversation>& conversations) {
  return Run([&](HelpDeskProxy& proxy, soap* c, int& result) {
    auto* request = soap_new__xHelpDeskServiceNS2__GetConversationList(c);
    request->GetConversationListRequest = soap_new_xHelpDeskServiceNS2__GetConversationListRequest(c);
    request->GetConversationListRequest->HelpDeskService = Identity(c, CurrentMachineId());
    _xHelpDeskServiceNS2__GetConversationListResponse response;
    CountRequest();
    result = proxy.GetConversationList(request, &response);
    if (result != SOAP_OK) return WebOutcome::Error;
    LogAnswered();
    auto* body = response.GetConversationListResponseBODY;
    if (body != nullptr) conversations.clear();
    return Answered(
        body,
        [&](xHelpDeskServiceNS2__GetConversationListResponseBODY& b) {
          if (b.conversations == nullptr) return;
          for (const auto* received : b.conversations->conversation) {
            if (received == nullptr) continue;
            conversations.push_back(CConversation{received->id, received->subject, received->createts, received->stage});
          }
        },
        "Error: there is not any valid response. res->GetConversationListResponseBODY");
  });
}

WebOutcome HelpDeskWebOperations::GetConversation(CConversation& conversation) {
  return Run([&](HelpDeskProxy& proxy, soap* c, int& result) {
    auto* request = soap_new__xHelpDeskServiceNS2__GetConversation(c);
    request->GetConversationRequest = soap_new_xHelpDeskServiceNS2__GetConversationRequest(c);
    request->GetConversationRequest->HelpDeskService = Identity(c, CurrentMachineId());
    request->GetConversationRequest->conversationid = "0";
    _xHelpDeskServiceNS2__GetConversationResponse response;
    CountRequest();
    result = proxy.GetConversation(request, &response);
    if (result != SOAP_OK) return WebOutcome::Error;
    LogAnswered();
    return Answered(response.GetConversationResponseBODY, [&](xHelpDeskServiceNS2__GetConversationResponseBODY& b) {
      if (b.conversation == nullptr) return;
      const auto& received = *b.conversation;
      conversation = CConversation{received.id, received.subject, received.createts, received.stage};
      if (received.messages == nullptr) return;
      for (const auto* m : received.messages->message) {
        if (m == nullptr) continue;
        Util::Log("    mess: [" + m->id + " :: " + m->createts + " :: " + m->type + " :: " + m->text + "] ", true,
                  Util::LogSurveyManager);
        CMessage message;
        message.messageId = m->id;
        message.createTs = m->createts;
        message.text = m->text;
        message.type = m->type;
        if (m->owner != nullptr) {
          message.userId = m->owner->id;
          message.userFirstName = m->owner->firstname;
          message.userLastName = m->owner->lastname;
        }
        StoreMessage(conversation, message);
      }
    });
  });
}

WebOutcome HelpDeskWebOperations::GetMessage(const CMessage& message) {
  return Run([&](HelpDeskProxy& proxy, soap* c, int& result) {
    auto* request = soap_new__xHelpDeskServiceNS2__GetMessage(c);
    request->GetMessageRequest = soap_new_xHelpDeskServiceNS2__GetMessageRequest(c);
    request->GetMessageRequest->HelpDeskService = Identity(c, CurrentMachineId());
    request->GetMessageRequest->messageid = message.messageId;
    _xHelpDeskServiceNS2__GetMessageResponse response;
    CountRequest();
    result = proxy.GetMessage(request, &response);
    if (result != SOAP_OK) return WebOutcome::Error;
    LogAnswered();
    return Answered(response.GetMessageResponseBODY, [](xHelpDeskServiceNS2__GetMessageResponseBODY&) {});
  });
}

WebOutcome HelpDeskWebOperations::CreateConversation(const CMessage& message, CConversation& conversation,
                                                     CMessage& created) {
  return Run([&](HelpDeskProxy& proxy, soap* c, int& result) {
    auto* request = soap_new__xHelpDeskServiceNS2__CreateConversation(c);
    request->CreateConversationRequest = soap_new_xHelpDeskServiceNS2__CreateConversationRequest(c);
    request->CreateConversationRequest->HelpDeskService = Identity(c, CurrentMachineId());
    auto* sent = soap_new_xHelpDeskServiceNS2__message(c);
    sent->createts = message.createTs;
    sent->type = message.type;
    sent->text = message.text;
    request->CreateConversationRequest->message = sent;
    _xHelpDeskServiceNS2__CreateConversationResponse response;
    CountRequest();
    result = proxy.CreateConversation(request, &response);
    if (result != SOAP_OK) return WebOutcome::Error;
    LogAnswered();
    return Answered(response.CreateConversationResponseBODY,
                    [&](xHelpDeskServiceNS2__CreateConversationResponseBODY& b) {
                      conversation.id = b.conversationid;
                      created.messageId = b.messageid;
                    });
  });
}

WebOutcome HelpDeskWebOperations::DeleteMessage(const CMessage& message) {
  return Run([&](HelpDeskProxy& proxy, soap* c, int& result) {
    auto* request = soap_new__xHelpDeskServiceNS2__DeleteMessage(c);
    request->DeleteMessageRequest = soap_new_xHelpDeskServiceNS2__DeleteMessageRequest(c);
    request->DeleteMessageRequest->HelpDeskService = Identity(c, CurrentMachineId());
    request->DeleteMessageRequest->messageid = message.messageId;
    _xHelpDeskServiceNS2__DeleteMessageResponse response;
    CountRequest();
    result = proxy.DeleteMessage(request, &response);
    if (result != SOAP_OK) return WebOutcome::Error;
    Util::Log("SOAP_OK :: DELETE MESSAGE", true, Util::LogSurveyManager);
    return Answered(response.DeleteMessageResponseBODY, [](xHelpDeskServiceNS2__DeleteMessageResponseBODY&) {});
  });
}

WebOutcome HelpDeskWebOperations::DeleteConversation(const CConversation& conversation) {
  return Run([&](HelpDeskProxy& proxy, soap* c, int& result) {
    auto* request = soap_new__xHelpDeskServiceNS2__DeleteConversation(c);
    request->DeleteConversationRequest = soap_new_xHelpDeskServiceNS2__DeleteConversationRequest(c);
    request->DeleteConversationRequest->HelpDeskService = Identity(c, CurrentMachineId());
    request->DeleteConversationRequest->conversationid = conversation.id;
    _xHelpDeskServiceNS2__DeleteConversationResponse response;
    CountRequest();
    result = proxy.DeleteConversation(request, &response);
    if (result != SOAP_OK) return WebOutcome::Error;
    LogAnswered();
    return Answered(response.DeleteConversationResponseBODY,
                    [](xHelpDeskServiceNS2__DeleteConversationResponseBODY&) {});
  });
}

WebOutcome HelpDeskWebOperations::CreateMessage(const CConversation& conversation, const CMessage& message,
                                                const std::vector<CAttachment>* attachments, IDeviceStateSource* source,
                                                ExtgSOAP::HelpDeskServiceProxy::IProgressStatus* progress,
                                                std::string& messageId) {
  return Run([&](ExtgSOAP::HelpDeskServiceProxy& proxy, soap* c, int& result) {
    proxy.SetProgressStatus(progress);
    auto* post = soap_new__xHelpDeskServiceNS2__CreateMessage(c);
    auto* request = soap_new_xHelpDeskServiceNS2__CreateMessageRequest(c);
    post->CreateMessageRequest = request;
    request->HelpDeskService = Identity(c, source != nullptr ? source->MachineId() : CurrentMachineId());
    if (request->HelpDeskService->machineid.empty()) request->HelpDeskService->machineid = CurrentMachineId();
    request->conversationid = conversation.id;
    auto* sent = soap_new_xHelpDeskServiceNS2__message(c);
    sent->createts = message.createTs;
    sent->type = message.type;
    sent->text = message.text;
    if (source != nullptr) sent->receivername = source->ReceiverName();
    request->message = sent;
    request->communitysend = source != nullptr && source->CommunitySend() ? "Yes" : "No";
    request->communityreceive = source != nullptr && source->CommunityReceive() ? "Yes" : "No";
    DeviceStateReport report;
    if (source != nullptr) report = DeviceStateReportBuilder(*source, &TranslateNumberFormat).Build();
    sent->statesnapshot = ToSnapshot(c, report);

    if (attachments != nullptr) {
      std::uint64_t total = 0;
      for (const CAttachment& attachment : *attachments) {
        // The file may have changed since it was listed: the DIME record must announce the
        // length that is actually streamed.
        std::error_code error;
        const auto measured = std::filesystem::file_size(attachment.path, error);
        const std::uint64_t size = error ? static_cast<std::uint64_t>(std::max<std::int32_t>(attachment.size, 0)) : measured;
        if (size > static_cast<std::uint64_t>(INT_MAX)) {
          // A DIME record of this runtime holds at most 2 GiB - 1; a wrapped length would corrupt
          // the message. It fails as the runtime's own refusal would.
          CountRequest();
          soap_set_sender_error(c, "attachment too large", attachment.path.c_str(), SOAP_EOM);
          result = SOAP_EOM;
          Util::Log("inform about gSOAP ERROR", true, Util::LogSurveyManager);
          return WebOutcome::Error;
        }
        total += size;
        const std::string id = Util::WideToUtf8(Util::NewGuidString());
        auto* file = soap_new_xHelpDeskServiceNS2__FileAttachment(c);
        file->uuid = id;
        file->name = attachment.name;
        file->type = attachment.getTypeName();
        file->create_date = attachment.createDate;
        file->length = std::to_string(size);
        file->data.__ptr = reinterpret_cast<unsigned char*>(soap_strdup(c, attachment.path.c_str()));
        file->data.__size = static_cast<int>(size);
        file->data.id = soap_strdup(c, id.c_str());
        file->data.type = soap_strdup(c, "*/*");
        file->data.options = nullptr;
        request->FileAttachments.push_back(file);
      }
      proxy.SetSentBytes(0);
      proxy.SetTotalBytes(total);
    }
    _xHelpDeskServiceNS2__CreateMessageResponse response;
    CountRequest();
    result = proxy.CreateMessage(post, &response);
    if (result != SOAP_OK) {
      Util::Log("inform about gSOAP ERROR", true, Util::LogSurveyManager);
      return WebOutcome::Error;
    }
    Util::Log("SOAP_OK", true, Util::LogSurveyManager);
    return Answered(response.CreateMessageResponseBODY,
                    [&](xHelpDeskServiceNS2__CreateMessageResponseBODY& b) { messageId = b.messageid; });
  });
}

bool HelpDeskWebOperations::StoreMessage(const CConversation& conversation, const CMessage& message) {
  // The id is the message's only key here: marking it read, deleting it and finding it again at
  // the next read all go by it, so a message without one would be a row nothing can reach, and a
  // second such message would be taken for the first.
  if (message.messageId.empty()) return false;
  BoundMessage record(registry);
  record->SetConversationID(Util::Utf8ToWide(conversation.id));
  record->SetMessageID(Util::Utf8ToWide(message.messageId));
  record->SetCreateTs(Util::Utf8ToWide(message.createTs));
  record->SetText(Util::Utf8ToWide(message.text));
  record->SetType(Util::Utf8ToWide(message.type));
  record->SetUserID(Util::Utf8ToWide(message.userId));
  record->SetUserFirstName(Util::Utf8ToWide(message.userFirstName));
  record->SetUserLastName(Util::Utf8ToWide(message.userLastName));
  record->Store();
  return true;
}

void HelpDeskWebOperations::ReadMessagesFromDB(std::vector<CMessage>& messages) {
  messages.clear();
  BoundMessage record(registry);
  record->ReadAll(messages);
}

void HelpDeskWebOperations::DeleteMessageFromDB(const CMessage& message) {
  BoundMessage record(registry);
  record->LoadByMessageID(Util::Utf8ToWide(message.messageId));
  record->Delete();
}

HelpDeskWebOperations::UnreadCounts HelpDeskWebOperations::SetMessageIsRead(const CMessage& message) {
  {
    BoundMessage record(registry);
    record->LoadByMessageID(Util::Utf8ToWide(message.messageId));
    if (record->GetId() != 0) {
      record->SetIsRead(L"Yes");
      record->Store();
    }
  }
  return CountUnread();
}

HelpDeskWebOperations::UnreadCounts HelpDeskWebOperations::CountUnread() {
  BoundMessage record(registry);
  UnreadCounts counts;
  record->CountUnreadAll(counts.all);
  record->CountUnreadFromHelpDesk(counts.fromHelpDesk);
  record->CountUnreadOther(counts.other);
  return counts;
}

}  // namespace NSHelpDeskServiceClasses
