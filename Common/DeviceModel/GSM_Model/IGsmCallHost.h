#pragma once
// What the GSM call worker needs of the program around it, as one small interface the device
// manager implements: the phone's power switch on the communication board, the receiver's
// corrections stream, and a router that copies one way between two streams. Tests and the
// developer tool give their own, so two workers can run in one process.

#include <memory>

namespace Util {
class IDataStream;
}

// A one-way copier between two streams on its own thread.
class IGsmCallRouter {
 public:
  virtual ~IGsmCallRouter() = default;
  // Copies everything read from source into destination until Stop.
  virtual bool Start(Util::IDataStream* source, Util::IDataStream* destination) = 0;
  virtual void Stop() = 0;
  virtual bool HasRoute() = 0;
  // Holds the copying; true when the copier acknowledged (nothing moves once it returned).
  virtual bool Pause() = 0;
  virtual void Resume() = 0;
  // Set whenever a copy moved at least one byte.
  virtual bool IsDataSeen() = 0;
  virtual void ResetDataSeen() = 0;
};

class IGsmCallHost {
 public:
  virtual ~IGsmCallHost() = default;
  // Switches the phone module (board module 1); true when the board confirmed.
  virtual bool SwitchPhone(bool on) = 0;
  // The receiver's corrections port (null while there is none).
  virtual Util::IDataStream* GetCorrectionsStream() = 0;
  virtual std::unique_ptr<IGsmCallRouter> CreateRouter() = 0;
};
