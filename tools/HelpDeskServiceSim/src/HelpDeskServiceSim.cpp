/*
 * Answers the help-desk SOAP operations from a message list held in memory, and can spoil its
 * answers with a chosen fault. Start binds the socket and settles whether TLS is used; Run then
 * serves with that setting, so Start has to come first. Each operation passes through Begin, which
 * logs the request and may end it there, then builds its response body and hands it to MakeBody,
 * which may drop the body or mark it as denied. Creating, reading and deleting all work on the
 * same list, which has no lock and relies on requests being handled one after another.
 */
#include "HelpDeskServiceSim.h"
#include "ServiceSimListener.h"

#include "cppHelpDeskServiceNSHelpDeskServiceService.h"

#include <sys/socket.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

namespace HelpDeskSim {

using namespace cppHelpDeskServiceNS;

// The match is exact and case-sensitive. On false the caller's fault keeps its old value, and
// Fault::None has no text form, so it is obtained only by leaving the fault unset.
bool ParseFault(const std::string& text, Fault& fault) {
  static const std::pair<const char*, Fault> names[] = {{"soap-fault", Fault::SoapFault},
                                                        {"access_is_denied", Fault::AccessDenied},
                                                        {"nil-body", Fault::NilBody},
                                                        {"stall", Fault::Stall},
                                                        {"close", Fault::Close}};
  for (const auto& n : names)
    if (text == n.first) {
      fault = n.second;
      return true;
    }
  return false;
}

namespace {

// Holds copies of the strings, because request objects belong to the gSOAP context and are
// released with its memory, while a stored message has to outlast its request.
struct StoredMessage {
  std::string id, createts, type, text;
};

}  // namespace

struct Server::Impl : public HelpDeskServiceService {
  Server* owner = nullptr;
  bool tls = false;
  // Only ever counts up, so an id is not reused after a deletion: with m1 and m2 stored and m2
  // deleted, the next message is m3.
  int nextMessage = 1;
  std::vector<StoredMessage> messages;

  // gSOAP uses a copy of the service to serve a request elsewhere, such as on another thread. None
  // is offered here, so the message list stays in this one object.
  HelpDeskServiceService* copy() override { return nullptr; }

  Fault GetFault() const { return owner->GetOptions().fault; }

  // The common start of every answer: the request line of the log, then the fault, if any.
  // Returns a gSOAP code to answer with, or -2 to go on.
  int Begin(const char* operation, const xHelpDeskServiceNS2__HelpDeskService* identity, const std::string& detail) {
    // Logged before the fault is applied, so requests that get no proper answer are recorded too.
    // Fields are separated by tabs, and a request without an identity shows "-" as its machineid.
    owner->Log(std::string(operation) + "\tmachineid=" + (identity ? identity->machineid : std::string("-")) + detail);
    switch (GetFault()) {
      case Fault::SoapFault:
        return soap_receiverfault("simulated fault", nullptr);
      case Fault::Stall:
        // The sleep holds up the serving loop itself, so other clients wait as well. Afterwards
        // the request goes on to an ordinary answer.
        std::this_thread::sleep_for(std::chrono::milliseconds(owner->GetOptions().stallMs));
        break;
      // Shutting down both directions makes the client see the connection end without a reply;
      // SOAP_EOF tells gSOAP that there is no one left to answer.
      case Fault::Close:
        ::shutdown(soap->socket, SHUT_RDWR);
        return SOAP_EOF;
      default:
        break;
    }
    // Differs from SOAP_OK (0) and SOAP_EOF (-1), so callers can tell "carry on" from a code they
    // must return unchanged.
    return -2;
  }

  // Works for any generated body type with an AuthStatus member. A denied answer keeps the data
  // already filled in and changes only the status; a null result leaves the response without its
  // body element.
  template <class Body>
  Body* MakeBody(Body* body) {
    if (GetFault() == Fault::NilBody) return nullptr;
    if (GetFault() == Fault::AccessDenied) body->AuthStatus = xHelpDeskServiceNS2__AuthStatus__access_is_denied;
    return body;
  }

  // Rebuilt from the stored list on each call, in the order the messages arrived. The conversation
  // exists even when nothing is stored; its message list is then simply empty.
  xHelpDeskServiceNS2__conversation* Conversation() {
    auto* conversation = soap_new_xHelpDeskServiceNS2__conversation(soap);
    conversation->id = "0";
    conversation->subject = "Support";
    conversation->stage = "open";
    conversation->messages = soap_new_xHelpDeskServiceNS2__messages(soap);
    for (const StoredMessage& m : messages) {
      auto* message = soap_new_xHelpDeskServiceNS2__message(soap);
      message->id = m.id;
      message->createts = m.createts;
      message->type = m.type;
      message->text = m.text;
      conversation->messages->message.push_back(message);
    }
    return conversation;
  }

  // A request without a message still takes an id and leaves an entry with empty fields, so the
  // caller gets an id to return in either case.
  std::string Store(const xHelpDeskServiceNS2__message* message) {
    StoredMessage stored;
    stored.id = "m" + std::to_string(nextMessage++);
    if (message != nullptr) {
      stored.createts = message->createts;
      stored.type = message->type;
      stored.text = message->text;
    }
    messages.push_back(stored);
    return stored.id;
  }

  int GetConversationList(_xHelpDeskServiceNS2__GetConversationList* in,
                          _xHelpDeskServiceNS2__GetConversationListResponse* out) override {
    // Both the operation element and the request inside it may be absent. The operations check
    // both and then go on with a null identity or empty values instead of refusing the call.
    const auto* r = in ? in->GetConversationListRequest : nullptr;
    const int code = Begin("GetConversationList", r ? r->HelpDeskService : nullptr, "");
    if (code != -2) return code;
    auto* body = soap_new_xHelpDeskServiceNS2__GetConversationListResponseBODY(soap);
    body->conversations = soap_new_xHelpDeskServiceNS2__conversations(soap);
    body->conversations->conversation.push_back(Conversation());
    out->GetConversationListResponseBODY = MakeBody(body);
    return SOAP_OK;
  }

  // The requested id is only logged, not compared: any id is answered with conversation "0".
  int GetConversation(_xHelpDeskServiceNS2__GetConversation* in, _xHelpDeskServiceNS2__GetConversationResponse* out) override {
    const auto* r = in ? in->GetConversationRequest : nullptr;
    const int code = Begin("GetConversation", r ? r->HelpDeskService : nullptr,
                           "\tconversationid=" + (r ? r->conversationid : std::string()));
    if (code != -2) return code;
    auto* body = soap_new_xHelpDeskServiceNS2__GetConversationResponseBODY(soap);
    body->conversation = Conversation();
    out->GetConversationResponseBODY = MakeBody(body);
    return SOAP_OK;
  }

  int CreateConversation(_xHelpDeskServiceNS2__CreateConversation* in,
                         _xHelpDeskServiceNS2__CreateConversationResponse* out) override {
    const auto* r = in ? in->CreateConversationRequest : nullptr;
    const int code = Begin("CreateConversation", r ? r->HelpDeskService : nullptr,
                           "\ttext=" + (r && r->message ? r->message->text : std::string()));
    if (code != -2) return code;
    auto* body = soap_new_xHelpDeskServiceNS2__CreateConversationResponseBODY(soap);
    body->conversationid = "0";
    body->messageid = Store(r ? r->message : nullptr);
    out->CreateConversationResponseBODY = MakeBody(body);
    return SOAP_OK;
  }

  int DeleteConversation(_xHelpDeskServiceNS2__DeleteConversation* in,
                         _xHelpDeskServiceNS2__DeleteConversationResponse* out) override {
    const auto* r = in ? in->DeleteConversationRequest : nullptr;
    const int code = Begin("DeleteConversation", r ? r->HelpDeskService : nullptr,
                           "\tconversationid=" + (r ? r->conversationid : std::string()));
    if (code != -2) return code;
    // Messages are removed only when no fault is set, so a denied or bodiless answer leaves the
    // list as it was.
    if (GetFault() == Fault::None) messages.clear();
    out->DeleteConversationResponseBODY = MakeBody(soap_new_xHelpDeskServiceNS2__DeleteConversationResponseBODY(soap));
    return SOAP_OK;
  }

  int GetMessage(_xHelpDeskServiceNS2__GetMessage* in, _xHelpDeskServiceNS2__GetMessageResponse* out) override {
    const auto* r = in ? in->GetMessageRequest : nullptr;
    const std::string id = r ? r->messageid : std::string();
    const int code = Begin("GetMessage", r ? r->HelpDeskService : nullptr, "\tmessageid=" + id);
    if (code != -2) return code;
    auto* body = soap_new_xHelpDeskServiceNS2__GetMessageResponseBODY(soap);
    body->conversationid = "0";
    // An unknown id leaves the message element out, yet the call still succeeds and names
    // conversation "0".
    for (const StoredMessage& m : messages)
      if (m.id == id) {
        body->message = soap_new_xHelpDeskServiceNS2__message(soap);
        body->message->id = m.id;
        body->message->text = m.text;
        body->message->type = m.type;
        body->message->createts = m.createts;
      }
    out->GetMessageResponseBODY = MakeBody(body);
    return SOAP_OK;
  }

  int CreateMessage(_xHelpDeskServiceNS2__CreateMessage* in, _xHelpDeskServiceNS2__CreateMessageResponse* out) override {
    const auto* r = in ? in->CreateMessageRequest : nullptr;
    std::ostringstream detail;
    if (r != nullptr) {
      detail << "\tconversationid=" << r->conversationid << "\ttext=" << (r->message ? r->message->text : "");
      // This count includes null entries, which the loop below skips, so it can be larger than the
      // number of attachments described after it.
      detail << "\tattachments=" << r->FileAttachments.size();
      for (const auto* file : r->FileAttachments) {
        if (file == nullptr) continue;
        // The attachment's id and type are C strings that may be null, hence the "-". The entry
        // gives both the size of the data that arrived and the length the request states, so a log
        // reader can compare them.
        detail << "\t" << (file->data.id ? file->data.id : "-") << "|" << (file->data.type ? file->data.type : "-") << "|"
               << file->data.__size << "|" << file->name << "|" << file->length;
      }
      const auto* snapshot = r->message ? r->message->statesnapshot : nullptr;
      // The field is left out when any level of the snapshot is missing, which keeps "no list
      // sent" apart from "software=0".
      if (snapshot != nullptr && snapshot->software && snapshot->software->items)
        detail << "\tsoftware=" << snapshot->software->items->item.size();
      detail << "\treceivername=" << (r->message ? r->message->receivername : "");
    }
    const int code = Begin("CreateMessage", r ? r->HelpDeskService : nullptr, detail.str());
    if (code != -2) return code;
    auto* body = soap_new_xHelpDeskServiceNS2__CreateMessageResponseBODY(soap);
    body->messageid = Store(r ? r->message : nullptr);
    out->CreateMessageResponseBODY = MakeBody(body);
    return SOAP_OK;
  }

  int DeleteMessage(_xHelpDeskServiceNS2__DeleteMessage* in, _xHelpDeskServiceNS2__DeleteMessageResponse* out) override {
    const auto* r = in ? in->DeleteMessageRequest : nullptr;
    const std::string id = r ? r->messageid : std::string();
    const int code = Begin("DeleteMessage", r ? r->HelpDeskService : nullptr, "\tmessageid=" + id);
    if (code != -2) return code;
    if (GetFault() == Fault::None) {
      // erase returns the element after the removed one, so the iterator advances only when
      // nothing was erased. An id that is not stored removes nothing and gets the same answer.
      for (auto it = messages.begin(); it != messages.end();)
        it = it->id == id ? messages.erase(it) : it + 1;
    }
    auto* body = soap_new_xHelpDeskServiceNS2__DeleteMessageResponseBODY(soap);
    body->conversationid = "0";
    out->DeleteMessageResponseBODY = MakeBody(body);
    return SOAP_OK;
  }
};

Server::Server(Options options) : ServerBase(std::move(options)), impl_(new Impl) {
  // The operations reach the options and the log through this pointer, so it is set before any
  // request can arrive.
  impl_->owner = this;
  impl_->soap->bind_flags = SO_REUSEADDR;
  impl_->soap->accept_timeout = -100000;  // 100 ms, so the loop sees Stop()
  // Positive gSOAP timeouts are in seconds, negative ones in microseconds. Ten seconds here keep a
  // client that falls silent from blocking the one-at-a-time loop for good.
  impl_->soap->recv_timeout = 10;
  impl_->soap->send_timeout = 10;
}

// Defined here because unique_ptr needs the complete Impl to delete it, and the header only
// declares that type.
Server::~Server() = default;

int Server::Start() {
  return ServiceSim::Listen(*impl_, options_.tlsCertificate, options_.tlsKey, "helpdesk-sim-", impl_->tls, error_);
}

void Server::Run() { ServiceSim::ServeUntil(*impl_, impl_->tls, stop_); }

}  // namespace HelpDeskSim

// The skeleton's operations are the service program's to define; the simulator's own class
// overrides them, so these are never reached.
namespace cppHelpDeskServiceNS {
// The generated class declares these operations and the linker needs a body for each. The name is
// pasted into the parameter types, so GetMessage takes the GetMessage request and response
// structures. A new operation in the interface needs a line below as well as an override in Impl.
#define HELPDESK_SIM_UNREACHED(Name)                                                                        \
  int HelpDeskServiceService::Name(_xHelpDeskServiceNS2__##Name*, _xHelpDeskServiceNS2__##Name##Response*) { \
    return soap_receiverfault("not served", nullptr);                                                       \
  }
HELPDESK_SIM_UNREACHED(GetConversationList)
HELPDESK_SIM_UNREACHED(GetConversation)
HELPDESK_SIM_UNREACHED(CreateConversation)
HELPDESK_SIM_UNREACHED(DeleteConversation)
HELPDESK_SIM_UNREACHED(GetMessage)
HELPDESK_SIM_UNREACHED(CreateMessage)
HELPDESK_SIM_UNREACHED(DeleteMessage)
}  // namespace cppHelpDeskServiceNS
