/*
 * Pairs a fresh port with a fresh worker for each connect and swaps them under one lock. The slow
 * work, connecting and stopping, runs on local copies outside that lock, so the state can be asked
 * for and a stop requested in the meantime.
 */
#include "ReceiverConnection/PortConnectionHolder.h"

namespace WQRM {

void PortConnectionHolder::Prepare() {
  std::shared_ptr<ReceiverConnection> previous;
  {
    std::lock_guard<std::mutex> guard(lock_);
    port_ = std::make_shared<Communication::PortConnection>();
    previous = std::move(worker_);
    worker_ = std::make_shared<ReceiverConnection>();
  }
  // The last holder's destructor stops and joins it; outside the lock, so GetState never waits.
  previous.reset();
}

bool PortConnectionHolder::ConnectNow(const std::wstring& address) {
  Prepare();
  std::shared_ptr<ReceiverConnection> worker;
  PortHandle port;
  {
    std::lock_guard<std::mutex> guard(lock_);
    worker = worker_;
    port = port_;
  }
  // Runs without the lock; the local copies keep worker and port alive even if Stop empties the
  // members during the call.
  const bool connected = worker->Connect(port, address);
  if (!connected) Stop();
  return connected;
}

bool PortConnectionHolder::Connect(const std::wstring& address, bool asynchronous) {
  Prepare();
  std::shared_ptr<ReceiverConnection> worker;
  PortHandle port;
  {
    std::lock_guard<std::mutex> guard(lock_);
    worker = worker_;
    port = port_;
  }
  const bool started = worker->Start(port, address, asynchronous);
  if (!started) Stop();
  return started;
}

int PortConnectionHolder::GetState() const {
  std::lock_guard<std::mutex> guard(lock_);
  return worker_ ? worker_->GetState() : 0;
}

void PortConnectionHolder::Stop() {
  std::shared_ptr<ReceiverConnection> worker;
  {
    std::lock_guard<std::mutex> guard(lock_);
    // Moving the worker out leaves the member empty, so a second Stop, such as the destructor's
    // after a failed connect, finds nothing to do and GetState answers 0.
    worker = std::move(worker_);
    port_.reset();
  }
  if (worker) worker->Stop();
}

PortHandle PortConnectionHolder::TakePort() {
  PortHandle port;
  {
    std::lock_guard<std::mutex> guard(lock_);
    // Copied before Stop, which drops the holder's own reference; the caller gets the port only
    // after the worker has stopped.
    port = port_;
  }
  Stop();
  return port;
}

}  // namespace WQRM
