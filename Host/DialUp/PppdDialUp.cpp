/*
 * Runs each link as a pppd child process and follows it through its log. PrepareEntry has to store
 * an entry before Dial accepts its name; Dial then spawns the child, starts a reader thread and
 * waits on the link's condition variable until the reader reports a connected or disconnected
 * state. The reader also reaps the child, so HangUp signals the child and then joins the reader.
 * lock_ guards the entry and link maps, while the state of a Link has a lock of its own. Links are
 * held by shared pointers, so a caller can go on using one after lock_ is released.
 */
#include "DialUp/PppdDialUp.h"

#include "DialUp/DialValues.h"
#include "DialUp/LinkStatusFile.h"
#include "DialUp/PppdFiles.h"
#include "DialUp/PppdLogStates.h"
#include "Process/ProgramSearch.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <thread>

extern char** environ;

namespace Host {
namespace DialUp {

// What the reader thread and the callers share about one pppd. state, reaped and exitStatus change
// under lock; pid, folder and entryName are set before the reader starts and stay as they are.
struct PppdDialUp::Link {
  pid_t pid = -1;
  int logFd = -1;
  std::thread reader;
  std::mutex lock;
  std::condition_variable changed;
  int state = kOpenPort;
  bool reaped = false;
  int exitStatus = 0;
  std::mutex hangUpLock;  // one hang-up at a time joins the reader
  std::string folder;     // where the link's status file is kept for other processes
  std::string entryName;

  void Publish(int published) {
    if (!folder.empty()) WriteLinkStatus(folder, entryName, pid, published);
  }

  // Body of the reader thread: turns log lines into states until end of file, then reaps the
  // child. A read may stop in mid-line, so the rest waits in pending: "Conn" followed by "ect:
  // ppp0\n" is matched once, as kAuthenticate.
  void Read() {
    std::string pending;
    char buffer[512];
    for (;;) {
      const ssize_t n = ::read(logFd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      pending.append(buffer, static_cast<std::size_t>(n));
      std::size_t end;
      while ((end = pending.find('\n')) != std::string::npos) {
        const int next = StateOfPppdLine(pending.substr(0, end));
        pending.erase(0, end + 1);
        if (next < 0) continue;
        // The file is written before the state changes, so a caller woken by kConnected already
        // finds that state in the file.
        Publish(next);
        std::lock_guard<std::mutex> guard(lock);
        state = next;
        changed.notify_all();
      }
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    Publish(kDisconnected);
    std::lock_guard<std::mutex> guard(lock);
    reaped = true;
    state = kDisconnected;
    // A normal exit keeps its code, such as 19. Death by a signal gives 128 plus the signal
    // number, as in shells, so SIGKILL (9) reads as 137.
    exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    changed.notify_all();
  }
};

namespace {

// A pipe whose two ends are close-on-exec and above the standard descriptors and 3, so the
// file actions' dup2 always copies (and so clears close-on-exec on the copy).
bool HighPipe(int ends[2]) {
  int raw[2];
  if (::pipe2(raw, O_CLOEXEC) != 0) return false;
  for (int i = 0; i < 2; ++i) {
    ends[i] = ::fcntl(raw[i], F_DUPFD_CLOEXEC, 10);
    ::close(raw[i]);
  }
  if (ends[0] < 0 || ends[1] < 0) {
    if (ends[0] >= 0) ::close(ends[0]);
    if (ends[1] >= 0) ::close(ends[1]);
    return false;
  }
  return true;
}

// Repeats short writes until the text is out. On an error, such as EPIPE when the child has
// already gone, it returns without a report.
void WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

}  // namespace

PppdDialUp::PppdDialUp(PppdConfig config) : config_(std::move(config)) {}

PppdDialUp::~PppdDialUp() {
  for (LinkHandle handle : ActiveLinks()) HangUp(handle);
  // Links that ended by themselves are not in ActiveLinks, so their readers are joined here:
  // destroying a joinable std::thread terminates the program. The reader takes the link's own lock
  // and not lock_, so joining it here cannot deadlock.
  std::lock_guard<std::mutex> guard(lock_);
  for (auto& link : links_) {
    if (link.second->reader.joinable()) link.second->reader.join();
    if (link.second->logFd >= 0) ::close(link.second->logFd);
  }
}

std::string PppdDialUp::PeerFilePath(const std::string& entryName) const { return config_.folder + "/" + entryName + ".peer"; }
std::string PppdDialUp::ChatScriptPath(const std::string& entryName) const { return config_.folder + "/" + entryName + ".chat"; }

bool PppdDialUp::PrepareEntry(const DialEntry& entry) {
  // The name becomes part of file names in the folder, so a slash or a leading dot is refused:
  // "../GPRS" fails on both.
  const bool plainName = IsPlainPath(entry.name) && entry.name.find('/') == std::string::npos && entry.name[0] != '.';
  if (!plainName || !IsPlainPath(entry.device) || !IsPlainPath(config_.folder) || !IsPlainPath(config_.chatProgram) ||
      entry.baudRate <= 0 || !IsValidApn(entry.apn) || !IsValidPdpId(entry.pdpId) || !IsValidNumber(entry.number) ||
      !IsValidUserName(entry.user))
    return false;
  const std::string chat = ChatScriptPath(entry.name);
  if (!WritePrivateFile(config_.folder, entry.name + ".chat", ChatScriptText(entry)) ||
      !WritePrivateFile(config_.folder, entry.name + ".peer", PeerFileText(entry, config_.chatProgram, chat)))
    return false;
  std::lock_guard<std::mutex> guard(lock_);
  // Recorded only after both files are written, so a name whose first preparation fails stays
  // unknown to Dial, which answers EINVAL.
  entries_[entry.name] = entry;
  return true;
}

DialOutcome PppdDialUp::Dial(const std::string& entryName, const std::string& password) {
  DialOutcome outcome;
  {
    std::lock_guard<std::mutex> guard(lock_);
    if (entries_.count(entryName) == 0 || !IsValidPassword(password)) {
      outcome.error = EINVAL;
      return outcome;
    }
  }
  const std::string program = Process::FindProgram(config_.pppdProgram);
  if (program.empty()) {
    outcome.error = ENOENT;
    return outcome;
  }
  int logPipe[2];
  int passwordPipe[2];
  if (!HighPipe(logPipe)) {
    outcome.error = errno ? errno : EMFILE;
    return outcome;
  }
  if (!HighPipe(passwordPipe)) {
    outcome.error = errno ? errno : EMFILE;
    ::close(logPipe[0]);
    ::close(logPipe[1]);
    return outcome;
  }

  std::vector<std::string> arguments = {program, "file", PeerFilePath(entryName), "nodetach", "logfd", "1",
                                        "plugin", "passwordfd.so", "passwordfd", "3"};
  // posix_spawn takes a null-terminated array of mutable pointers. They point into arguments,
  // which must stay unchanged until the spawn is done.
  std::vector<char*> argv;
  for (auto& argument : arguments) argv.push_back(&argument[0]);
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, logPipe[1], 1);
  posix_spawn_file_actions_adddup2(&actions, logPipe[1], 2);
  posix_spawn_file_actions_adddup2(&actions, passwordPipe[0], 3);
  posix_spawn_file_actions_addclosefrom_np(&actions, 4);  // nothing else of this process reaches pppd
  pid_t pid = -1;
  const int spawned = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  // The child has its own copies by now. If this process kept the log pipe's write end open, the
  // reader would not see end of file and could not finish.
  posix_spawn_file_actions_destroy(&actions);
  ::close(logPipe[1]);
  ::close(passwordPipe[0]);
  if (spawned != 0) {
    ::close(logPipe[0]);
    ::close(passwordPipe[1]);
    outcome.error = spawned;
    return outcome;
  }
  // The plugin reads the password up to end of file; a pipe holds far more than one password.
  {
    // A child that exits before reading the password makes the write raise SIGPIPE, which by
    // default ends the whole process. Ignored, it becomes a failed write.
    struct sigaction ignore {}, previous {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGPIPE, &ignore, &previous);
    WriteAll(passwordPipe[1], password);
    ::sigaction(SIGPIPE, &previous, nullptr);
  }
  ::close(passwordPipe[1]);

  auto link = std::make_shared<Link>();
  link->pid = pid;
  link->logFd = logPipe[0];
  link->folder = config_.folder;
  link->entryName = entryName;
  // Published before the reader starts, so this first state cannot overwrite a later one.
  link->Publish(kOpenPort);
  link->reader = std::thread([link] { link->Read(); });
  {
    std::lock_guard<std::mutex> guard(lock_);
    outcome.handle = next_++;
    links_[outcome.handle] = link;
  }

  bool timedOut = false;
  {
    std::unique_lock<std::mutex> guard(link->lock);
    // The states in between only wake the wait to test again. wait_for returns the last result of
    // the test, so false means neither end state came within dialTimeout.
    timedOut = !link->changed.wait_for(guard, config_.dialTimeout,
                                       [&] { return link->state == kConnected || link->state == kDisconnected; });
    outcome.connected = link->state == kConnected;
  }
  if (outcome.connected) return outcome;
  if (timedOut) {
    HangUp(outcome.handle);
    outcome.error = ETIMEDOUT;
    return outcome;
  }
  // The log said the link failed: wait for pppd's end to report its status.
  {
    std::unique_lock<std::mutex> guard(link->lock);
    // A line such as "Connect script failed" sets kDisconnected before pppd exits, and exitStatus
    // holds pppd's result only once reaped is set.
    if (!link->changed.wait_for(guard, config_.hangUpGrace, [&] { return link->reaped; })) {
      // HangUp takes this same lock, so it must be free first. It returns with the reader joined,
      // which makes exitStatus final.
      guard.unlock();
      HangUp(outcome.handle);
      guard.lock();
    }
    // A child that gave up but exited with 0 would look like a success, so it is reported as EIO.
    outcome.error = link->exitStatus != 0 ? link->exitStatus : EIO;
  }
  return outcome;
}

std::shared_ptr<PppdDialUp::Link> PppdDialUp::Find(LinkHandle handle) {
  std::lock_guard<std::mutex> guard(lock_);
  const auto found = links_.find(handle);
  return found == links_.end() ? nullptr : found->second;
}

bool PppdDialUp::GetState(LinkHandle handle, int* state) {
  const auto link = Find(handle);
  if (!link) return false;
  std::lock_guard<std::mutex> guard(link->lock);
  *state = link->state;
  return true;
}

// Sends SIGTERM, waits up to hangUpGrace for the reader to reap pppd, then sends SIGKILL. The
// result is true when this call found pppd not yet reaped; a repeated call returns false. The link
// stays in links_, so GetState still answers kDisconnected for its handle.
bool PppdDialUp::HangUp(LinkHandle handle) {
  const auto link = Find(handle);
  if (!link) return false;
  std::lock_guard<std::mutex> once(link->hangUpLock);
  bool wasRunning = false;
  {
    std::unique_lock<std::mutex> guard(link->lock);
    wasRunning = !link->reaped;
    // The pid is signalled only while it is not reaped, so it is still our child.
    if (wasRunning) ::kill(link->pid, SIGTERM);
    if (wasRunning && !link->changed.wait_for(guard, config_.hangUpGrace, [&] { return link->reaped; }))
      ::kill(link->pid, SIGKILL);
  }
  // Joined with the link's lock released, because the reader needs it to record the exit. The log
  // is closed only after the reader has stopped using it.
  if (link->reader.joinable()) link->reader.join();
  if (link->logFd >= 0) {
    ::close(link->logFd);
    link->logFd = -1;
  }
  return wasRunning;
}

std::vector<LinkHandle> PppdDialUp::ActiveLinks() {
  std::vector<std::pair<LinkHandle, std::shared_ptr<Link>>> all;
  {
    // Copying the map keeps lock_ free while the links' own locks are taken one by one.
    std::lock_guard<std::mutex> guard(lock_);
    all.assign(links_.begin(), links_.end());
  }
  std::vector<LinkHandle> active;
  for (const auto& link : all) {
    std::lock_guard<std::mutex> guard(link.second->lock);
    if (link.second->state != kDisconnected) active.push_back(link.first);
  }
  return active;
}

}  // namespace DialUp
}  // namespace Host
