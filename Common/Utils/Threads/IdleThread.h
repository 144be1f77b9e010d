#pragma once
// A thread at idle priority that only spins: the processor time it gets is the time no other
// thread wanted, which makes the idle share visible in the processor-usage table.

#include <memory>
#include <string>

namespace Util {
class Thread;
}

class IdleThread {
 public:
  IdleThread();  // not started
  ~IdleThread();

  IdleThread(const IdleThread&) = delete;
  IdleThread& operator=(const IdleThread&) = delete;

  void Start();
  // Requests the end; does not wait for it.
  void Stop();
  bool IsRunning() const;
  const std::string& GetName() const;

 private:
  std::unique_ptr<Util::Thread> m_Thread;
};
