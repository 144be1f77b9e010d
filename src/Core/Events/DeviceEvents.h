#pragma once
// The events the device manager publishes, and the sink through which they leave it. The core
// registry installs a sink that forwards into its event hub, and removes it (SetEventSink(nullptr))
// before the hub goes; after that call returns no device thread is inside the sink any more.

namespace YQcore {
namespace Events {

// The GNSS board state changed (0 not connected, 1 connecting, 2 connected and working).
struct ReceiverStateEvent {
  int state = 0;
};

// The application is closing: the running flag is already cleared when it is raised.
struct ApplicationClosingEvent {};

}  // namespace Events
}  // namespace YQcore

class IDeviceEventSink {
 public:
  virtual ~IDeviceEventSink() = default;
  // Called on the thread that changed the state; must not install or remove sinks itself.
  virtual void Publish(const YQcore::Events::ReceiverStateEvent& event) = 0;
  virtual void Publish(const YQcore::Events::ApplicationClosingEvent&) {}
};
