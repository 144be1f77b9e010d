#include "Utils/Threads/ThreadPriority.h"

#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>

namespace Util {
namespace {

constexpr std::size_t kSystemNameBytes = 15;

int NiceValueOf(int priority) {
  static const int kNice[] = {-15, -10, -5, 0, 5, 10, 15};
  if (priority < 0) return kNice[0];
  if (priority >= ThreadPriority::Idle) return 19;
  return kNice[priority];
}

}  // namespace

bool ApplyThreadPriority(int threadId, int priority) {
  sched_param param{};
  const int policy = priority >= ThreadPriority::Idle ? SCHED_IDLE : SCHED_OTHER;
  bool applied = ::sched_setscheduler(threadId, policy, &param) == 0;
  applied = ::setpriority(PRIO_PROCESS, static_cast<id_t>(threadId), NiceValueOf(priority)) == 0 && applied;
  return applied;
}

std::string ShortThreadName(const std::string& name) {
  if (name.size() <= kSystemNameBytes) return name;
  std::size_t length = kSystemNameBytes;
  // Step back over continuation bytes so that no character is cut in half.
  while (length > 0 && (static_cast<unsigned char>(name[length]) & 0xC0) == 0x80) --length;
  return name.substr(0, length);
}

void SetCurrentThreadName(const std::string& name) {
  ::pthread_setname_np(::pthread_self(), ShortThreadName(name).c_str());
}

}  // namespace Util
