// The leak check at a sanitizer build's exit stops and scans every thread still running, including
// the dynamic thread-local storage of loaded modules, and reports what was lost.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Enough threads that, with the runtime's guess at each thread's loaded-module storage on,
// one of the guesses lands on a block's allocator header (about one in 256 blocks does).
constexpr int kThreads = 4000;

std::string RunProbe(const std::string& extraAsanOptions) {
  const char* given = std::getenv("ASAN_OPTIONS");
  std::string options = given ? given : "";
  if (!extraAsanOptions.empty()) options += (options.empty() ? "" : ":") + extraAsanOptions;
  const std::string command = "ASAN_OPTIONS='" + options + "' '" TLS_EXIT_PROBE "' '" TLS_PROBE_MODULE "' " +
                              std::to_string(kThreads) + " 2>&1";
  std::string output;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, got);
    ::pclose(pipe);
  }
  return output;
}

bool Has(const std::string& output, const char* text) { return output.find(text) != std::string::npos; }

TEST(LeakCheckAtExit, ScansEveryLiveThreadsModuleStorageAndReportsTheLostBlock) {
  const std::string output = RunProbe("");
  ASSERT_TRUE(Has(output, "threads hold their blocks")) << output;
  EXPECT_FALSE(Has(output, "LeakSanitizer has encountered a fatal error")) << output;
  EXPECT_TRUE(Has(output, "Direct leak of 12345 byte(s) in 1 object(s)")) << output;
  // Held only from the threads' storage in the loaded module: reached, so no leak.
  EXPECT_FALSE(Has(output, "777 byte(s)")) << output;
}

// The probe does provoke the fault: with the runtime's guess back on, its tracer crashes
// ("Tracer caught signal 11") and the check reports nothing at all. Whether a guess lands on an
// allocator header depends on where the threads' blocks fall, which the order the threads run in
// decides: on a loaded machine a run may place none there, and then there is nothing to show.
TEST(LeakCheckAtExit, WithTheRuntimesStorageGuessTheCheckerFailsOnTheProbe) {
  const std::string output = RunProbe("intercept_tls_get_addr=1");
  ASSERT_TRUE(Has(output, "threads hold their blocks")) << output;
  if (!Has(output, "LeakSanitizer has encountered a fatal error"))
    GTEST_SKIP() << "no guess landed on an allocator header in this run";
  EXPECT_FALSE(Has(output, "Direct leak of 12345 byte(s)")) << output;
}

}  // namespace
