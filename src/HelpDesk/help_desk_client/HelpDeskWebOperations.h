#pragma once
// The help-desk web operations as the client's worker runs them: one proxy per call, the device
// named by its machine id, and the outcome told apart as transport/SOAP failure, a response
// without a body, a refusal by the service, or success. Received conversation messages go to the
// local database of the calling thread.

#include "HelpDesk/help_desk_client/DeviceStateReport.h"
#include "HelpDesk/help_desk_client/IHelpDeskCounters.h"
#include "HelpDesk/help_desk_db/HelpDeskDataBaseRegistry.h"
#include "HelpDesk/help_desk_records/HelpDeskServiceClasses.h"
#include "HelpDesk/help_desk_service/HelpDeskServiceProxy.h"
#include "Soap/SoapEndpoint.h"

#include <functional>
#include <string>
#include <vector>

namespace NSHelpDeskServiceClasses {

enum class WebOutcome { Finished, Error, AuthError };

class HelpDeskWebOperations {
 public:
  HelpDeskWebOperations(std::string endpoint, std::string machineId, WQDomHelpDesk::HelpDeskDataBaseRegistry& registry,
                        ExtgSOAP::Timeouts timeouts = ExtgSOAP::Timeouts());

  // conversations is emptied as soon as the service answered with a body.
  WebOutcome GetConversations(std::vector<CConversation>& conversations);
  // The device has one conversation: the service is asked for id "0". Its messages are stored.
  WebOutcome GetConversation(CConversation& conversation);
  WebOutcome GetMessage(const CMessage& message);
  WebOutcome CreateConversation(const CMessage& message, CConversation& conversation, CMessage& created);
  // The service's copy only; the caller removes the local one once the service has deleted it.
  WebOutcome DeleteMessage(const CMessage& message);
  WebOutcome DeleteConversation(const CConversation& conversation);
  // A message into the conversation with the device's state report and, when attachments is
  // given, its files streamed from disk (sizes measured again now). messageId is the service's
  // id of the new message. source null: an empty report, community off.
  WebOutcome CreateMessage(const CConversation& conversation, const CMessage& message,
                           const std::vector<CAttachment>* attachments, IDeviceStateSource* source,
                           ExtgSOAP::HelpDeskServiceProxy::IProgressStatus* progress, std::string& messageId);

  // Local database operations.
  void ReadMessagesFromDB(std::vector<CMessage>& messages);
  void DeleteMessageFromDB(const CMessage& message);
  struct UnreadCounts {
    int all = 0;
    int fromHelpDesk = 0;
    int other = 0;
  };
  UnreadCounts SetMessageIsRead(const CMessage& message);
  UnreadCounts CountUnread();
  // False and nothing stored for a message without an id (missing in the answer, empty,
  // or dropped by the parser for a wrong namespace).
  bool StoreMessage(const CConversation& conversation, const CMessage& message);

  const std::string& LastFault() const { return lastFault; }
  // True when the last call failed on the way (transport, HTTP or SOAP fault), not when it was
  // answered without a body or refused.
  bool LastCallFailed() const { return lastCallFailed; }
  // Counts every web call (19) and every one that failed on the way (20); none when null.
  void SetCounters(IHelpDeskCounters* counters_) { counters = counters_; }
  // The device's id asked afresh for every request (the receiver's serial number is known only
  // after start-up); while it answers empty, the id given to the constructor is sent.
  typedef std::function<std::string()> MachineIdSource;
  void SetMachineIdSource(MachineIdSource source) { machineIdSource = std::move(source); }
  std::string CurrentMachineId() const;
  // The certificates https servers are verified against (the system's by default).
  void SetCaBundle(std::string bundle) { caBundle = std::move(bundle); }
  // Run on every call's context once its endpoint is set, before anything is sent: a caller that
  // brings its own transport (an answer held in memory) sets the context's callbacks here. None
  // by default: the calls go over the network.
  typedef std::function<void(soap*)> ConnectionSetup;
  void SetConnectionSetup(ConnectionSetup setup) { connectionSetup = std::move(setup); }

 private:
  template <class Call>
  WebOutcome Run(Call call);
  // Counts the call (19) once its request is built, just before it is sent: the message's own
  // report shows the calls made before it.
  void CountRequest();

  std::string endpoint;
  std::string machineId;
  MachineIdSource machineIdSource;
  WQDomHelpDesk::HelpDeskDataBaseRegistry& registry;
  ExtgSOAP::Timeouts timeouts;
  std::string lastFault;
  bool lastCallFailed = false;
  std::string caBundle = ExtgSOAP::kSystemCaBundle;
  IHelpDeskCounters* counters = nullptr;
  bool counted = false;  // a failure is counted (20) only for a call that was counted
  ConnectionSetup connectionSetup;
};

}  // namespace NSHelpDeskServiceClasses
