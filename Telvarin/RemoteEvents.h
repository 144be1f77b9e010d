#pragma once
// The events the library raises towards the main program. Handlers are plain functions with a
// context pointer, so nothing of the main program's making is stored here; one handler per
// context, called in the order of the context values.

#include "IRemoteCommandRequest.h"

#include "Utils/Events/TEvent.h"

#include <mutex>

namespace Telvarin {

using RequestEvent = EventHandling::TMarshaledEventWithParameter<IRemoteCommandRequest*, std::mutex>;
using MessageEvent = EventHandling::TMarshaledEventWithParameter<const char*, std::mutex>;
using IRequestEvent = EventHandling::ITEvent<IRemoteCommandRequest*, RequestEvent::Handler>;
using IMessageEvent = EventHandling::ITEvent<const char*, MessageEvent::Handler>;
using IClosedEvent = EventHandling::ITEvent<int, EventHandling::ProxiForMarshalFunction0<int>::Handler>;

template <class Event, class Value>
void RaiseEvent(Event& event, Value value) {
  event.Raise(value);
}

}  // namespace Telvarin
