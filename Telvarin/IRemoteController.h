#pragma once
// The remote controller handed to the main program: its events, and text messages to the
// service. Released through Dll::IObject::Release, never on the library's reader thread (from
// inside one of its event handlers): its destruction waits for that thread.

#include "RemoteEvents.h"

#include "Utils/Library/DllObject.h"

namespace Telvarin {

class IRemoteController : public virtual Dll::IObject {
 public:
  virtual IRequestEvent& GetRequestEvent() = 0;
  virtual IClosedEvent& GetClosedEvent() = 0;
  // Sends the text as a GIS message to the service; true also after the connection has closed.
  virtual bool SendMessage(const char* text) = 0;
  virtual IMessageEvent& GetMessageEvent() = 0;

 protected:
  ~IRemoteController() override = default;
};

}  // namespace Telvarin
