#include "Utils/Threads/IdleThread.h"

#include "Utils/Logging/Log.h"
#include "Utils/Threads/Thread.h"
#include "Utils/Threads/ThreadPriority.h"

IdleThread::IdleThread() : m_Thread(std::make_unique<Util::Thread>("*IdleThread", this)) {
  m_Thread->SetPriority(Util::ThreadPriority::Idle);
}

IdleThread::~IdleThread() {
  // The body polls m_Thread: it must have ended before the pointer goes.
  m_Thread->RequestStop();
  m_Thread->Join(Util::Thread::kDefaultStopTimeoutMs);
  m_Thread.reset();
}

void IdleThread::Start() { m_Thread->Start(); }

void IdleThread::Stop() {
  if (Util::IsLoggingEnabled()) Util::Log("IdleThread: m_Thread->Abort()", true, Util::LogDefault);
  m_Thread->RequestStop();
}

bool IdleThread::IsRunning() const { return m_Thread->IsRunning(); }

const std::string& IdleThread::GetName() const { return m_Thread->GetName(); }

void IdleThread::Run() {
  while (!m_Thread->IsStopRequested()) {
  }
}
