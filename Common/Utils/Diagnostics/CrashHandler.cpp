#include "Utils/Diagnostics/CrashHandler.h"

#include "Utils/Diagnostics/SehReport.h"
#include "Utils/Threads/ThreadId.h"

#include <execinfo.h>
#include <pthread.h>
#include <signal.h>
#include <ucontext.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <mutex>

namespace Util {
namespace {

constexpr std::size_t kSignalStackBytes = 256 * 1024;
// A report that hangs (a lock held by the faulting code) must not keep the process alive.
constexpr unsigned kReportSecondsLimit = 10;
// Faults this close below or inside the lowest part of a thread's stack count as overflows.
constexpr std::uintptr_t kStackGuardSlack = 64 * 1024;

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE};

std::atomic<bool> g_installed{false};
std::atomic<std::int32_t> g_reportingThread{0};

thread_local std::uintptr_t t_stackLow = 0;
thread_local std::uintptr_t t_stackHigh = 0;

void NoteStackBounds() {
  pthread_attr_t attributes;
  if (::pthread_getattr_np(::pthread_self(), &attributes) != 0) return;
  void* low = nullptr;
  std::size_t size = 0;
  if (::pthread_attr_getstack(&attributes, &low, &size) == 0) {
    t_stackLow = reinterpret_cast<std::uintptr_t>(low);
    t_stackHigh = t_stackLow + size;
  }
  ::pthread_attr_destroy(&attributes);
}

bool IsNearStackLimit(const void* address) {
  const auto value = reinterpret_cast<std::uintptr_t>(address);
  if (t_stackLow == 0 || value == 0) return false;
  return value + kStackGuardSlack >= t_stackLow && value < t_stackLow + kStackGuardSlack;
}

const void* InstructionAddress(void* context, const siginfo_t* info) {
  const auto* user = static_cast<const ucontext_t*>(context);
#if defined(__x86_64__)
  if (user) return reinterpret_cast<const void*>(user->uc_mcontext.gregs[REG_RIP]);
#elif defined(__aarch64__)
  if (user) return reinterpret_cast<const void*>(user->uc_mcontext.pc);
#elif defined(__arm__)
  if (user) return reinterpret_cast<const void*>(user->uc_mcontext.arm_pc);
#endif
  return info->si_addr;
}

void EndWithSignal(int signal) {
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  ::sigemptyset(&fallback.sa_mask);
  ::sigaction(signal, &fallback, nullptr);
  // The handler runs with the signal blocked; let the default action take the process down.
  sigset_t own;
  ::sigemptyset(&own);
  ::sigaddset(&own, signal);
  ::pthread_sigmask(SIG_UNBLOCK, &own, nullptr);
  ::raise(signal);
  ::_exit(128 + signal);
}

void OnFatalSignal(int signal, siginfo_t* info, void* context) {
  const std::int32_t self = GetCurrentThreadId();
  std::int32_t expected = 0;
  if (!g_reportingThread.compare_exchange_strong(expected, self)) {
    // A fault inside the report itself ends at once; a second thread's fault waits for the first
    // report, which ends the process.
    if (expected == self) EndWithSignal(signal);
    for (;;) ::pause();
  }
  ::alarm(kReportSecondsLimit);
  SehRecord record;
  record.signal = signal;
  record.signalCode = info ? info->si_code : 0;
  record.faultAddress = info ? info->si_addr : nullptr;
  record.address = info ? InstructionAddress(context, info) : nullptr;
  record.code = ExceptionCodeOfSignal(signal, record.signalCode, IsNearStackLimit(record.faultAddress));
  ReportStructuredException(record);
  EndWithSignal(signal);
}

}  // namespace

AlternateSignalStack::AlternateSignalStack() {
  NoteStackBounds();
  memory_ = std::malloc(kSignalStackBytes);
  if (!memory_) return;
  stack_t stack{};
  stack.ss_sp = memory_;
  stack.ss_size = kSignalStackBytes;
  installed_ = ::sigaltstack(&stack, &previous_) == 0;
}

AlternateSignalStack::~AlternateSignalStack() {
  if (installed_) {
    stack_t restore = previous_;
    if (restore.ss_sp == nullptr) restore.ss_flags = SS_DISABLE;
    restore.ss_flags &= ~SS_ONSTACK;
    ::sigaltstack(&restore, nullptr);
  }
  std::free(memory_);
}

void InstallCrashHandler() {
  static std::once_flag once;
  std::call_once(once, [] {
    // backtrace loads its unwinder on first use; do that now rather than inside a fault.
    void* frame = nullptr;
    ::backtrace(&frame, 1);
    static AlternateSignalStack* installingThreadStack = new AlternateSignalStack;
    (void)installingThreadStack;
    struct sigaction action {};
    action.sa_sigaction = &OnFatalSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    ::sigemptyset(&action.sa_mask);
    for (int signal : kFatalSignals) ::sigaction(signal, &action, nullptr);
    g_installed = true;
  });
}

bool IsCrashHandlerInstalled() { return g_installed; }

}  // namespace Util
