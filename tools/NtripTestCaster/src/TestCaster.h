#pragma once
// An NTRIP caster on 127.0.0.1 for tests: takes sources ("SOURCE", 1.0) and clients ("GET", 1.0
// and 2.0), relays each mount point's source to its clients, logs every request head with the
// password and the Authorization header masked, and plays one scripted fault at a time. Timed
// faults (the dripped head) run on the given clock, so a test moves them with a manual clock.
#include "Utils/Time/WaitClock.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace NtripTest {

enum class CasterFault {
  None,
  WrongPassword,       // every login is refused: 401 to clients, "ERROR - Bad Password" to sources
  Overload,            // 503
  MountInUse,          // 409 in 2.0, "ERROR - Mount Point Taken or Invalid" in 1.0 and to sources
  SilenceBeforeReply,  // the request is read and never answered
  SilenceAfterReply,   // the stream is accepted and nothing follows
  DripHeaders,         // the reply head goes out a byte a second
  EndlessHeaderLine,   // a header line that never ends
  HugeChunk,           // a 2.0 stream whose first chunk claims 256 MB (1.0 requests get a 400)
  CloseMidStream,      // a few bytes of stream, then the connection closes
  RefuseVersion1,      // an HTTP/1.1 400 to every 1.0 request
  HugeSourceTable,     // a source table of more than 1 MB that never ends
};

// Fault names as the program takes them ("none", "wrong-password", ...); false for an unknown one.
bool ParseCasterFault(const std::string& name, CasterFault& fault);

struct CasterOptions {
  std::string user = "user";
  std::string password = "pass";
  std::string sourcePassword = "srcpass";
  std::vector<std::string> mounts = {"MOUNT"};
};

class TestCaster {
 public:
  explicit TestCaster(CasterOptions options = {}, std::shared_ptr<Util::IWaitClock> clock = nullptr);
  ~TestCaster();
  TestCaster(const TestCaster&) = delete;
  TestCaster& operator=(const TestCaster&) = delete;

  // Listens on 127.0.0.1 at `port` (0: a free one).
  bool Start(int port = 0);
  void Stop();
  int GetPort() const { return port_; }

  void SetFault(CasterFault fault) { fault_ = fault; }
  // Sends the bytes to every client of the mount point, as its source would.
  void Publish(const std::string& mount, const std::string& bytes);
  int GetClientCount(const std::string& mount) const;
  bool HasSource(const std::string& mount) const;
  std::vector<std::string> GetRequestLog() const;
  // What the clients sent after their requests (GGA sentences).
  std::string GetClientUpload() const;
  std::string SourceTableText() const;
  // Called with every masked request line as it is logged (the program prints them).
  void SetLogSink(std::function<void(const std::string&)> sink) { sink_ = std::move(sink); }

 private:
  struct Subscriber {
    int fd;
    bool chunked;
  };
  void AcceptLoop();
  void Serve(int fd);
  void ServeSource(int fd, const std::string& password, const std::string& mount, std::string rest);
  void ServeClient(int fd, const std::string& path, const std::string& head, std::string rest);
  void LogHead(const std::string& head);
  bool IsKnownMount(const std::string& mount) const;
  bool SendText(int fd, const std::string& text);
  // Waits until the peer closes or the caster stops; what the peer sends goes to `upload`.
  void Hold(int fd, std::string* upload);

  const CasterOptions options_;
  std::shared_ptr<Util::IWaitClock> clock_;
  std::atomic<CasterFault> fault_{CasterFault::None};
  std::atomic<bool> stop_{false};
  int listenFd_ = -1;
  int port_ = 0;
  std::thread acceptThread_;
  mutable std::mutex lock_;
  std::condition_variable wake_;
  std::vector<std::thread> workers_;
  std::vector<int> openFds_;
  std::map<std::string, std::vector<Subscriber>> clients_;
  std::map<std::string, int> sources_;
  std::vector<std::string> log_;
  std::string upload_;
  std::function<void(const std::string&)> sink_;
};

}  // namespace NtripTest
