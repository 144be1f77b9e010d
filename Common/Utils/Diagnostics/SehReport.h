#pragma once
// The record of the latest processor fault and the texts of its crash report. Faults keep the
// exception codes and names by which the reports have always named them (0xC0000005
// "EXCEPTION_ACCESS_VIOLATION" and so on); the fatal-signal handler maps each signal onto one.

#include <cstdint>
#include <mutex>
#include <string>

namespace Util {

namespace ExceptionCode {
constexpr std::uint32_t DatatypeMisalignment = 0x80000002;
constexpr std::uint32_t Breakpoint = 0x80000003;
constexpr std::uint32_t SingleStep = 0x80000004;
constexpr std::uint32_t AccessViolation = 0xC0000005;
constexpr std::uint32_t InPageError = 0xC0000006;
constexpr std::uint32_t IllegalInstruction = 0xC000001D;
constexpr std::uint32_t NoncontinuableException = 0xC0000025;
constexpr std::uint32_t InvalidDisposition = 0xC0000026;
constexpr std::uint32_t ArrayBoundsExceeded = 0xC000008C;
constexpr std::uint32_t FltDenormalOperand = 0xC000008D;
constexpr std::uint32_t FltDivideByZero = 0xC000008E;
constexpr std::uint32_t FltInexactResult = 0xC000008F;
constexpr std::uint32_t FltInvalidOperation = 0xC0000090;
constexpr std::uint32_t FltOverflow = 0xC0000091;
constexpr std::uint32_t FltStackCheck = 0xC0000092;
constexpr std::uint32_t FltUnderflow = 0xC0000093;
constexpr std::uint32_t IntDivideByZero = 0xC0000094;
constexpr std::uint32_t IntOverflow = 0xC0000095;
constexpr std::uint32_t PrivInstruction = 0xC0000096;
constexpr std::uint32_t StackOverflow = 0xC00000FD;
// The code under which the device's structured-exception filters meet a thrown C++ exception;
// it has no name in the table.
constexpr std::uint32_t ThrownException = 0xE06D7363;
}  // namespace ExceptionCode

// The name of a code, "Unknown description" for a code without one.
std::string GetExceptionCodeName(std::uint32_t code);

// The exception code of a fatal signal and its si_code; a segmentation fault next to the
// thread's stack counts as a stack overflow.
std::uint32_t ExceptionCodeOfSignal(int signal, int signalCode, bool nearStackLimit);

struct SehRecord {
  std::uint32_t code = 0;
  const void* address = nullptr;       // the faulting instruction
  const void* faultAddress = nullptr;  // the memory address the fault concerns, if any
  int signal = 0;
  int signalCode = 0;
};

class SehReport {
 public:
  static SehReport& Instance();

  // Replaces the record of the previous fault.
  void Store(const SehRecord& record, const std::string& callStack);
  SehRecord GetRecord() const;
  std::string GetCallStack() const;

  // "ExceptionCode = <hex> (<name>)\nExceptionAddress = <address> " and, with the call stack, the
  // stored crash-report text and "\n". Replaces `out` and returns it.
  std::wstring& Describe(std::wstring& out, bool withCallStack) const;

 private:
  mutable std::mutex lock_;
  SehRecord record_;
  std::string callStack_;
};

// The crash-report text for a thread: version, build date, the loaded modules and (for the
// calling thread; no other thread's stack can be read) the call stack. Replaces `out`.
std::string& GetCallStackReport(std::string& out, std::int32_t threadId);

// Records the fault and dumps the thread statistics with the reason
// "SEH: " + description with call stack + " (Util::Thread)". Reports never interleave.
void ReportStructuredException(const SehRecord& record);

// A thrown exception as a guard's structured-exception filter meets it before its catch handler
// does: recorded and reported as a fault with ExceptionCode::ThrownException at the caller's
// address. The guards call it first and then report the exception by its text.
void ReportThrownAsStructured();

// Dumps the thread statistics with the reason "Exception: " + text.
void ReportException(const char* text);
inline void ReportException(const std::string& text) { ReportException(text.c_str()); }

}  // namespace Util
