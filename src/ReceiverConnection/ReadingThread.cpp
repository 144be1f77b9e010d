#include "ReceiverConnection/ReadingThread.h"

namespace WQRM {

ReadingThread::ReadingThread(ReceiverModelState& state, std::shared_ptr<IWaitClock> clock)
    : state_(state), clock_(std::move(clock)), thread_(std::make_unique<Util::Thread>("ReadingThread", static_cast<IRunnable*>(this))) {
  thread_->SetPriority(kPriority);
}

ReadingThread::~ReadingThread() { Stop(); }

void ReadingThread::SetSource(PortHandle port) {
  std::lock_guard<std::mutex> guard(portLock_);
  port_ = std::move(port);
}

void ReadingThread::Start() {
  Stop();
  current_ = ReceiverModelMode::Stream;
  requested_ = 0;
  stopping_ = false;
  state_.SetNormalReading(true);
  thread_->Start();
  thread_->WaitForStart(-1);
}

bool ReadingThread::Stop() {
  stopping_ = true;
  thread_->RequestStop();
  current_ = ReceiverModelMode::Stopped;
  InterruptAll();
  const bool joined = thread_->Join(-1);
  current_ = ReceiverModelMode::Stopped;
  return joined;
}

bool ReadingThread::IsRunning() const { return thread_->IsRunning(); }

PortReader* ReadingThread::GetReader(int mode) {
  std::lock_guard<std::mutex> guard(readersLock_);
  auto found = readers_.find(mode);
  if (found != readers_.end()) return found->second.get();
  std::unique_ptr<PortReader> reader;
  switch (mode) {
    case ReceiverModelMode::Stopped: reader = std::make_unique<NullReader>(state_); break;
    case ReceiverModelMode::Idle: reader = std::make_unique<IdleReader>(state_); break;
    case ReceiverModelMode::Stream: reader = std::make_unique<StreamReader>(state_); break;
    case ReceiverModelMode::Download: reader = std::make_unique<DownloadReader>(state_, clock_); break;
    default: return nullptr;
  }
  PortReader* made = reader.get();
  readers_.emplace(mode, std::move(reader));
  return made;
}

DownloadReader* ReadingThread::GetDownloadReader() {
  return static_cast<DownloadReader*>(GetReader(ReceiverModelMode::Download));
}

void ReadingThread::AddListener(int mode, IStreamListener* listener) {
  if (PortReader* reader = GetReader(mode)) reader->AddListener(listener);
}

void ReadingThread::RemoveListener(int mode, IStreamListener* listener) {
  if (PortReader* reader = GetReader(mode)) reader->RemoveListener(listener);
}

void ReadingThread::SetPortLostHandler(std::function<void()> handler) {
  static_cast<StreamReader*>(GetReader(ReceiverModelMode::Stream))->SetPortLostHandler(std::move(handler));
}

void ReadingThread::RequestMode(int mode) {
  const int current = current_.load();
  if (mode == current || current == ReceiverModelMode::Stopped || GetReader(mode) == nullptr) return;
  requested_ = mode;
  if (PortReader* reader = GetReader(current)) reader->RequestStop();
}

void ReadingThread::StartTransfer(const std::string& path, int trailing) {
  GetDownloadReader()->SetRequest(path, trailing);
}

void ReadingThread::InterruptAll() {
  std::lock_guard<std::mutex> guard(readersLock_);
  for (auto& entry : readers_) entry.second->RequestStop();
}

void ReadingThread::Run() {
  while (!stopping_.load()) {
    const int mode = current_.load();
    PortReader* reader = GetReader(mode);
    if (reader == nullptr) return;
    reader->ClearStop();
    // A request that came after the last switch but before the stop above was cleared would be
    // lost with the read it interrupted: look once more before reading.
    if (requested_.load() == 0 && !stopping_.load()) {
      PortHandle port;
      {
        std::lock_guard<std::mutex> guard(portLock_);
        port = port_;
      }
      reader->Read(port);
    }
    if (stopping_.load()) return;
    const int request = requested_.exchange(0);
    const int next = request != 0 ? request : (mode == ReceiverModelMode::Stream ? ReceiverModelMode::Stream
                                                                                 : ReceiverModelMode::Idle);
    current_ = next;
    state_.SetDataMode(next == ReceiverModelMode::Stream);
    modeEvent_.Raise(static_cast<ReceiverModelMode::EReceiverModelMode>(next));
  }
}

}  // namespace WQRM
