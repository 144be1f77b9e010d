#pragma once
// The pyftpdlib test server of tools/FtpTestServer as a child process: started on 127.0.0.1 with
// a free port it reports itself, its folder a fresh temporary one, stopped by its pid, and ended
// by the system when the test process dies first. The lines it prints after the port (the faults
// it played) can be waited for.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace FtpTesting {

class FtpTestServer {
 public:
  // Extra arguments: "--stall-after", "1000", ...
  explicit FtpTestServer(const std::vector<std::string>& options = {}) {
    char pattern[] = "/tmp/yq-ftp-XXXXXX";
    folder_ = ::mkdtemp(pattern);
    std::filesystem::create_directories(folder_ + "/home");
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return;
    std::vector<std::string> args = {FTP_TEST_PYTHON, FTP_TEST_SERVER_SCRIPT, "--root", folder_ + "/home",
                                     "--user", kUser, "--password", kPassword};
    args.insert(args.end(), options.begin(), options.end());
    // Made before the fork: the child of a threaded test may only make async-signal-safe calls.
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    const pid_t parent = ::getpid();
    pid_ = ::fork();
    if (pid_ == 0) {
      // The server ends with the test process: one that died (a crash, a sanitizer's abort) left
      // it running, holding the test's standard error open, and ctest waited on that until its
      // time-out. The check after the call covers a parent that died before it.
      ::prctl(PR_SET_PDEATHSIG, SIGKILL);
      if (::getppid() != parent) ::_exit(127);
      ::dup2(pipeEnds[1], 1);
      ::close(pipeEnds[0]);
      ::close(pipeEnds[1]);
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
    ::close(pipeEnds[1]);
    out_ = pipeEnds[0];
    const std::string first = NextLine(20000);
    if (first.rfind("PORT ", 0) == 0) port_ = std::atoi(first.c_str() + 5);
  }

  ~FtpTestServer() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    if (out_ >= 0) ::close(out_);
    std::error_code error;
    std::filesystem::remove_all(folder_, error);
  }
  FtpTestServer(const FtpTestServer&) = delete;
  FtpTestServer& operator=(const FtpTestServer&) = delete;

  static constexpr const char* kUser = "surveyor";
  static constexpr const char* kPassword = "s3cret-Pa55";

  int Port() const { return port_; }
  pid_t Pid() const { return pid_; }
  // The user's home folder on the server.
  std::string Home() const { return folder_ + "/home"; }
  std::string Read(const std::string& relative) const {
    std::ifstream in(Home() + "/" + relative, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  bool Has(const std::string& relative) const { return std::filesystem::exists(Home() + "/" + relative); }

  // The next line the server prints, within limitMs; empty when none came.
  std::string NextLine(int limitMs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    for (;;) {
      const std::size_t newline = buffer_.find('\n');
      if (newline != std::string::npos) {
        std::string line = buffer_.substr(0, newline);
        buffer_.erase(0, newline + 1);
        return line;
      }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
      if (left.count() <= 0 || out_ < 0) return "";
      pollfd wanted{out_, POLLIN, 0};
      if (::poll(&wanted, 1, static_cast<int>(left.count())) <= 0) return "";
      char chunk[256];
      const ssize_t got = ::read(out_, chunk, sizeof chunk);
      if (got <= 0) return "";
      buffer_.append(chunk, static_cast<std::size_t>(got));
    }
  }
  bool WaitForLine(const std::string& wanted, int limitMs = 20000) {
    for (;;) {
      const std::string line = NextLine(limitMs);
      if (line.empty()) return false;
      if (line == wanted) return true;
    }
  }

 private:
  std::string folder_;
  pid_t pid_ = -1;
  int out_ = -1;
  int port_ = 0;
  std::string buffer_;
};

}  // namespace FtpTesting
