/*
 * Runs help-desk requests one at a time and reports them as module events. A public request method
 * first claims the busy flag, then copies its arguments into the m_request members and queues a
 * strategy under a numeric code; the worker later runs the matching do method. That method calls
 * the web and database operations, keeps results in members and emits events, some of which point
 * at those members. The request members pass from the calling thread to the worker, so they are
 * written only once a request has been admitted.
 */
#include "HelpDesk/help_desk_client/HelpDeskServiceClient.h"

#include "HelpDesk/help_desk_client/AttachmentFiles.h"
#include "HelpDesk/help_desk_client/HelpDeskStrategies.h"
#include "HelpDesk/help_desk_client/ProgressNotifier.h"
#include "Utils/Logging/Log.h"

#include <boost/make_shared.hpp>

#include <chrono>
#include <thread>

using NSHelpDeskServiceClasses::WebOutcome;

namespace {

void DefaultPause() { std::this_thread::sleep_for(std::chrono::milliseconds(150)); }

}  // namespace

// An empty Pause selects the 150 ms default, so a caller that wants no wait must pass a callable
// that does nothing.
HelpDeskServiceClient::HelpDeskServiceClient(std::string endpoint, std::string machineId,
                                             WQDomHelpDesk::HelpDeskDataBaseRegistry& registry,
                                             ExtgSOAP::Timeouts timeouts, Pause pause_)
    : ServiceClient<HelpDeskServiceClient>("CmdHnd_HelpDesk"),
      operations(std::move(endpoint), std::move(machineId), registry, timeouts),
      pause(pause_ ? std::move(pause_) : Pause(&DefaultPause)) {}

HelpDeskServiceClient::~HelpDeskServiceClient() {
  // The worker must not run an execution on members that are going away.
  GetCommandHandler().WaitIdle();
}

// Call this only after TryBeginRequest has succeeded and the arguments are stored, because the
// worker may start on them as soon as the strategy is queued. The strategy refers back to this
// client, which is why the destructor waits for the worker.
template <class Strategy>
int HelpDeskServiceClient::Request(int code) {
  return StartStrategy(code, boost::make_shared<Strategy>(this));
}

// TakeStrategy can come back empty, as when Run repeats a request that has finished; nothing
// happens then.
void HelpDeskServiceClient::ExecuteStrategy() {
  boost::shared_ptr<Util::StrategyPattern::IStrategy> strategy = TakeStrategy();
  if (strategy) strategy->Execute();
}

int HelpDeskServiceClient::GetConversations() {
  if (!TryBeginRequest()) return kRefused;
  return Request<StrategyImpl::GetConversationsStrategy>(0);
}

int HelpDeskServiceClient::GetConversation(const CConversation& conversation) {
  if (!TryBeginRequest()) return kRefused;
  m_requestConversation = conversation;
  return Request<StrategyImpl::GetConversationStrategy>(1);
}

// The message is copied after admission, not before: a refused call would otherwise overwrite the
// message a running request is working on. The other request methods keep the same order.
int HelpDeskServiceClient::GetMessage(const CMessage& message) {
  if (!TryBeginRequest()) return kRefused;
  m_requestMessage = message;
  return Request<StrategyImpl::GetMessageStrategy>(2);
}

int HelpDeskServiceClient::CreateConversation(const CMessage& message) {
  if (!TryBeginRequest()) return kRefused;
  m_requestMessage = message;
  return Request<StrategyImpl::CreateConversationStrategy>(4);
}

int HelpDeskServiceClient::DeleteMessage(const CMessage& message) {
  if (!TryBeginRequest()) return kRefused;
  m_requestMessage = message;
  return Request<StrategyImpl::DeleteMessageStrategy>(5);
}

int HelpDeskServiceClient::DeleteConversation(const CConversation& conversation) {
  if (!TryBeginRequest()) return kRefused;
  m_requestConversation = conversation;
  return Request<StrategyImpl::DeleteConversationStrategy>(6);
}

int HelpDeskServiceClient::ReadMessagesFromDB() {
  if (!TryBeginRequest()) return kRefused;
  return Request<StrategyImpl::ReadMessagesFromDBStrategyX>(7);
}

int HelpDeskServiceClient::SetMessageIsRead(const CMessage& message) {
  if (!TryBeginRequest()) return kRefused;
  m_requestMessage = message;
  return Request<StrategyImpl::SetMessageIsReadStrategy>(8);
}

int HelpDeskServiceClient::DeleteMessageFromDB(const CMessage& message) {
  if (!TryBeginRequest()) return kRefused;
  m_requestMessage = message;
  return Request<StrategyImpl::DeleteMessageFromDBStrategyX>(9);
}

// Both CreateMessage forms use code 3 and the same strategy. Clearing the flag matters here: a
// list stored by an earlier request would otherwise go out with this message.
int HelpDeskServiceClient::CreateMessage(const CConversation& conversation, const CMessage& message) {
  if (!TryBeginRequest()) return kRefused;
  m_requestConversation = conversation;
  m_requestMessage = message;
  m_requestAttachments.clear();
  m_hasRequestAttachments = false;
  return Request<StrategyImpl::CreateMessageStrategy>(3);
}

int HelpDeskServiceClient::CreateMessage(const CConversation& conversation, const CMessage& message,
                                         const std::vector<CAttachment>& attachments) {
  if (!TryBeginRequest()) return kRefused;
  m_requestConversation = conversation;
  m_requestMessage = message;
  m_requestAttachments = attachments;
  m_hasRequestAttachments = true;
  return Request<StrategyImpl::CreateMessageStrategy>(3);
}

// Takes no conversation, since doCreateAlarmMessage fills m_requestConversation on the worker.
int HelpDeskServiceClient::CreateAlarmMessage(const CMessage& message) {
  if (!TryBeginRequest()) return kRefused;
  m_requestMessage = message;
  return Request<StrategyImpl::CreateAlarmMessageStrategy>(10);
}

int HelpDeskServiceClient::CountNewMessagesDB() {
  if (!TryBeginRequest()) return kRefused;
  return Request<StrategyImpl::CountNewMessagesDBStrategy>(11);
}

void HelpDeskServiceClient::SetCounters(NSHelpDeskServiceClasses::IHelpDeskCounters* counters_) {
  counters = counters_;
  operations.SetCounters(counters_);
}

// Returns true when a failure event went out and the caller must stop. For Finished it sends
// nothing: the caller emits the finish event itself, as several of those carry payloads.
template <int Error, int AuthError>
bool HelpDeskServiceClient::SendFailure(WebOutcome outcome) {
  switch (outcome) {
    case WebOutcome::Error:
      Send<Error>();
      return true;
    case WebOutcome::AuthError:
      Send<AuthError>();
      return true;
    case WebOutcome::Finished:
      break;
  }
  return false;
}

void HelpDeskServiceClient::doGetConversations() {
  Send<Traits::kSTART_RETRIEVING_CONVERSATIONS>();
  const WebOutcome outcome = operations.GetConversations(m_conversations);
  if (SendFailure<Traits::kERROR_RETRIEVING_CONVERSATIONS, Traits::kAUTH_ERROR_RETRIEVING_CONVERSATIONS>(outcome)) return;
  Emit(EvFinishRetrievingConversations(&m_conversations));
}

// The stored messages go out first, so listeners have the local list even if the service cannot be
// reached. A successful run emits events 4, 28 and 7; a failed one ends with 5 or 6 instead of 7.
void HelpDeskServiceClient::doGetConversation() {
  Util::Log("HelpDeskServiceClient::doGetConversation() :: kSTART_RETRIEVING_CONVERSATION", true,
            Util::LogSurveyManager);
  Send<Traits::kSTART_RETRIEVING_CONVERSATION>();
  doReadMessagesFromDB();
  pause();
  const WebOutcome outcome = operations.GetConversation(m_conversation);
  if (SendFailure<Traits::kERROR_RETRIEVING_CONVERSATION, Traits::kAUTH_ERROR_RETRIEVING_CONVERSATION>(outcome)) return;
  Emit(EvFinishRetrievingConversation(&m_conversation));
}

void HelpDeskServiceClient::doGetMessage() {
  Send<Traits::kSTART_RETRIEVING_MESSAGE>();
  const WebOutcome outcome = operations.GetMessage(m_requestMessage);
  if (SendFailure<Traits::kERROR_RETRIEVING_MESSAGE, Traits::kAUTH_ERROR_RETRIEVING_MESSAGE>(outcome)) return;
  Send<Traits::kFINISH_RETRIEVING_MESSAGE>();
}

void HelpDeskServiceClient::doCreateConversation() {
  Send<Traits::kSTART_CREATE_CONVERSATION>();
  const WebOutcome outcome = operations.CreateConversation(m_requestMessage, m_conversation, m_message);
  if (SendFailure<Traits::kERROR_CREATE_CONVERSATION, Traits::kAUTH_ERROR_CREATE_CONVERSATION>(outcome)) return;
  Emit(EvFinishCreateConversation(&m_conversation));
}

// A failed call emits 20, 21 and 23, then removes the stored message, which ends in event 28. An
// Error without a failed call, or an auth error, emits 21 or 22 and returns before the stored
// message is touched.
void HelpDeskServiceClient::doDeleteMessage() {
  Send<Traits::kSTART_DELETE_MESSAGE>();
  const WebOutcome outcome = operations.DeleteMessage(m_requestMessage);
  if (outcome == WebOutcome::Error && operations.LastCallFailed()) {
    // The user asked for the message to go: an unreachable service does not keep it on the
    // device (the next conversation read brings back what the service still holds).
    Send<Traits::kERROR_DELETE_MESSAGE>();
  } else if (SendFailure<Traits::kERROR_DELETE_MESSAGE, Traits::kAUTH_ERROR_DELETE_MESSAGE>(outcome)) {
    return;
  }
  Send<Traits::kFINISH_DELETE_MESSAGE>();
  doDeleteMessageFromDB();
}

// Unlike doDeleteMessage, a failure ends the request whatever its cause, and success is not
// followed by a reload of the stored messages.
void HelpDeskServiceClient::doDeleteConversation() {
  Send<Traits::kSTART_DELETE_CONVERSATION>();
  const WebOutcome outcome = operations.DeleteConversation(m_requestConversation);
  if (SendFailure<Traits::kERROR_DELETE_CONVERSATION, Traits::kAUTH_ERROR_DELETE_CONVERSATION>(outcome)) return;
  Send<Traits::kFINISH_DELETE_CONVERSATION>();
}

// Also the closing step of doDeleteMessageFromDB and doSetMessageIsRead, so listeners receive a
// fresh list after a change.
void HelpDeskServiceClient::doReadMessagesFromDB() {
  operations.ReadMessagesFromDB(m_messages);
  Emit(EvFinishMessagesLoading(&m_messages));
}

void HelpDeskServiceClient::doDeleteMessageFromDB() {
  operations.DeleteMessageFromDB(m_requestMessage);
  doReadMessagesFromDB();
}

void HelpDeskServiceClient::PublishCounts() {
  if (counters == nullptr) return;
  using Counters = NSHelpDeskServiceClasses::IHelpDeskCounters;
  counters->Set(Counters::kUnreadAll, unreadCounts.all);
  counters->Set(Counters::kUnreadFromHelpDesk, unreadCounts.fromHelpDesk);
  counters->Set(Counters::kUnreadOther, unreadCounts.other);
}

// The counters are published before the reload, so they are already current when event 28 goes
// out.
void HelpDeskServiceClient::doSetMessageIsRead() {
  unreadCounts = operations.SetMessageIsRead(m_requestMessage);
  PublishCounts();
  doReadMessagesFromDB();
}

// The refresh runs when no counters are set or kInternetReachable is not 0; otherwise the stored
// messages alone are counted. It is executed in place because the public GetConversation would be
// refused while this request holds the busy flag. The count follows even after a failed refresh,
// since doGetConversation reports failure by event and returns nothing.
void HelpDeskServiceClient::doCountNewMessagesDB() {
  if (counters == nullptr || counters->Get(NSHelpDeskServiceClasses::IHelpDeskCounters::kInternetReachable) != 0) {
    StrategyImpl::GetConversationStrategy(this).Execute();
  }
  unreadCounts = operations.CountUnread();
  PublishCounts();
}

void HelpDeskServiceClient::doCreateMessage() {
  StrategyImpl::ProgressNotifier notifier(this);
  Send<Traits::kSTART_CREATE_MESSAGE>();
  std::string messageId;
  // A null list means that no attachments were given, which differs from a list without entries.
  // stateSource may be null as well.
  const WebOutcome outcome =
      operations.CreateMessage(m_requestConversation, m_requestMessage,
                               m_hasRequestAttachments ? &m_requestAttachments : nullptr, stateSource, &notifier, messageId);
  if (SendFailure<Traits::kERROR_CREATE_MESSAGE, Traits::kAUTH_ERROR_CREATE_MESSAGE>(outcome)) {
    // The fault is logged only where the call itself failed; an auth error adds no entry here.
    if (outcome == WebOutcome::Error && operations.LastCallFailed()) LogSoapFault(true);
    return;
  }
  // Prepares the members the finish event points at. A listener gets the new id from m_message,
  // whose other fields are not set here; m_conversation takes four fields of the requested
  // conversation.
  m_message.messageId = messageId;
  m_conversation.id = m_requestConversation.id;
  m_conversation.createTs = m_requestConversation.createTs;
  m_conversation.subject = m_requestConversation.subject;
  m_conversation.stage = m_requestConversation.stage;
  Emit(EvFinishCreateMessage(&m_conversation, &m_message));
}

void HelpDeskServiceClient::LogSoapFault(bool enabled) {
  if (enabled && !operations.LastFault().empty()) Util::Log(operations.LastFault(), true, Util::LogDefault);
}

// Does the work of two requests under one admission, with the nested strategies run directly on
// the worker. The copy between them is needed because the refresh fills m_conversation while
// doCreateMessage reads m_requestConversation. Listeners see the events of a conversation read
// before those of the message creation.
void HelpDeskServiceClient::doCreateAlarmMessage() {
  StrategyImpl::GetConversationStrategy(this).Execute();
  m_requestConversation = m_conversation;
  // An alarm carries no files: a list left from an earlier message would be sent again
  // without the user choosing it.
  m_requestAttachments.clear();
  m_hasRequestAttachments = false;
  StrategyImpl::CreateMessageStrategy(this).Execute();
}

// The event points at m_attachmentType, a copy that belongs to the list just filled, rather than
// at the request's own field.
void HelpDeskServiceClient::doGetAvailableAttachments() {
  m_attachmentType = m_requestAttachmentType;
  FillUserAttachments(m_attachments, m_attachmentType);
  Emit(EvFinishGetAvailableAttachments(&m_attachments, &m_attachmentType));
}

// Clearing first means that an unknown type, or no source at all, leaves an empty list, and event
// 31 still follows. At most one source is set, since each SetMediaFiles overload drops the other,
// so the order of the two tests does not matter.
void HelpDeskServiceClient::FillUserAttachments(std::vector<CAttachment>& out, AttachmentType type) {
  out.clear();
  if (type != NSHelpDeskServiceClasses::kUserImage && type != NSHelpDeskServiceClasses::kUserAudio) {
    Util::Log("HelpDeskServiceClient::FillUserAttachments: unknown attachment type");
    return;
  }
  if (mediaFiles)
    out = NSHelpDeskServiceClasses::MakeAttachments(mediaFiles(type), type);
  else if (mediaPaths)
    out = NSHelpDeskServiceClasses::MakeAttachments(mediaPaths(type), type);
}

// The list is stored where CreateMessage keeps its own; a later CreateMessage replaces or clears
// it, so it does not carry over into that message.
int HelpDeskServiceClient::GetAvailableAttachments(const std::vector<CAttachment>& attachments, AttachmentType type) {
  if (!TryBeginRequest()) return kRefused;
  m_requestAttachments = attachments;
  m_hasRequestAttachments = true;
  m_requestAttachmentType = type;
  return Request<StrategyImpl::GetAvailableAttachmentsStrategy>(12);
}

namespace StrategyImpl {

// The strategies forward to the client's do methods. They are run by ExecuteStrategy or directly
// by doCountNewMessagesDB and doCreateAlarmMessage, so an Execute must not try to claim the busy
// flag itself.
void GetConversationsStrategy::Execute() { client->doGetConversations(); }
void GetConversationStrategy::Execute() { client->doGetConversation(); }
void GetMessageStrategy::Execute() { client->doGetMessage(); }
void CreateMessageStrategy::Execute() { client->doCreateMessage(); }
void CreateConversationStrategy::Execute() { client->doCreateConversation(); }
void DeleteMessageStrategy::Execute() { client->doDeleteMessage(); }
void DeleteConversationStrategy::Execute() { client->doDeleteConversation(); }
void ReadMessagesFromDBStrategyX::Execute() { client->doReadMessagesFromDB(); }
void DeleteMessageFromDBStrategyX::Execute() { client->doDeleteMessageFromDB(); }
void SetMessageIsReadStrategy::Execute() { client->doSetMessageIsRead(); }
void CreateAlarmMessageStrategy::Execute() { client->doCreateAlarmMessage(); }
void CountNewMessagesDBStrategy::Execute() { client->doCountNewMessagesDB(); }
void GetAvailableAttachmentsStrategy::Execute() { client->doGetAvailableAttachments(); }

}  // namespace StrategyImpl
