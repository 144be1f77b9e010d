#include "LoopbackService.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <mutex>

namespace HelpDeskTest {
LoopbackService::LoopbackService(LoopbackAnswers answers) : answers_(std::move(answers)) {
  // The skeleton's operations find this object through the context's user pointer.
  service_.soap->user = this;
  service_.soap->bind_flags = SO_REUSEADDR;
  service_.soap->accept_timeout = -50000;  // 50 ms, so the loop sees the stop flag
  service_.soap->recv_timeout = 5;
  service_.soap->send_timeout = 5;
  if (soap_valid_socket(service_.bind("127.0.0.1", 0, 4))) {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    getsockname(service_.soap->master, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
  }
  thread_ = std::thread([this] { Loop(); });
}

LoopbackService::~LoopbackService() {
  stop_ = true;
  thread_.join();
}

void LoopbackService::Loop() {
  while (!stop_) {
    if (!soap_valid_socket(service_.accept())) continue;
    service_.serve();
    service_.destroy();
  }
}

void LoopbackService::RecordRequest(const soap* context) {
  std::lock_guard<std::mutex> lock(mutex_);
  lastAction_ = context->action ? context->action : "";
  lastPath_ = context->path;
}

std::string LoopbackService::LastAction() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return lastAction_;
}

std::string LoopbackService::LastPath() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return lastPath_;
}

}  // namespace HelpDeskTest

namespace cppHelpDeskServiceNS {

// The skeleton's operations are plain virtual functions that the service program defines; these
// record the request and forward to the answers of the loopback service that serves the call.
#define HELPDESK_LOOPBACK_OPERATION(Name, member)                                                       \
  int HelpDeskServiceService::Name(_xHelpDeskServiceNS2__##Name* request,                              \
                                   _xHelpDeskServiceNS2__##Name##Response* response) {                 \
    auto* loopback = static_cast<HelpDeskTest::LoopbackService*>(soap->user);                          \
    loopback->RecordRequest(soap);                                                                     \
    if (!loopback->Answers().member) return soap_receiverfault("no answer set", nullptr);              \
    return loopback->Answers().member(*this, request, *response);                                      \
  }

HELPDESK_LOOPBACK_OPERATION(GetConversationList, getConversationList)
HELPDESK_LOOPBACK_OPERATION(GetConversation, getConversation)
HELPDESK_LOOPBACK_OPERATION(CreateConversation, createConversation)
HELPDESK_LOOPBACK_OPERATION(DeleteConversation, deleteConversation)
HELPDESK_LOOPBACK_OPERATION(GetMessage, getMessage)
HELPDESK_LOOPBACK_OPERATION(CreateMessage, createMessage)
HELPDESK_LOOPBACK_OPERATION(DeleteMessage, deleteMessage)

}  // namespace cppHelpDeskServiceNS
