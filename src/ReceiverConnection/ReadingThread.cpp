/*
 * Keeps one port read by running the current mode's reader in a loop and choosing the next mode
 * after each read. RequestMode only stores the wanted mode and interrupts the reader; the switch
 * itself happens in Loop::Run once Read returns. The modes and the stop flag are atomics shared by
 * callers and the loop, while the readers and the port have a lock each. Start goes through Stop
 * first, so an object can be run again.
 */
#include "ReceiverConnection/ReadingThread.h"

#include "Utils/Threads/IRunnable.h"
#include "Utils/Threads/Thread.h"

#include <atomic>
#include <map>

namespace WQRM {

struct ReadingThread::Loop : public IRunnable {
  Loop(ReceiverModelState& modelState, std::shared_ptr<Util::IWaitClock> waitClock)
      : state(modelState), clock(std::move(waitClock)) {}

  void Run() override;
  PortReader* GetReader(int mode);
  void InterruptAll();

  // Held by reference, so the state must outlive the run.
  ReceiverModelState& state;
  std::shared_ptr<Util::IWaitClock> clock;
  std::mutex readersLock;
  // Entries are never removed or replaced, so a pointer from GetReader stays valid as long as this
  // Loop.
  std::map<int, std::unique_ptr<PortReader>> readers;
  std::mutex portLock;
  PortHandle port;
  ModeEvent modeEvent;
  std::atomic<int> current{ReceiverModelMode::Stream};
  // 0 means no request, so the loop can't be switched to mode 0 this way.
  std::atomic<int> requested{0};
  std::atomic<bool> stopping{false};
};

ReadingThread::ReadingThread(ReceiverModelState& state, std::shared_ptr<Util::IWaitClock> clock)
    : loop_(std::make_shared<Loop>(state, std::move(clock))),
      thread_(std::make_unique<Util::Thread>("ReadingThread", loop_)) {
  thread_->SetPriority(kPriority);
}

ReadingThread::~ReadingThread() { Stop(); }

void ReadingThread::SetSource(PortHandle port) {
  std::lock_guard<std::mutex> guard(loop_->portLock);
  loop_->port = std::move(port);
}

void ReadingThread::Start() {
  // Ends an earlier run first; its loop could otherwise overwrite the modes reset below.
  Stop();
  loop_->current = ReceiverModelMode::Stream;
  loop_->requested = 0;
  loop_->stopping = false;
  loop_->state.SetNormalReading(true);
  thread_->Start();
  thread_->WaitForStart(-1);
}

bool ReadingThread::Stop() {
  loop_->stopping = true;
  thread_->RequestStop();
  loop_->current = ReceiverModelMode::Stopped;
  // Every reader, not just the current one, since the loop may be changing modes at this moment.
  loop_->InterruptAll();
  // The read under way ends on its own time-out (up to half a second on a quiet port).
  const bool joined = thread_->Join(-1);
  // Set again because the loop may have stored its next mode after the first assignment, just
  // before it ended.
  loop_->current = ReceiverModelMode::Stopped;
  return joined;
}

bool ReadingThread::IsRunning() const { return thread_->IsRunning(); }

PortReader* ReadingThread::GetReader(int mode) { return loop_->GetReader(mode); }

PortReader* ReadingThread::Loop::GetReader(int mode) {
  // Callers and the loop both come here; the lock keeps two of them from making the same reader
  // twice.
  std::lock_guard<std::mutex> guard(readersLock);
  auto found = readers.find(mode);
  if (found != readers.end()) return found->second.get();
  std::unique_ptr<PortReader> reader;
  switch (mode) {
    case ReceiverModelMode::Stopped:
      reader = std::make_unique<NullReader>(state);
      break;
    case ReceiverModelMode::Idle:
      reader = std::make_unique<IdleReader>(state);
      break;
    case ReceiverModelMode::Stream:
      reader = std::make_unique<StreamReader>(state);
      break;
    case ReceiverModelMode::Download:
      reader = std::make_unique<DownloadReader>(state, clock);
      break;
    default: return nullptr;
  }
  PortReader* made = reader.get();
  readers.emplace(mode, std::move(reader));
  return made;
}

DownloadReader* ReadingThread::GetDownloadReader() {
  // The cast holds because GetReader makes nothing but a DownloadReader for this mode.
  return static_cast<DownloadReader*>(GetReader(ReceiverModelMode::Download));
}

void ReadingThread::AddListener(int mode, IStreamListener* listener) {
  if (PortReader* reader = GetReader(mode)) reader->AddListener(listener);
}

void ReadingThread::RemoveListener(int mode, IStreamListener* listener) {
  if (PortReader* reader = GetReader(mode)) reader->RemoveListener(listener);
}

void ReadingThread::RequestMode(int mode) {
  const int current = loop_->current.load();
  if (mode == current || current == ReceiverModelMode::Stopped || GetReader(mode) == nullptr) return;
  // Stored before the reader is interrupted, so the loop finds it when Read returns. A second
  // request before that replaces the first.
  loop_->requested = mode;
  if (PortReader* reader = GetReader(current)) reader->RequestStop();
}

int ReadingThread::GetMode() const { return loop_->current.load(); }

void ReadingThread::StartTransfer(const std::string& path, int trailing) {
  GetDownloadReader()->SetRequest(path, trailing);
}

ReadingThread::ModeEvent& ReadingThread::GetModeEvent() { return loop_->modeEvent; }

void ReadingThread::Loop::InterruptAll() {
  std::lock_guard<std::mutex> guard(readersLock);
  for (auto& entry : readers) entry.second->RequestStop();
}

void ReadingThread::Loop::Run() {
  while (!stopping.load()) {
    const int mode = current.load();
    PortReader* reader = GetReader(mode);
    if (reader == nullptr) return;
    // Clears a stop left from an earlier interruption, which would otherwise end the new read too.
    reader->ClearStop();
    // A request that came after the last switch but before the stop above was cleared would be
    // lost with the read it interrupted: look once more before reading.
    if (requested.load() == 0 && !stopping.load()) {
      PortHandle source;
      {
        std::lock_guard<std::mutex> guard(portLock);
        // The copied handle keeps the port alive during the read, and SetSource need not wait for
        // the read to end; a new port is used from the next read on.
        source = port;
      }
      reader->Read(source);
    }
    if (stopping.load()) return;
    // Taken and cleared in one step, so a request arriving meanwhile is kept for the next round.
    const int request = requested.exchange(0);
    const int next = request != 0 ? request : (mode == ReceiverModelMode::Stream ? ReceiverModelMode::Stream
                                                                                 : ReceiverModelMode::Idle);
    // Stored before the event, so a handler that calls GetMode gets the new mode. The event also
    // comes when the mode stayed the same.
    current = next;
    state.SetDataMode(next == ReceiverModelMode::Stream);
    modeEvent.Raise(static_cast<ReceiverModelMode::EReceiverModelMode>(next));
  }
}

}  // namespace WQRM
