/*
 * Turns a fault into a named exception code and writes it to the thread statistics dump.
 * ReportStructuredException is the common path: it stores the record with the current call stack
 * in the shared SehReport, has Describe format both, and passes the text on.
 * ReportThrownAsStructured builds a record of its own and takes the same path, while
 * ReportException dumps plain text and leaves the stored record alone.
 */
#include "Utils/Diagnostics/SehReport.h"

#include "Utils/Diagnostics/ExitSingleton.h"
#include "Utils/Diagnostics/ThreadStatistics.h"
#include "Utils/Text/TextConversion.h"

#include <chrono>
#include <cinttypes>
#include <csignal>
#include <cstdio>
#include <sstream>

namespace Util {
namespace {

struct CodeName {
  std::uint32_t code;
  const char* name;
};

constexpr CodeName kCodeNames[] = {
    {ExceptionCode::DatatypeMisalignment, "EXCEPTION_DATATYPE_MISALIGNMENT"},
    {ExceptionCode::Breakpoint, "EXCEPTION_BREAKPOINT"},
    {ExceptionCode::SingleStep, "EXCEPTION_SINGLE_STEP"},
    {ExceptionCode::AccessViolation, "EXCEPTION_ACCESS_VIOLATION"},
    {ExceptionCode::InPageError, "EXCEPTION_IN_PAGE_ERROR"},
    {ExceptionCode::IllegalInstruction, "EXCEPTION_ILLEGAL_INSTRUCTION"},
    {ExceptionCode::NoncontinuableException, "EXCEPTION_NONCONTINUABLE_EXCEPTION"},
    {ExceptionCode::InvalidDisposition, "EXCEPTION_INVALID_DISPOSITION"},
    {ExceptionCode::ArrayBoundsExceeded, "EXCEPTION_ARRAY_BOUNDS_EXCEEDED"},
    {ExceptionCode::FltDenormalOperand, "EXCEPTION_FLT_DENORMAL_OPERAND"},
    {ExceptionCode::FltDivideByZero, "EXCEPTION_FLT_DIVIDE_BY_ZERO"},
    {ExceptionCode::FltInexactResult, "EXCEPTION_FLT_INEXACT_RESULT"},
    {ExceptionCode::FltInvalidOperation, "EXCEPTION_FLT_INVALID_OPERATION"},
    {ExceptionCode::FltOverflow, "EXCEPTION_FLT_OVERFLOW"},
    {ExceptionCode::FltStackCheck, "EXCEPTION_FLT_STACK_CHECK"},
    {ExceptionCode::FltUnderflow, "EXCEPTION_FLT_UNDERFLOW"},
    {ExceptionCode::IntDivideByZero, "EXCEPTION_INT_DIVIDE_BY_ZERO"},
    {ExceptionCode::IntOverflow, "EXCEPTION_INT_OVERFLOW"},
    {ExceptionCode::PrivInstruction, "EXCEPTION_PRIV_INSTRUCTION"},
    {ExceptionCode::StackOverflow, "EXCEPTION_STACK_OVERFLOW"},
};

// Keeps two faults on two threads from mixing one record and its report.
std::recursive_timed_mutex& ReportLock() {
  // Allocated once and never deleted, so a report made during process exit still finds a live
  // mutex.
  static auto* lock = new std::recursive_timed_mutex;
  return *lock;
}

// SIGFPE covers integer faults as well as floating-point ones, so only the signal code tells them
// apart. Codes without a case of their own count as an invalid operation.
std::uint32_t CodeOfFloatingPointSignal(int signalCode) {
  switch (signalCode) {
    case FPE_INTDIV:
      return ExceptionCode::IntDivideByZero;
    case FPE_INTOVF:
      return ExceptionCode::IntOverflow;
    case FPE_FLTDIV:
      return ExceptionCode::FltDivideByZero;
    case FPE_FLTOVF:
      return ExceptionCode::FltOverflow;
    case FPE_FLTUND:
      return ExceptionCode::FltUnderflow;
    case FPE_FLTRES:
      return ExceptionCode::FltInexactResult;
    case FPE_FLTSUB:
      return ExceptionCode::ArrayBoundsExceeded;
    default:
      return ExceptionCode::FltInvalidOperation;
  }
}

// Pads to 16 uppercase digits without a prefix: 0x7F12 becomes 0000000000007F12, and null becomes
// sixteen zeros.
std::string PointerText(const void* pointer) {
  char text[32];
  std::snprintf(text, sizeof text, "%016" PRIXPTR, reinterpret_cast<std::uintptr_t>(pointer));
  return text;
}

}  // namespace

std::string GetExceptionCodeName(std::uint32_t code) {
  for (const CodeName& entry : kCodeNames) {
    if (entry.code == code) return entry.name;
  }
  return "Unknown description";
}

// The stack hint matters only for SIGSEGV; a SIGBUS near the stack limit is still classified by
// its signal code. A signal without a case gives 0.
std::uint32_t ExceptionCodeOfSignal(int signal, int signalCode, bool nearStackLimit) {
  switch (signal) {
    case SIGSEGV:
      return nearStackLimit ? ExceptionCode::StackOverflow : ExceptionCode::AccessViolation;
    case SIGBUS:
      return signalCode == BUS_ADRALN ? ExceptionCode::DatatypeMisalignment : ExceptionCode::InPageError;
    case SIGILL:
      return signalCode == ILL_PRVOPC || signalCode == ILL_PRVREG ? ExceptionCode::PrivInstruction
                                                                  : ExceptionCode::IllegalInstruction;
    case SIGFPE:
      return CodeOfFloatingPointSignal(signalCode);
    case SIGTRAP:
      return signalCode == TRAP_TRACE ? ExceptionCode::SingleStep : ExceptionCode::Breakpoint;
    default:
      return 0;
  }
}

// After the exit handler has destroyed the object, the next call makes a fresh one, whose record
// and call stack start without the earlier report.
SehReport& SehReport::Instance() { return ExitSingleton<SehReport>::Instance(); }

void SehReport::Store(const SehRecord& record, const std::string& callStack) {
  // Record and call stack change under one lock, so a reader never meets a half-written value.
  std::lock_guard<std::mutex> guard(lock_);
  record_ = record;
  callStack_ = callStack;
}

SehRecord SehReport::GetRecord() const {
  std::lock_guard<std::mutex> guard(lock_);
  return record_;
}

std::string SehReport::GetCallStack() const {
  std::lock_guard<std::mutex> guard(lock_);
  return callStack_;
}

std::wstring& SehReport::Describe(std::wstring& out, bool withCallStack) const {
  // GetRecord and GetCallStack each take the lock themselves; it is not recursive, so Describe
  // must not hold it around them. As they lock separately, another Store may fall between the two
  // reads; ReportLock is what keeps reports apart.
  const SehRecord record = GetRecord();
  std::wostringstream text;
  text << L"ExceptionCode = " << std::hex << std::uppercase << record.code << L" ("
       << Utf8ToWide(GetExceptionCodeName(record.code)) << L")\n";
  text << L"ExceptionAddress = " << Utf8ToWide(PointerText(record.address)) << L" ";
  // The call stack text begins with a line break, which ends the address line.
  if (withCallStack) text << Utf8ToWide(GetCallStack()) << L"\n";
  out = text.str();
  return out;
}

void ReportStructuredException(const SehRecord& record) {
  // Waits at most two seconds for another report, then goes on without the lock, so a stuck report
  // cannot block this one for good. The unique_lock releases the mutex only if it was obtained.
  // Being recursive, the mutex also lets the same thread enter again.
  std::unique_lock<std::recursive_timed_mutex> serial(ReportLock(), std::defer_lock);
  (void)serial.try_lock_for(std::chrono::seconds(2));
  std::string callStack;
  SehReport& report = SehReport::Instance();
  // Thread id 0 asks for the calling thread's own frames, so this must run on the thread that is
  // being reported.
  report.Store(record, GetCallStackReport(callStack, 0));
  std::wstring description;
  DumpThreadStatistics(L"SEH: " + report.Describe(description, true) + L" (Util::Thread)");
}

// Must not be inlined: the return address taken below would then belong to the enclosing
// function's caller and not to the place that called this function.
__attribute__((noinline)) void ReportThrownAsStructured() {
  SehRecord record;
  record.code = ExceptionCode::ThrownException;
  record.address = __builtin_return_address(0);
  ReportStructuredException(record);
}

void ReportException(const char* text) {
  // A null text is replaced by an empty one, because appending a null pointer to a std::string is
  // undefined.
  ThreadStatistics::Instance().Dump(std::string("Exception: ") + (text ? text : ""));
}

}  // namespace Util
