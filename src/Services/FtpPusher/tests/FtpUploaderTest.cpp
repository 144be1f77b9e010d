// One upload against the pyftpdlib test server: the file arrives whole under its own name in the
// folders made for it, and every fault leaves no file under the final name.

#include <gtest/gtest.h>

#include <atomic>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "FtpTestServer.h"
#include "Services/FtpPusher/FtpUploader.h"

namespace YQService {
namespace {

class FtpUploaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/yq-ftp-src-XXXXXX";
    folder_ = ::mkdtemp(pattern);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // A file of `size` pseudo-random bytes.
  std::string MakeFile(const std::string& name, std::size_t size) {
    std::mt19937 random(static_cast<unsigned>(size));
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; i += 4) {
      const std::uint32_t word = random();
      std::memcpy(&bytes[i], &word, std::min<std::size_t>(4, size - i));
    }
    const std::string path = folder_ + "/" + name;
    std::ofstream(path, std::ios::binary) << bytes;
    contents_[name] = bytes;
    return path;
  }

  static FtpServerSettings SettingsFor(const FtpTesting::FtpTestServer& server, const std::string& folder = "") {
    FtpServerSettings settings;
    settings.address = "127.0.0.1";
    settings.port = server.Port();
    settings.user = FtpTesting::FtpTestServer::kUser;
    settings.password = FtpTesting::FtpTestServer::kPassword;
    settings.folder = folder;
    settings.allowPlain = true;  // the test server offers no TLS
    return settings;
  }

  std::string folder_;
  std::map<std::string, std::string> contents_;
};

TEST_F(FtpUploaderTest, AFileArrivesWholeInFoldersMadeForIt) {
  FtpTesting::FtpTestServer server;
  ASSERT_GT(server.Port(), 0);
  const std::string path = MakeFile("BASE 1.bwx", 300000);
  std::int64_t lastSeen = 0;
  const FtpUploadResult result =
      FtpUploader().Upload(SettingsFor(server, "raw/site 1"), path, "BASE 1.bwx", [&](std::int64_t sent) {
        lastSeen = sent;
        return true;
      });
  ASSERT_EQ(result.kind, FtpUploadResult::Done) << result.detail;
  EXPECT_EQ(lastSeen, 300000);
  EXPECT_TRUE(server.Read("raw/site 1/BASE 1.bwx") == contents_["BASE 1.bwx"]);
  EXPECT_FALSE(server.Has("raw/site 1/BASE 1.bwx.part"));
  // A second upload of the same name replaces the file.
  const std::string again = MakeFile("BASE 1.bwx", 1000);
  ASSERT_EQ(FtpUploader().Upload(SettingsFor(server, "raw/site 1"), again, "BASE 1.bwx", {}).kind, FtpUploadResult::Done);
  EXPECT_EQ(server.Read("raw/site 1/BASE 1.bwx").size(), 1000u);
}

// libcurl reads each reply's code with strtol straight from its receive buffer, where the line
// has no terminator of its own: on heap memory that earlier work left without a zero byte the C
// library may read to the buffer's end and past it (AddressSanitizer's strict string check
// stops the test there). Blocks of the buffer's size, filled and freed, go through the
// allocator's quarantine first, so that the upload's receive buffer is one of them.
TEST_F(FtpUploaderTest, RepliesAreReadInsideTheReceiveBufferOnReusedHeapMemory) {
  FtpTesting::FtpTestServer server;
  ASSERT_GT(server.Port(), 0);
  const std::string path = MakeFile("REUSED.bwx", 1000);
  constexpr std::size_t kBlock = 16 * 1024 + 1;  // libcurl's default buffer and a byte for the terminator
  static void* volatile kept = nullptr;          // keeps the blocks from being optimised away
  for (std::size_t freed = 0; freed < (320u << 20); freed += kBlock) {
    kept = std::malloc(kBlock);
    std::memset(kept, 'x', kBlock);
    std::free(kept);
  }
  const FtpUploadResult result = FtpUploader().Upload(SettingsFor(server), path, "REUSED.bwx", {});
  ASSERT_EQ(result.kind, FtpUploadResult::Done) << result.detail;
  EXPECT_TRUE(server.Read("REUSED.bwx") == contents_["REUSED.bwx"]);
}

TEST_F(FtpUploaderTest, RefusalsAndBrokenTransfersNeverLeaveTheFinalName) {
  struct Case {
    std::vector<std::string> options;
    bool wrongPassword;
    FtpUploadResult::Kind kind;
    const char* replyStart;  // the server's reply shown, or "" for none
    const char* played;      // the fault line the server prints, or ""
  };
  for (const Case& c : {
           Case{{}, true, FtpUploadResult::ConnectFailed, "", ""},
           Case{{"--read-only"}, false, FtpUploadResult::UploadFailed, "550 ", ""},
           // The server closes the data connection before curl reads its reply: no text to show.
           Case{{"--full-after", "100000"}, false, FtpUploadResult::UploadFailed, "", "FULL"},
           Case{{"--close-after", "100000"}, false, FtpUploadResult::UploadFailed, "", "CLOSED"},
       }) {
    FtpTesting::FtpTestServer server(c.options);
    ASSERT_GT(server.Port(), 0);
    FtpServerSettings settings = SettingsFor(server);
    if (c.wrongPassword) settings.password = "wrong";
    const std::string path = MakeFile("a.bwx", 4000000);
    const FtpUploadResult result = FtpUploader().Upload(settings, path, "a.bwx", {});
    EXPECT_EQ(result.kind, c.kind) << c.played << " " << result.detail;
    EXPECT_EQ(result.replyText.rfind(c.replyStart, 0), 0u) << c.played << " [" << result.replyText << "] " << result.detail;
    EXPECT_LE(result.replyText.size(), FtpUploader::kLongestReply);
    if (*c.played) {
      EXPECT_TRUE(server.WaitForLine(c.played)) << c.played;
    }
    EXPECT_FALSE(server.Has("a.bwx")) << c.played;
  }
}

TEST_F(FtpUploaderTest, NoServerAndRefusedSettingsAreConnectionErrors) {
  const std::string path = MakeFile("a.bwx", 10);
  FtpServerSettings settings;
  settings.address = "127.0.0.1";
  settings.port = 1;  // nothing listens there
  EXPECT_EQ(FtpUploader().Upload(settings, path, "a.bwx", {}).kind, FtpUploadResult::ConnectFailed);
  settings.address = "host/../x?";
  EXPECT_EQ(FtpUploader().Upload(settings, path, "a.bwx", {}).kind, FtpUploadResult::ConnectFailed);
  settings.address = "127.0.0.1";
  settings.folder = "../up";
  EXPECT_EQ(FtpUploader().Upload(settings, path, "a.bwx", {}).kind, FtpUploadResult::UploadFailed);
  // A login that would end its command line and start another never goes out.
  settings.folder = "";
  settings.user = "u\r\nDELE important.bwx";
  const FtpUploadResult refused = FtpUploader().Upload(settings, path, "a.bwx", {});
  EXPECT_EQ(refused.kind, FtpUploadResult::ConnectFailed);
  EXPECT_EQ(refused.detail, "the login was refused");
}

// A server without TLS that records every command line it is sent.
class NoTlsServer {
 public:
  NoTlsServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener_, 4);
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  ~NoTlsServer() {
    if (thread_.joinable()) thread_.join();
    ::close(listener_);
  }
  int Port() const { return port_; }
  // Once the client has gone.
  std::string Commands() {
    if (thread_.joinable()) thread_.join();
    return commands_;
  }

 private:
  void Serve() {
    pollfd waiting{listener_, POLLIN, 0};
    if (::poll(&waiting, 1, 10000) <= 0) return;
    const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) return;
    Say(client, "220 ready\r\n");
    std::string line;
    char byte = 0;
    for (;;) {
      pollfd readable{client, POLLIN, 0};
      if (::poll(&readable, 1, 10000) <= 0 || ::recv(client, &byte, 1, 0) != 1) break;
      line += byte;
      if (byte != '\n') continue;
      commands_ += line;
      const bool quit = line.rfind("QUIT", 0) == 0;
      Say(client, line.rfind("AUTH", 0) == 0 ? "502 no security here\r\n" : quit ? "221 bye\r\n" : "530 log in first\r\n");
      line.clear();
      if (quit) break;
    }
    ::close(client);
  }
  static void Say(int client, const char* text) { ::send(client, text, std::strlen(text), MSG_NOSIGNAL); }

  int listener_ = -1;
  int port_ = 0;
  std::string commands_;
  std::thread thread_;
};

TEST_F(FtpUploaderTest, ALoginNeverGoesInTheClearUnlessPlainFtpIsAllowed) {
  NoTlsServer server;
  FtpServerSettings settings;
  settings.address = "127.0.0.1";
  settings.port = server.Port();
  settings.user = "surveyor";
  settings.password = "do-not-send-me";
  const FtpUploadResult result = FtpUploader().Upload(settings, MakeFile("a.bwx", 10), "a.bwx", {});
  EXPECT_EQ(result.kind, FtpUploadResult::ConnectFailed) << result.detail;
  EXPECT_TRUE(result.noTls) << result.detail;
  EXPECT_FALSE(result.encrypted);
  const std::string commands = server.Commands();
  EXPECT_NE(commands.find("AUTH"), std::string::npos) << commands;
  EXPECT_EQ(commands.find("USER"), std::string::npos) << commands;
  EXPECT_EQ(commands.find("do-not-send-me"), std::string::npos) << commands;

  // Allowed, the same server is used in the clear and the result says so.
  FtpTesting::FtpTestServer plain;
  ASSERT_GT(plain.Port(), 0);
  const FtpUploadResult done = FtpUploader().Upload(SettingsFor(plain), MakeFile("b.bwx", 10), "b.bwx", {});
  ASSERT_EQ(done.kind, FtpUploadResult::Done) << done.detail;
  EXPECT_FALSE(done.encrypted);
}

TEST_F(FtpUploaderTest, AStallIsAbortedThroughTheProgressCallback) {
  FtpTesting::FtpTestServer server({"--stall-after", "65536"});
  ASSERT_GT(server.Port(), 0);
  const std::string path = MakeFile("a.bwx", 16 * 1024 * 1024);
  std::atomic<bool> stop{false};
  std::thread watcher([&] {
    if (server.WaitForLine("STALLED")) stop = true;
  });
  const FtpUploadResult result = FtpUploader().Upload(SettingsFor(server), path, "a.bwx", [&](std::int64_t) { return !stop; });
  watcher.join();
  EXPECT_EQ(result.kind, FtpUploadResult::Aborted) << result.detail;
  EXPECT_FALSE(server.Has("a.bwx"));
}

// The low-speed rule against a server that reads slowly: the program's rule is below 1 byte/s
// for 60 s; the same rule with a higher floor and 2 s shows it in a test of seconds.
TEST_F(FtpUploaderTest, ATransferBelowTheLowSpeedFloorIsGivenUpWithoutTheFinalName) {
  const FtpTransferLimits program;
  EXPECT_EQ(program.lowSpeedBytesPerS, 1);
  EXPECT_EQ(program.lowSpeedTimeS, 60);
  FtpTesting::FtpTestServer server({"--throttle", "4096"});
  ASSERT_GT(server.Port(), 0);
  const std::string path = MakeFile("slow.bwx", 16 * 1024 * 1024);
  FtpTransferLimits limits;
  limits.lowSpeedBytesPerS = 256 * 1024;
  limits.lowSpeedTimeS = 2;
  std::int64_t sent = 0;
  const FtpUploadResult result = FtpUploader(limits).Upload(SettingsFor(server), path, "slow.bwx", [&](std::int64_t bytes) {
    sent = bytes;
    return true;
  });
  EXPECT_EQ(result.kind, FtpUploadResult::UploadFailed) << result.detail;
  EXPECT_LT(sent, 16 * 1024 * 1024);
  EXPECT_FALSE(server.Has("slow.bwx"));
}

TEST(FtpUploaderReplyTest, RepliesAreCleanedAndCut) {
  EXPECT_EQ(FtpUploader::CleanReply("550 No\r\n"), "550 No");
  EXPECT_EQ(FtpUploader::CleanReply("451 a\x1b[31mb\x07"), "451 a[31mb");
  EXPECT_EQ(FtpUploader::CleanReply(std::string(500, 'x')).size(), 200u);
}

}  // namespace
}  // namespace YQService
