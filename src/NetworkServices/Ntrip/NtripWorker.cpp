#include "NetworkServices/Ntrip/NtripWorker.h"

#include "Utils/Threads/Thread.h"

namespace Ntrip {

NtripWorker::NtripWorker(std::shared_ptr<NtripSession> session)
    : session_(std::move(session)), thread_(std::make_unique<Util::Thread>(session_->Role(), session_)) {
  thread_->SetStopTimeout(kStopBoundMs);
}

NtripWorker::~NtripWorker() { Stop(); }

void NtripWorker::Start() {
  session_->PrepareStart();
  thread_->Start();
}

void NtripWorker::Stop() {
  session_->RequestStop();
  thread_->RequestStop();
  thread_->Join(kStopBoundMs);
}

}  // namespace Ntrip
