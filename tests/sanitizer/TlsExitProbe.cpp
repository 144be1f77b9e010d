// tls-exit-probe MODULE THREADS: loads MODULE (TlsProbeModule), has THREADS threads each keep a
// 777-byte block referred to only from their storage in the module, loses one 12345-byte block,
// and exits with the threads still blocked, so the leak check at exit must stop and scan them.

#include <dlfcn.h>
#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using Hold = void* (*)(std::size_t);

Hold hold = nullptr;
int blocker[2] = {-1, -1};
std::atomic<int> ready{0};

void* Keep(void* index) {
  // As many blocks of the module's storage size first as the thread's index says, so that the
  // storage blocks of the threads fall on every place in a page; they stay on this stack.
  void* before[256];
  const auto skip = reinterpret_cast<std::uintptr_t>(index) % 256;
  for (std::uintptr_t i = 0; i < skip; ++i) before[i] = std::malloc(24);
  hold(777);
  ready.fetch_add(1);
  char byte = before[0] ? 0 : 1;
  // Never written: the thread stays here until the process ends.
  while (::read(blocker[0], &byte, 1) != 0) {
  }
  return nullptr;
}

// On a thread that has ended, so no stack left behind still holds the pointer.
void* Lose(void*) {
  char* lost = static_cast<char*>(std::malloc(12345));
  lost[0] = 1;
  return lost[0] == 1 ? nullptr : lost;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: tls-exit-probe MODULE THREADS\n");
    return 2;
  }
  void* module = ::dlopen(argv[1], RTLD_NOW);
  hold = module ? reinterpret_cast<Hold>(::dlsym(module, "TlsProbeHold")) : nullptr;
  if (!hold || ::pipe(blocker) != 0) {
    std::fprintf(stderr, "tls-exit-probe: %s\n", module ? "no TlsProbeHold" : ::dlerror());
    return 2;
  }
  const int threads = std::stoi(argv[2]);
  pthread_attr_t attributes;
  ::pthread_attr_init(&attributes);
  ::pthread_attr_setstacksize(&attributes, 256 * 1024);
  ::pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
  for (int i = 0; i < threads; ++i) {
    pthread_t thread;
    if (::pthread_create(&thread, &attributes, &Keep, reinterpret_cast<void*>(static_cast<std::uintptr_t>(i))) != 0) {
      std::fprintf(stderr, "tls-exit-probe: thread %d not started\n", i);
      return 2;
    }
  }
  pthread_t loser;
  ::pthread_create(&loser, nullptr, &Lose, nullptr);
  ::pthread_join(loser, nullptr);
  while (ready.load() < threads) ::sched_yield();
  std::printf("tls-exit-probe: %d threads hold their blocks\n", threads);
  std::fflush(stdout);
  std::exit(0);
}
