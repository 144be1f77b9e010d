#pragma once
// The worker that brings one freshly opened receiver port to a board that answers commands: the
// TCP console login, quieting the board's output, the port test, the serial rate search and rate
// change, and the choice of hardware flow control. It runs in the caller or on its own thread
// "ReceiverConnection", keeps nothing of the port once the attempt is over (the port stays open
// for the connector to hand on), and reads the board's answers itself, before any reading thread
// exists.
//
// Stop is seen only between rate tests (before each test step and each try of the rate search);
// a pause or read under way runs to its end. Every one of them is bounded, so Stop always joins.
// The fixed lines of the sequence carry no checksum.

#include <memory>
#include <mutex>
#include <string>

#include "ReceiverConnection/PortChannel.h"

namespace Util {
class Thread;
}

namespace WQRM {

// The port and the parsed address of one attempt.
class ConnectionTarget {
 public:
  // Takes the port only when the address parses.
  bool SetTarget(PortHandle port, const std::wstring& addressText);
  // Never empty: without a port, a connection that was never opened (every step on it fails).
  PortHandle GetPort() const;
  Communication::PortAddress GetAddress() const;
  void ClosePort();
  void Release();

 private:
  mutable std::mutex lock_;
  PortHandle port_;
  Communication::PortAddress address_;
};

class ReceiverConnection {
 public:
  enum State { Idle = 0, Connecting = 1, Connected = 2 };
  static constexpr int kLoginReadMs = 5000;
  static constexpr int kSettleMs = 100;
  static constexpr int kSlowPortSettleMs = 200;
  static constexpr int kPortTestMs = 1500;
  static constexpr int kFlowTestMs = 500;
  static constexpr int kReplyGapMs = 100;
  static constexpr int kDetectionPasses = 3;

  ReceiverConnection();
  ~ReceiverConnection();
  ReceiverConnection(const ReceiverConnection&) = delete;
  ReceiverConnection& operator=(const ReceiverConnection&) = delete;

  // The short connect: open (with the console login on TCP), RTS/CTS on, the address's rate.
  // Nothing else is sent.
  bool Connect(PortHandle port, const std::wstring& address);
  // The whole sequence, on the thread (asynchronous: true at once) or in the caller.
  bool Start(PortHandle port, const std::wstring& address, bool asynchronous);
  // The full connect sequence of a claimed attempt, in the caller (the thread's body runs it too).
  bool Run();
  // Stops and joins the thread; state 0.
  void Stop();
  int GetState() const;

 private:
  // The target, the state and the steps of the sequence: shared with the thread's run.
  class Loop;

  bool Claim(PortHandle port, const std::wstring& address);

  std::shared_ptr<Loop> loop_;
  std::unique_ptr<Util::Thread> thread_;
};

// The address text with the console password (the last field of "tcp:host:port:user:password")
// replaced by "****", for every log and display text.
std::wstring MaskAddressPassword(const std::wstring& address);

}  // namespace WQRM
