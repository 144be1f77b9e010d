#include "Utils/Threads/IdleThread.h"

#include "Utils/Logging/Log.h"
#include "Utils/Threads/IRunnable.h"
#include "Utils/Threads/Thread.h"
#include "Utils/Threads/ThreadPriority.h"

namespace {

// Owned by the run, and polls the run rather than this object, so a spin that outlives a timed-out
// join touches nothing that was freed.
class Spin : public IRunnable {
 public:
  void Run() override {
    while (!Util::Thread::IsCurrentRunStopRequested()) {
    }
  }
};

}  // namespace

IdleThread::IdleThread() : m_Thread(std::make_unique<Util::Thread>("*IdleThread", std::make_shared<Spin>())) {
  m_Thread->SetPriority(Util::ThreadPriority::Idle);
}

// The thread's destructor asks for the stop and joins for its stop time-out.
IdleThread::~IdleThread() = default;

void IdleThread::Start() { m_Thread->Start(); }

void IdleThread::Stop() {
  if (Util::IsLoggingEnabled()) Util::Log("IdleThread: m_Thread->Abort()", true, Util::LogDefault);
  m_Thread->RequestStop();
}

bool IdleThread::IsRunning() const { return m_Thread->IsRunning(); }

const std::string& IdleThread::GetName() const { return m_Thread->GetName(); }
