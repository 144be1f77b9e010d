#pragma once
// The generated service skeleton run on 127.0.0.1 as the peer of the proxy tests: a bounded
// accept loop on its own thread; each operation is answered by a handler the test sets.

#include "cppHelpDeskServiceNSHelpDeskServiceService.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace HelpDeskTest {

using namespace cppHelpDeskServiceNS;

// What the service answers; every handler gets the service so it can raise a fault.
struct LoopbackAnswers {
  std::function<int(HelpDeskServiceService&, _xHelpDeskServiceNS2__GetConversationList*,
                    _xHelpDeskServiceNS2__GetConversationListResponse&)> getConversationList;
  std::function<int(HelpDeskServiceService&, _xHelpDeskServiceNS2__GetConversation*,
                    _xHelpDeskServiceNS2__GetConversationResponse&)> getConversation;
  std::function<int(HelpDeskServiceService&, _xHelpDeskServiceNS2__CreateConversation*,
                    _xHelpDeskServiceNS2__CreateConversationResponse&)> createConversation;
  std::function<int(HelpDeskServiceService&, _xHelpDeskServiceNS2__DeleteConversation*,
                    _xHelpDeskServiceNS2__DeleteConversationResponse&)> deleteConversation;
  std::function<int(HelpDeskServiceService&, _xHelpDeskServiceNS2__GetMessage*, _xHelpDeskServiceNS2__GetMessageResponse&)>
      getMessage;
  std::function<int(HelpDeskServiceService&, _xHelpDeskServiceNS2__CreateMessage*,
                    _xHelpDeskServiceNS2__CreateMessageResponse&)> createMessage;
  std::function<int(HelpDeskServiceService&, _xHelpDeskServiceNS2__DeleteMessage*,
                    _xHelpDeskServiceNS2__DeleteMessageResponse&)> deleteMessage;
};

class LoopbackService {
 public:
  explicit LoopbackService(LoopbackAnswers answers);
  ~LoopbackService();
  int Port() const { return port_; }
  std::string Endpoint() const { return "http://127.0.0.1:" + std::to_string(port_) + "/cgi-bin/wqgnss/cgi"; }
  // The SOAPAction header and path of the last request served.
  std::string LastAction() const;
  std::string LastPath() const;
  // Called by the skeleton's operations while the request is being served.
  void RecordRequest(const soap* context);
  const LoopbackAnswers& Answers() const { return answers_; }

 private:
  void Loop();
  HelpDeskServiceService service_;
  std::atomic<bool> stop_{false};
  int port_ = 0;
  LoopbackAnswers answers_;
  mutable std::mutex mutex_;
  std::string lastAction_;
  std::string lastPath_;
  std::thread thread_;
};

}  // namespace HelpDeskTest
