#pragma once
// The last stage of a port's incoming data: the sink of the port's stream parser. It delivers each
// decoded message to the listeners subscribed to (format, id) in three passes (every message,
// every message of the format, exactly this message; an empty text is the wildcard), then hands
// it to the epoch assembler.
//
// Listeners are called with the dispatcher's lock held (so an unsubscribed listener is never
// called afterwards), over a copy of each key's set: a listener may subscribe or unsubscribe
// from inside its own call, and the change shows from the next message.

#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <string>

#include "ReceiverConnection/EpochAssembler.h"
#include "ReceiverConnection/Listeners.h"
#include "ReceiverData/Runtime/IParsedMessageSink.h"

namespace WQRM {

using IMessageSink = ::IParsedMessageSink;

class MessageDispatcher : public IParsedMessageSink {
 public:
  explicit MessageDispatcher(EpochSource* source) : assembler_(source) {}
  ~MessageDispatcher() override = default;
  MessageDispatcher(const MessageDispatcher&) = delete;
  MessageDispatcher& operator=(const MessageDispatcher&) = delete;

  // IParsedMessageSink, on the parser's worker.
  IGnssMessage* CreateMessage(ParsedMessageInfo* record) override;
  int Dispatch(IGnssMessage* message) override;
  int OnMessage(IGnssMessage* message) { return Dispatch(message); }

  // Always 1.
  int Subscribe(IGnssMessageListener* listener, const std::string& format, const std::string& id);
  void Unsubscribe(IGnssMessageListener* listener);
  // Keys stay once made, so this stays true after the last listener left (and the link's parser
  // feed stays with it).
  bool HasSubscribers() const { return hasKeys_.load(); }

  int RegisterEpochListener(IEpochListener* listener);
  void UnregisterEpochListener(IEpochListener* listener) { assembler_.RemoveEpochListener(listener); }
  int AddEpochListener(IEpochListener* listener) { return RegisterEpochListener(listener); }
  void RemoveEpochListener(IEpochListener* listener) { UnregisterEpochListener(listener); }
  bool HasEpochListeners() const { return assembler_.HasEpochListeners(); }

  EpochDelimiters* GetEpochDelimiters() { return &assembler_; }
  EpochAssembler* GetEpochAssembler() { return &assembler_; }

 private:
  using ListenerTable = std::map<std::string, std::map<std::string, std::set<IGnssMessageListener*>>>;

  void DeliverTo(const std::string& format, const std::string& id, const boost::intrusive_ptr<IGnssMessage>& message);

  mutable std::recursive_mutex lock_;
  ListenerTable table_;
  std::atomic<bool> hasKeys_{false};
  EpochAssembler assembler_;
};

}  // namespace WQRM
