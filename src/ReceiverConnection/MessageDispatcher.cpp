/*
 * Turns parsed records into messages and passes each one on, first to the table of subscribers and
 * then to the epoch assembler. Delivery, subscribing and unsubscribing share one recursive lock,
 * so a listener can call back in on the delivering thread while other threads wait for the
 * delivery to end. The assembler gets the message after that lock is released.
 */
#include "ReceiverConnection/MessageDispatcher.h"

#include "ReceiverData/Messages/GnssMessage.h"
#include "ReceiverData/Messages/ParsedMessageInfo.h"

namespace WQRM {

IGnssMessage* MessageDispatcher::CreateMessage(ParsedMessageInfo* record) {
  if (record == nullptr) return nullptr;
  return GnssMessage::Create(*record);
}

int MessageDispatcher::Dispatch(IGnssMessage* message) {
  if (message == nullptr) return 1;
  // Holds a reference for the whole call, so the message lives through the passes and the
  // assembler even if a listener drops its own.
  const boost::intrusive_ptr<IGnssMessage> held(message);
  const std::string format = message->GetFormat();
  const std::string id = message->GetId();
  {
    std::lock_guard<std::recursive_mutex> guard(lock_);
    // A message of format "A" and id "1" visits the keys ("",""), ("A","") and ("A","1"). A
    // listener subscribed under two of them is called twice.
    DeliverTo("", "", held);
    DeliverTo(format, "", held);
    DeliverTo(format, id, held);
  }
  assembler_.OnMessage(held);
  return 1;
}

void MessageDispatcher::DeliverTo(const std::string& format, const std::string& id,
                                  const boost::intrusive_ptr<IGnssMessage>& message) {
  // Uses find rather than operator[], so a message without subscribers adds no key to the table.
  const auto formatEntry = table_.find(format);
  if (formatEntry == table_.end()) return;
  const auto idEntry = formatEntry->second.find(id);
  if (idEntry == formatEntry->second.end()) return;
  const std::set<IGnssMessageListener*> listeners = idEntry->second;
  for (IGnssMessageListener* listener : listeners) {
    // Looked up again: an earlier listener of this message may have unsubscribed this one.
    const auto f = table_.find(format);
    if (f == table_.end()) continue;
    const auto i = f->second.find(id);
    if (i == f->second.end() || i->second.count(listener) == 0) continue;
    listener->OnMessage(message);
  }
}

int MessageDispatcher::Subscribe(IGnssMessageListener* listener, const std::string& format, const std::string& id) {
  if (listener == nullptr) return 1;
  std::lock_guard<std::recursive_mutex> guard(lock_);
  table_[format][id].insert(listener);
  hasKeys_ = true;
  return 1;
}

void MessageDispatcher::Unsubscribe(IGnssMessageListener* listener) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  for (auto& format : table_) {
    for (auto& id : format.second) id.second.erase(listener);
  }
}

int MessageDispatcher::RegisterEpochListener(IEpochListener* listener) {
  assembler_.AddEpochListener(listener);
  return 1;
}

}  // namespace WQRM
