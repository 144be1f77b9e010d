#pragma once
// The one way a receiver connection writes to its port: it holds the open port, serialises
// writes, refuses them while closed or while the port state does not allow sending (unless a
// write is forced), and shows every successful write to its write listeners.

#include <atomic>
#include <memory>
#include <mutex>

#include "ReceiverConnection/ListenerSet.h"
#include "ReceiverConnection/Listeners.h"
#include "ReceiverConnection/ReceiverModelState.h"
#include "Utils/Ports/PortConnection.h"

namespace WQRM {

using PortHandle = std::shared_ptr<Communication::PortConnection>;

class PortChannel {
 public:
  explicit PortChannel(const ReceiverModelState& state) : state_(state) {}
  virtual ~PortChannel() = default;
  PortChannel(const PortChannel&) = delete;
  PortChannel& operator=(const PortChannel&) = delete;

  // The count written, 0 when refused, -1 when the port is not open.
  int Write(const char* data, int length);
  bool WriteString(const char* text, bool force);
  bool WriteText(const char* text, bool force) { return WriteString(text, force); }
  bool IsOpen() const;
  // The open port's address kind; 0 when closed or without an open port.
  int GetPortKind() const;
  // Refuses further calls and closes the held port (it stays held).
  void Close();
  // Refuses further calls and hands the port out.
  PortHandle Detach();
  PortHandle TakePort() { return Detach(); }
  // Holds the port and accepts calls again.
  void Attach(PortHandle port);
  void SetPort(PortHandle port) { Attach(std::move(port)); }
  PortHandle GetPort() const;

  void AddWriteListener(IWriteListener* listener) { writeListeners_.Add(listener); }
  void RemoveWriteListener(IWriteListener* listener) { writeListeners_.Remove(listener); }

 private:
  void Report(const char* data, int length);

  const ReceiverModelState& state_;
  mutable std::mutex lock_;
  PortHandle port_;
  std::atomic<int> closed_{1};
  ListenerSet<IWriteListener> writeListeners_;
};

using PortBinding = PortChannel;

}  // namespace WQRM
