#pragma once
// One strategy object per help-desk request: the client keeps it as its current strategy and
// its worker runs Execute once. Each runs one piece of the client's work; the request's
// arguments are already in the client's request members.

#include "SoftwareUpdate/Service/IStrategy.h"

class HelpDeskServiceClient;

namespace StrategyImpl {

class HelpDeskStrategyBase : public virtual Util::StrategyPattern::IStrategy {
 public:
  // Not owned; the client outlives every strategy it runs.
  explicit HelpDeskStrategyBase(HelpDeskServiceClient* client_) : client(client_) {}

 protected:
  HelpDeskServiceClient* client;
};

#define YQ_HELPDESK_STRATEGY(Name, Base)                                 \
  class Name : public Base {                                             \
   public:                                                               \
    explicit Name(HelpDeskServiceClient* c) : HelpDeskStrategyBase(c) {} \
    void Execute() override;                                             \
  };

YQ_HELPDESK_STRATEGY(GetConversationsStrategy, HelpDeskStrategyBase)
YQ_HELPDESK_STRATEGY(GetConversationStrategy, HelpDeskStrategyBase)
YQ_HELPDESK_STRATEGY(GetMessageStrategy, HelpDeskStrategyBase)
YQ_HELPDESK_STRATEGY(CreateMessageStrategy, virtual HelpDeskStrategyBase)
YQ_HELPDESK_STRATEGY(CreateConversationStrategy, HelpDeskStrategyBase)
YQ_HELPDESK_STRATEGY(DeleteMessageStrategy, HelpDeskStrategyBase)
YQ_HELPDESK_STRATEGY(DeleteConversationStrategy, HelpDeskStrategyBase)
YQ_HELPDESK_STRATEGY(ReadMessagesFromDBStrategyX, HelpDeskStrategyBase)
YQ_HELPDESK_STRATEGY(DeleteMessageFromDBStrategyX, HelpDeskStrategyBase)
YQ_HELPDESK_STRATEGY(SetMessageIsReadStrategy, HelpDeskStrategyBase)
YQ_HELPDESK_STRATEGY(CreateAlarmMessageStrategy, HelpDeskStrategyBase)
// Refreshes the conversation when the internet was reachable at the last check (an inner
// GetConversationStrategy on this thread), then sets the unread counters 21-23 from the database.
YQ_HELPDESK_STRATEGY(CountNewMessagesDBStrategy, HelpDeskStrategyBase)
YQ_HELPDESK_STRATEGY(GetAvailableAttachmentsStrategy, HelpDeskStrategyBase)

#undef YQ_HELPDESK_STRATEGY

}  // namespace StrategyImpl
