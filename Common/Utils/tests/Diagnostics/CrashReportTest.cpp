/*
 * Checks crash reporting from the signal to the written file: the mapping of signals onto
 * exception codes, the text of the reports, the call stack listing and, at the end, a child
 * process that really faults. The reports go to a dump that the tests share, so a test that reads
 * it first calls TakeDump to drop what earlier ones left. The death test reads in the parent what
 * the dying child wrote.
 */
#include "../Support/TestFolders.h"
#include "Utils/Diagnostics/CrashHandler.h"
#include "Utils/Diagnostics/SehReport.h"
#include "Utils/Diagnostics/ThreadStatistics.h"
#include "Utils/Logging/Log.h"
#include "Utils/Threads/Thread.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <memory>
#include <regex>

using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

TEST(SehReportTest, CodeNamesAndUnknownCode) {
  EXPECT_EQ(Util::GetExceptionCodeName(0xC0000005), "EXCEPTION_ACCESS_VIOLATION");
  EXPECT_EQ(Util::GetExceptionCodeName(0xC00000FD), "EXCEPTION_STACK_OVERFLOW");
  EXPECT_EQ(Util::GetExceptionCodeName(0x80000002), "EXCEPTION_DATATYPE_MISALIGNMENT");
  // A code without a name gets a fixed text, not an empty one or an error.
  EXPECT_EQ(Util::GetExceptionCodeName(0xE06D7363), "Unknown description");
}

TEST(SehReportTest, SignalsMapOntoExceptionCodes) {
  struct Case {
    int signal;
    int code;
    // Matters for SIGSEGV: the row near the stack is expected to be a stack overflow, the other an
    // access violation. For the other signals the flag is false, and the signal's code picks the
    // result, as with FPE_INTDIV and FPE_FLTDIV.
    bool nearStack;
    std::uint32_t expected;
  };
  const Case cases[] = {
      {SIGSEGV, SEGV_MAPERR, false, Util::ExceptionCode::AccessViolation},
      {SIGSEGV, SEGV_ACCERR, true, Util::ExceptionCode::StackOverflow},
      {SIGFPE, FPE_INTDIV, false, Util::ExceptionCode::IntDivideByZero},
      {SIGFPE, FPE_FLTDIV, false, Util::ExceptionCode::FltDivideByZero},
      {SIGBUS, BUS_ADRALN, false, Util::ExceptionCode::DatatypeMisalignment},
      {SIGBUS, BUS_ADRERR, false, Util::ExceptionCode::InPageError},
      {SIGILL, ILL_ILLOPC, false, Util::ExceptionCode::IllegalInstruction},
      {SIGILL, ILL_PRVOPC, false, Util::ExceptionCode::PrivInstruction},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Util::ExceptionCodeOfSignal(c.signal, c.code, c.nearStack), c.expected);
}

TEST(SehReportTest, DescribeAndReportForm) {
  TestSupport::TakeDump();
  Util::SehRecord record;
  record.code = Util::ExceptionCode::AccessViolation;
  // The address is only printed, never read. It is padded to 16 digits, so 0x1234 becomes
  // 0000000000001234.
  record.address = reinterpret_cast<const void*>(0x1234);
  Util::ReportStructuredException(record);
  std::wstring text;
  Util::SehReport::Instance().Describe(text, false);
  EXPECT_EQ(text,
            L"ExceptionCode = C0000005 (EXCEPTION_ACCESS_VIOLATION)\nExceptionAddress = 0000000000001234 ");

  const std::string dump = TestSupport::TakeDump();
  // The report holds the same text as Describe, including the blank after the address, and goes on
  // with the version, the build date, the modules and the call stack.
  EXPECT_THAT(dump, HasSubstr(" SEH: ExceptionCode = C0000005 (EXCEPTION_ACCESS_VIOLATION)\n"
                              "ExceptionAddress = 0000000000001234 \nversion: "));
  EXPECT_THAT(dump, HasSubstr("\nbuild date: "));
  EXPECT_THAT(dump, HasSubstr("\n\nmodules:\n"));
  EXPECT_THAT(dump, HasSubstr("\n\ncallstack:\n"));
  EXPECT_THAT(dump, HasSubstr(" (Util::Thread)\n"));

  // A second fault replaces the record of the first.
  record.code = Util::ExceptionCode::IntDivideByZero;
  Util::ReportStructuredException(record);
  EXPECT_EQ(Util::SehReport::Instance().GetRecord().code, Util::ExceptionCode::IntDivideByZero);
  // Drops the report of the second fault, so that it is not left for a later test.
  TestSupport::TakeDump();
}

TEST(SehReportTest, CallStackReportListsModulesAndOwnFrames) {
  std::string report;
  Util::GetCallStackReport(report, 0);
  // If the heading is missing, find gives npos and substr throws std::out_of_range, which also
  // fails the test.
  const std::string modules = report.substr(report.find("modules:\n"));
  // Each module line is "<base>;<size>;<path>" with 16-digit addresses.
  EXPECT_TRUE(std::regex_search(modules, std::regex("\\n[0-9A-F]{16};[0-9A-F]{16};/\\S*UtilsTests\\n")))
      << modules;
  const std::string frames = report.substr(report.find("callstack:\n"));
  // Every frame line is the bare return address; the module lines above place it.
  EXPECT_TRUE(std::regex_match(frames, std::regex("callstack:\\n([0-9A-F]{16}\\n)+"))) << frames;
}

// Recurses `depth` times before taking the report; the volatile sum keeps every level a frame.
__attribute__((noinline)) int ReportFromDepth(int depth, std::string& report) {
  if (depth == 0) {
    Util::GetCallStackReport(report, 0);
    return 0;
  }
  // The call is followed by an addition, so it is no tail call that could reuse the frame of its
  // caller.
  volatile int below = ReportFromDepth(depth - 1, report);
  return below + 1;
}

TEST(SehReportTest, CallStackReportListsEveryFrameOfADeepStack) {
  constexpr int kDepth = 300;
  std::string report;
  // A depth of 300 makes 301 nested calls, from 300 down to 0, so these frames alone exceed the
  // bound below. A listing cut off at a fixed smaller number of frames would fail.
  ReportFromDepth(kDepth, report);
  const std::string frames = report.substr(report.find("callstack:\n"));
  // One line break belongs to the heading, so it is taken off to leave the number of frames.
  const auto lines = std::count(frames.begin(), frames.end(), '\n') - 1;
  EXPECT_GT(lines, kDepth) << frames;
}

TEST(SehReportTest, ReportExceptionHasNoThreadSuffix) {
  TestSupport::TakeDump();
  Util::ReportException("x");
  const std::string dump = TestSupport::TakeDump();
  EXPECT_THAT(dump, HasSubstr(" Exception: x\n"));
  // The suffix belongs to exceptions that end a thread; a report made by a direct call must not
  // carry it.
  EXPECT_THAT(dump, ::testing::Not(HasSubstr("(Thread)")));
}

// Runs in the child process of the death test. The fault happens on a named worker, not on the
// calling thread, so the report has a thread label to show. The return is reached only if the
// fault did not end the process, and the test then fails.
void* CrashOnWorker() {
  Util::InstallCrashHandler();
  struct Faulting : IRunnable {
    void Run() override {
      // Logged before the fault so that the thread dump has a latest text to show for this thread.
      Util::Log("about to fault", true, 0);
      // Not null, so the sanitizers' null checks stay out of the way of the real fault.
      volatile std::uintptr_t address = 0x10;
      *reinterpret_cast<volatile int*>(address) = 1;
    }
  };
  Util::Thread thread("Crasher", std::make_shared<Faulting>());
  thread.Start();
  // Keeps the calling thread waiting while the worker faults; without it the child could leave the
  // function before the crash.
  thread.Join(-1);
  return nullptr;
}

TEST(CrashHandlerDeathTest, FaultWritesCrashReportAndThreadDumpThenProcessEnds) {
  TestSupport::TakeDump();
  // The handler writes its reports first, and the process must still end by the signal itself, not
  // by a normal exit.
  EXPECT_EXIT(CrashOnWorker(), ::testing::KilledBySignal(SIGSEGV), "");
  const std::string dump = TestSupport::TakeDump();
  // The structured report and the thread dump come from one fault and count as one report.
  EXPECT_EQ(TestSupport::CountReports(dump), 1) << dump;
  EXPECT_THAT(dump,
              HasSubstr(" SEH: ExceptionCode = C0000005 (EXCEPTION_ACCESS_VIOLATION)\nExceptionAddress = "));
  EXPECT_THAT(dump, HasSubstr("\ncallstack:\n"));
  EXPECT_THAT(dump, HasSubstr(" (Util::Thread)\n"));
  // The thread dump part: the faulting thread's label, its start and its latest logged text.
  EXPECT_THAT(dump, HasSubstr(": |Crasher("));
  EXPECT_THAT(dump, HasSubstr(": Starting Crasher("));
  EXPECT_THAT(dump, HasSubstr(")| about to fault \n"));
}

}  // namespace
