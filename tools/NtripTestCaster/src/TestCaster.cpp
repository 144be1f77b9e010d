/*
 * Plays a small NTRIP caster with one accept thread and one thread per connection. AcceptLoop
 * hands each socket to Serve, which reads and logs the request head and passes the connection to
 * ServeSource or ServeClient. A source's bytes go through Publish to the subscribers in clients_,
 * while each client's own thread sits in Hold and collects what that client sends. lock_ guards
 * the containers these threads share, and stop_ and fault_ are atomic. Stop sets stop_, shuts the
 * sockets down and joins the threads.
 */
#include "TestCaster.h"

#include "Utils/Text/Base64.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <boost/algorithm/string.hpp>
#include <sstream>

namespace NtripTest {
namespace {
// Longest single wait in poll, and so the delay before a waiting loop looks at stop_ again.
constexpr int kSliceMs = 20;
// A head that grows past this without its blank line being found is dropped without a reply.
constexpr std::size_t kMaxHead = 16 * 1024;

const std::pair<const char*, CasterFault> kFaultNames[] = {
    {"none", CasterFault::None},
    {"wrong-password", CasterFault::WrongPassword},
    {"overload", CasterFault::Overload},
    {"mount-in-use", CasterFault::MountInUse},
    {"silence-before-reply", CasterFault::SilenceBeforeReply},
    {"silence-after-reply", CasterFault::SilenceAfterReply},
    {"drip-headers", CasterFault::DripHeaders},
    {"endless-header-line", CasterFault::EndlessHeaderLine},
    {"huge-chunk", CasterFault::HugeChunk},
    {"close-mid-stream", CasterFault::CloseMidStream},
    {"refuse-version-1", CasterFault::RefuseVersion1},
    {"huge-source-table", CasterFault::HugeSourceTable},
};

// Names are compared without regard to case and the first match wins. A missing header and an
// empty one both give an empty string.
std::string HeaderValue(const std::string& head, const std::string& name) {
  std::istringstream lines(head);
  std::string line;
  while (std::getline(lines, line)) {
    boost::trim_right_if(line, boost::is_any_of("\r"));
    const auto colon = line.find(':');
    if (colon != std::string::npos && boost::iequals(boost::trim_copy(line.substr(0, colon)), name))
      return boost::trim_copy(line.substr(colon + 1));
  }
  return {};
}

// The length is in hex: 10 bytes go out as "a", CRLF, the bytes, CRLF. A zero length would mark
// the end of a chunked body, which is why Publish returns early on empty input.
std::string Chunk(const std::string& bytes) {
  std::ostringstream out;
  out << std::hex << bytes.size() << "\r\n" << bytes << "\r\n";
  return out.str();
}
}  // namespace

// The match is exact, case included; `fault` keeps its value when the name is unknown.
bool ParseCasterFault(const std::string& name, CasterFault& fault) {
  for (const auto& entry : kFaultNames) {
    if (name == entry.first) {
      fault = entry.second;
      return true;
    }
  }
  return false;
}

TestCaster::TestCaster(CasterOptions options, std::shared_ptr<Util::IWaitClock> clock)
    : options_(std::move(options)), clock_(clock ? std::move(clock) : Util::GetSteadyWaitClock()) {}

TestCaster::~TestCaster() { Stop(); }

bool TestCaster::Start(int port) {
  listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listenFd_ < 0) return false;
  const int one = 1;
  ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof(one));
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof(address);
  // getsockname overwrites the address with the bound one, so port 0 turns into the real port.
  if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
      ::listen(listenFd_, 16) != 0 ||
      ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    ::close(listenFd_);
    // Back to -1 so that a later Stop sees nothing to close.
    listenFd_ = -1;
    return false;
  }
  port_ = ntohs(address.sin_port);
  // Cleared before the thread starts, or AcceptLoop would end at once when the caster is started
  // again after a Stop.
  stop_ = false;
  acceptThread_ = std::thread([this] { AcceptLoop(); });
  return true;
}

void TestCaster::Stop() {
  // Makes a second call harmless, such as the destructor's after an explicit Stop.
  if (listenFd_ < 0) return;
  stop_ = true;
  {
    std::lock_guard<std::mutex> guard(lock_);
    // Shutdown wakes a thread blocked on the socket but keeps the descriptor; the Serve that owns
    // it closes it.
    for (const int fd : openFds_) ::shutdown(fd, SHUT_RDWR);
  }
  wake_.notify_all();
  // Joined before the workers are collected, so no new one can be added behind the swap.
  if (acceptThread_.joinable()) acceptThread_.join();
  std::vector<std::thread> workers;
  {
    std::lock_guard<std::mutex> guard(lock_);
    // The threads are taken out under the lock but joined without it: Serve needs lock_ to finish,
    // and joining while holding it would deadlock.
    workers.swap(workers_);
  }
  for (auto& worker : workers) worker.join();
  ::close(listenFd_);
  listenFd_ = -1;
}

void TestCaster::AcceptLoop() {
  while (!stop_) {
    pollfd p{listenFd_, POLLIN, 0};
    if (::poll(&p, 1, kSliceMs) <= 0) continue;
    const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    std::lock_guard<std::mutex> guard(lock_);
    // Listed before the thread exists, so that Serve finds its entry when it removes it. Finished
    // threads stay in workers_ until Stop joins them.
    openFds_.push_back(fd);
    workers_.emplace_back([this, fd] { Serve(fd); });
  }
}

bool TestCaster::SendText(int fd, const std::string& text) {
  std::size_t sent = 0;
  while (sent < text.size()) {
    // send may take only part of the text, so the loop goes on from `sent`. MSG_NOSIGNAL turns a
    // closed peer into an error return instead of SIGPIPE.
    const ssize_t n = ::send(fd, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return false;
    sent += static_cast<std::size_t>(n);
  }
  return true;
}

void TestCaster::Hold(int fd, std::string* upload) {
  char buffer[1024];
  while (!stop_) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, kSliceMs) <= 0) continue;
    const ssize_t n = ::recv(fd, buffer, sizeof(buffer), 0);
    // Zero means that the peer closed or Stop shut the socket down.
    if (n <= 0) return;
    if (upload) {
      // Every client's thread appends to the same upload_, and GetClientUpload reads it.
      std::lock_guard<std::mutex> guard(lock_);
      upload->append(buffer, static_cast<std::size_t>(n));
    }
  }
}

void TestCaster::Serve(int fd) {
  std::string head;
  std::size_t end = std::string::npos;
  char buffer[1024];
  while (!stop_ && head.size() <= kMaxHead) {
    // The whole head is searched again after each read, so a blank line split over two reads is
    // still found.
    end = head.find("\r\n\r\n");
    if (end != std::string::npos) {
      // Moves past the blank line: the head keeps it, and `rest` starts with the first byte the
      // peer sent after it.
      end += 4;
      break;
    }
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, kSliceMs) <= 0) continue;
    const ssize_t n = ::recv(fd, buffer, sizeof(buffer), 0);
    if (n <= 0) break;
    head.append(buffer, static_cast<std::size_t>(n));
  }
  if (end != std::string::npos) {
    std::string rest = head.substr(end);
    head.resize(end);
    LogHead(head);
    std::vector<std::string> words;
    const std::string first = head.substr(0, head.find_first_of("\r\n"));
    boost::split(words, first, boost::is_any_of(" "), boost::token_compress_on);
    // "SOURCE pass /BASE" splits into the word SOURCE, the password and the mount.
    if (words.size() >= 3 && words[0] == "SOURCE") {
      ServeSource(fd, words[1], words[2], std::move(rest));
    } else if (words.size() >= 3 && words[0] == "GET") {
      ServeClient(fd, words[1], head, std::move(rest));
    } else {
      SendText(fd, "HTTP/1.1 400 Bad Request\r\nConnection: close\r\n\r\n");
    }
  }
  // Unlisting and closing share one lock, so Stop cannot shut down a descriptor number that has
  // since been reused.
  std::lock_guard<std::mutex> guard(lock_);
  openFds_.erase(std::remove(openFds_.begin(), openFds_.end(), fd), openFds_.end());
  ::close(fd);
}

void TestCaster::ServeSource(int fd, const std::string& password, const std::string& mountText,
                             std::string rest) {
  // Leading slashes are dropped, so "/BASE" and "BASE" name the same mount.
  const std::string mount = boost::trim_left_copy_if(mountText, boost::is_any_of("/"));
  if (fault_ == CasterFault::WrongPassword || password != options_.sourcePassword) {
    SendText(fd, "ERROR - Bad Password\r\n");
    return;
  }
  {
    std::lock_guard<std::mutex> guard(lock_);
    // The check and the claim below happen under one lock, so two sources arriving together cannot
    // both take the mount.
    if (fault_ == CasterFault::MountInUse || sources_.count(mount) != 0 || mount.empty()) {
      SendText(fd, "ERROR - Mount Point Taken or Invalid\r\n");
      return;
    }
    sources_[mount] = fd;
  }
  if (SendText(fd, "ICY 200 OK\r\n")) {
    // Bytes that arrived along with the request are already stream data and go out first.
    if (!rest.empty()) Publish(mount, rest);
    char buffer[4096];
    while (!stop_) {
      pollfd p{fd, POLLIN, 0};
      if (::poll(&p, 1, kSliceMs) <= 0) continue;
      const ssize_t n = ::recv(fd, buffer, sizeof(buffer), 0);
      if (n <= 0) break;
      Publish(mount, std::string(buffer, static_cast<std::size_t>(n)));
    }
  }
  // Locked only after the loop, because Publish takes lock_ itself and std::mutex is not
  // recursive. Erasing the entry frees the mount for another source.
  std::lock_guard<std::mutex> guard(lock_);
  sources_.erase(mount);
}

void TestCaster::ServeClient(int fd, const std::string& path, const std::string& head, std::string rest) {
  // A header such as "Ntrip/2.0" selects 2.0; without one the request counts as 1.0.
  const bool v2 = boost::icontains(HeaderValue(head, "Ntrip-Version"), "2.0");
  const std::string http = v2 ? "HTTP/1.1 " : "HTTP/1.0 ";
  const std::string mount = boost::trim_left_copy_if(path, boost::is_any_of("/"));
  // Read once, so that a SetFault during the request cannot mix two behaviours.
  const CasterFault fault = fault_;
  // Faults answered inside this switch come before any look at the mount or the password.
  switch (fault) {
    case CasterFault::SilenceBeforeReply:
      return Hold(fd, nullptr);
    case CasterFault::Overload:
      SendText(fd, http + "503 Service Unavailable\r\nConnection: close\r\n\r\n");
      return;
    case CasterFault::RefuseVersion1:
    case CasterFault::HugeChunk:
      if (!v2) {
        SendText(fd, "HTTP/1.1 400 Bad Request\r\nConnection: close\r\n\r\n");
        return;
      }
      // A 2.0 request goes on to the normal login; HugeChunk plays its part after the reply.
      break;
    case CasterFault::EndlessHeaderLine:
      // No line end follows the filler, so the reader never sees this header finish.
      SendText(fd, "HTTP/1.1 200 OK\r\nX-Filler: " + std::string(20000, 'a'));
      return Hold(fd, nullptr);
    case CasterFault::HugeSourceTable: {
      if (!SendText(fd, "SOURCETABLE 200 OK\r\nContent-Type: text/plain\r\n\r\n")) return;
      const std::string line =
          "STR;" + std::string(90, 'M') + ";;RTCM 3;;2;GPS;N;DEU;50;8;1;0;g;none;B;N;0;\r\n";
      // Each line is 140 bytes, so 12000 of them make 1680000 bytes, with no ENDSOURCETABLE after
      // them.
      for (int i = 0; i < 12000 && !stop_; ++i)
        if (!SendText(fd, line)) return;
      return Hold(fd, nullptr);
    }
    case CasterFault::MountInUse:
      SendText(fd, v2 ? "HTTP/1.1 409 Conflict\r\nConnection: close\r\n\r\n"
                      : "ERROR - Mount Point Taken or Invalid\r\n");
      return;
    default:
      break;
  }
  std::string reply;
  bool stream = false;
  const std::string table = SourceTableText();
  // A 1.0 request for an unknown mount gets the source table without a login; a 2.0 one goes on to
  // the login and then a 404.
  if (mount.empty() || (!v2 && !IsKnownMount(mount))) {
    reply = v2 ? "HTTP/1.1 200 OK\r\nNtrip-Version: Ntrip/2.0\r\nContent-Type: gnss/sourcetable\r\n"
               : "SOURCETABLE 200 OK\r\nServer: NTRIP TestCaster\r\nContent-Type: text/plain\r\n";
    reply += "Content-Length: " + std::to_string(table.size()) + "\r\nConnection: close\r\n\r\n" + table;
  } else {
    const auto auth = HeaderValue(head, "Authorization");
    // substr(6) skips "Basic ". A missing header or another scheme gives nullopt, which the next
    // check refuses.
    const auto decoded =
        boost::istarts_with(auth, "Basic ") ? Util::DecodeBase64(auth.substr(6)) : std::nullopt;
    // The login is checked before the mount, so a wrong password on an unknown mount gives 401,
    // not 404.
    if (fault == CasterFault::WrongPassword || !decoded ||
        *decoded != options_.user + ":" + options_.password) {
      reply = http + "401 Unauthorized\r\nWWW-Authenticate: Basic realm=\"/" + mount +
              "\"\r\nConnection: close\r\n\r\n";
    } else if (!IsKnownMount(mount)) {
      reply = "HTTP/1.1 404 Not Found\r\nNtrip-Version: Ntrip/2.0\r\nConnection: close\r\n\r\n";
    } else {
      stream = true;
      reply = v2 ? "HTTP/1.1 200 OK\r\nNtrip-Version: Ntrip/2.0\r\nContent-Type: gnss/data\r\n"
                   "Transfer-Encoding: chunked\r\nConnection: close\r\n\r\n"
                 : "ICY 200 OK\r\n";
    }
  }
  if (fault == CasterFault::DripHeaders) {
    std::mutex dripLock;
    std::condition_variable never;
    for (const char c : reply) {
      if (stop_ || !SendText(fd, std::string(1, c))) return;
      std::unique_lock<std::mutex> lock(dripLock);
      // `never` is not notified by anyone: the 1000 ms on clock_ set the pace, one byte per wait.
      clock_->WaitFor(lock, never, 1000, [this] { return stop_.load(); });
    }
  } else if (!SendText(fd, reply)) {
    return;
  }
  // Source tables and refusals are complete here; returning lets Serve close the connection.
  if (!stream) return;
  {
    std::lock_guard<std::mutex> guard(lock_);
    // What came with the request goes in ahead of anything Hold reads later.
    upload_ += rest;
  }
  // Hex 10000000 is 268435456 bytes; the line announces them and no chunk data follows.
  if (fault == CasterFault::HugeChunk && v2) SendText(fd, "10000000\r\n");
  if (fault == CasterFault::CloseMidStream) {
    const std::string part = "\xD3\x00\x13partial";
    SendText(fd, v2 ? Chunk(part) : part);
    return;
  }
  // Not entered in clients_, so Publish does not reach this client, though its upload is still
  // collected.
  if (fault == CasterFault::SilenceAfterReply || fault == CasterFault::HugeChunk) return Hold(fd, &upload_);
  {
    std::lock_guard<std::mutex> guard(lock_);
    // Subscribed only after the reply has gone out, so that relayed bytes cannot precede the reply
    // head.
    clients_[mount].push_back({fd, v2});
  }
  Hold(fd, &upload_);
  std::lock_guard<std::mutex> guard(lock_);
  auto& list = clients_[mount];
  // Removed before Serve closes the socket, so Publish cannot write to a closed or reused
  // descriptor.
  list.erase(std::remove_if(list.begin(), list.end(), [fd](const Subscriber& s) { return s.fd == fd; }),
             list.end());
}

void TestCaster::Publish(const std::string& mount, const std::string& bytes) {
  if (bytes.empty()) return;
  // Held across the sends so that blocks from two threads cannot interleave on one client. A
  // failed send is ignored here; the client's own thread sees the closed connection in Hold.
  std::lock_guard<std::mutex> guard(lock_);
  for (const auto& subscriber : clients_[mount])
    SendText(subscriber.fd, subscriber.chunked ? Chunk(bytes) : bytes);
}

// Counts a client only once its reply is out, so a test can wait for the count before it calls
// Publish.
int TestCaster::GetClientCount(const std::string& mount) const {
  std::lock_guard<std::mutex> guard(lock_);
  const auto found = clients_.find(mount);
  return found == clients_.end() ? 0 : static_cast<int>(found->second.size());
}

bool TestCaster::HasSource(const std::string& mount) const {
  std::lock_guard<std::mutex> guard(lock_);
  return sources_.count(mount) != 0;
}

// A mount is known when it is configured or has a source connected. It takes lock_, so callers
// must not hold it.
bool TestCaster::IsKnownMount(const std::string& mount) const {
  std::lock_guard<std::mutex> guard(lock_);
  return std::find(options_.mounts.begin(), options_.mounts.end(), mount) != options_.mounts.end() ||
         sources_.count(mount) != 0;
}

// Lists the configured mounts only, not those a source has opened on its own. The quoted "Test;
// station" holds a semicolon, so a reader that splits on every one miscounts the fields.
std::string TestCaster::SourceTableText() const {
  std::string table =
      "CAS;127.0.0.1;" + std::to_string(port_) + ";TestCaster;YQ;0;DEU;50.00;8.00;none;0;\r\n";
  for (const auto& mount : options_.mounts)
    table +=
        "STR;" + mount +
        ";\"Test; station\";RTCM 3.2;1004(1),1006(10);2;GPS+GLO;YQ;DEU;50.00;8.00;1;0;sim;none;B;N;9600;\r\n";
  table += "NET;YQ;Test network;B;N;none;none;none;\r\nENDSOURCETABLE\r\n";
  return table;
}

void TestCaster::LogHead(const std::string& head) {
  std::istringstream lines(head);
  std::string line;
  std::vector<std::string> masked;
  while (std::getline(lines, line)) {
    boost::trim_right_if(line, boost::is_any_of("\r"));
    if (line.empty()) continue;
    if (boost::istarts_with(line, "Authorization:")) {
      line = "Authorization: ***";
    } else if (boost::starts_with(line, "SOURCE ")) {
      const auto last = line.rfind(' ');
      // "SOURCE secret /BASE" has its last space at 13 and becomes "SOURCE *** /BASE". "SOURCE
      // secret" has it at 6, where the rest would be the password, so nothing is appended.
      line = "SOURCE ***" + (last > 6 ? line.substr(last) : std::string());
    }
    masked.push_back(line);
  }
  // One lock for the whole head keeps its lines together in the log. The sink runs under it, so it
  // must not call a method that locks, such as GetRequestLog.
  std::lock_guard<std::mutex> guard(lock_);
  for (const auto& entry : masked) {
    log_.push_back(entry);
    if (sink_) sink_(entry);
  }
}

std::vector<std::string> TestCaster::GetRequestLog() const {
  std::lock_guard<std::mutex> guard(lock_);
  return log_;
}

std::string TestCaster::GetClientUpload() const {
  std::lock_guard<std::mutex> guard(lock_);
  return upload_;
}

}  // namespace NtripTest
