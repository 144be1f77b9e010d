/*
 * Runs a board and its channels on one thread, while other threads reach them through the same
 * mutex. Channels are added first; Start then fixes the set, ticks the board once and launches the
 * loop. Each pass of the loop waits for input, a wake-up or a short timeout, lets the channels
 * take their input and then ticks the board. An eventfd cuts the wait short after a clock jump, a
 * power switch or a stop request.
 */
#include "Simulator.h"

#include "PowerControlChannel.h"
#include "ReceiverClientChannel.h"
#include "SerialChannel.h"
#include "SocketChannel.h"

#include "Utils/Ports/PortMap.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/Threads/IRunnable.h"
#include "Utils/Threads/Thread.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace GnssSim {
namespace {

// The longest wait of one pass. The steady clock announces no jumps, so this timeout is what keeps
// the board ticking when no input comes.
constexpr int kLoopWaitMs = 5;

}  // namespace

// Held by shared pointer because the thread's run shares it with the Simulator. The mutex guards
// the board, the channels, the pass count and the started flag.
struct Simulator::Loop : public IRunnable {
  Loop(Scenario scenario, std::shared_ptr<ISimClock> clock)
      : scenario_(std::move(scenario)),
        clock_(clock ? std::move(clock) : std::make_shared<SteadySimClock>()),
        board_(scenario_, transcript_),
        wakeFd_(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}
  ~Loop() override {
    if (wakeFd_ != -1) ::close(wakeFd_);
  }

  void Run() override;
  void ServiceOnce();
  void Wake();

  Scenario scenario_;
  std::shared_ptr<ISimClock> clock_;
  Transcript transcript_;
  // Declared after the scenario and the transcript, which its constructor is given, so both exist
  // before it and outlast it.
  Board board_;
  // Declared after the board, so the channels are destroyed while the board they were built with
  // still exists.
  std::vector<std::unique_ptr<Channel>> channels_;
  mutable std::mutex lock_;
  int wakeFd_ = -1;
  std::condition_variable serviced_;
  std::uint64_t serviceCount_ = 0;
  bool started_ = false;
};

Simulator::Simulator(Scenario scenario, std::shared_ptr<ISimClock> clock)
    : loop_(std::make_shared<Loop>(std::move(scenario), std::move(clock))) {}

// The thread ends first, then the clock, which may outlive this object, loses the listener that
// captured it.
Simulator::~Simulator() {
  Stop();
  loop_->clock_->SetAdvanceListener(nullptr);
  for (const std::wstring& name : mappedNames_) Communication::SetPortMapping(name, L"");
}

Transcript& Simulator::GetTranscript() { return loop_->transcript_; }

// Expects the caller to hold the lock. A requested port that is already taken gives an empty key,
// not the next free one; without a request the letters a to z are tried, and an empty key means
// all are in use.
std::string Simulator::NextPortKey(const std::string& kind, const std::string& requested) {
  if (!requested.empty()) {
    const std::string key = ParameterTree::NormalizePath(requested);
    return loop_->board_.HasPort(key) ? std::string() : key;
  }
  for (char letter = 'a'; letter <= 'z'; ++letter) {
    const std::string key = "dev/" + kind + "/" + letter;
    if (!loop_->board_.HasPort(key)) return key;
  }
  return {};
}

std::string Simulator::AddSerialChannel(const std::string& portPath, const std::wstring& mapName) {
  std::lock_guard<std::mutex> guard(loop_->lock_);
  if (loop_->started_) return {};
  const std::string key = NextPortKey("ser", portPath);
  if (key.empty()) return {};
  loop_->board_.AddPort(key);
  auto channel = std::make_unique<SerialChannel>(key, loop_->board_, loop_->scenario_.seed);
  if (!channel->IsOpen()) return {};
  const std::string path = channel->DevicePath();
  // The name is mapped only once the terminal is open, and remembered so that the destructor can
  // clear it.
  if (!mapName.empty()) {
    Communication::SetPortMapping(mapName, Util::Utf8ToWide(path));
    mappedNames_.push_back(mapName);
  }
  loop_->channels_.push_back(std::move(channel));
  return path;
}

int Simulator::AddTcpChannel(int port, const std::string& portPath) {
  std::lock_guard<std::mutex> guard(loop_->lock_);
  if (loop_->started_) return 0;
  const std::string key = NextPortKey("tcp", portPath);
  if (key.empty()) return 0;
  loop_->board_.AddPort(key);
  auto channel = std::make_unique<TcpChannel>(key, loop_->board_, loop_->scenario_, port);
  if (!channel->IsListening()) return 0;
  // Read back from the channel, because a requested port of 0 leaves the choice to the system.
  const int listening = channel->Port();
  loop_->channels_.push_back(std::move(channel));
  return listening;
}

bool Simulator::AddLocalChannel(const std::wstring& name, const std::string& portPath) {
  std::lock_guard<std::mutex> guard(loop_->lock_);
  if (loop_->started_) return false;
  std::string requested = portPath;
  // GTA3 gives '3' - '1' = 2, so the port is dev/ser/c. An explicit port path takes precedence
  // over this rule.
  if (requested.empty() && name.size() == 4 && name.compare(0, 3, L"GTA") == 0 && name[3] >= L'1' &&
      name[3] <= L'9')
    requested = std::string("dev/ser/") + static_cast<char>('a' + (name[3] - L'1'));
  std::string key = NextPortKey("ser", requested);
  // A serial port that is already taken does not fail the call: the channel gets the next free shm
  // port instead.
  if (key.empty()) key = NextPortKey("shm", "");
  if (key.empty()) return false;
  loop_->board_.AddPort(key);
  auto channel = std::make_unique<LocalChannel>(key, loop_->board_, loop_->scenario_, name);
  if (!channel->IsListening()) return false;
  loop_->channels_.push_back(std::move(channel));
  return true;
}

bool Simulator::AddBoardPort(const std::string& portPath) {
  std::lock_guard<std::mutex> guard(loop_->lock_);
  if (loop_->started_ || portPath.empty()) return false;
  const std::string key = NextPortKey("ser", portPath);
  if (key.empty()) return false;
  loop_->board_.AddPort(key);
  return true;
}

bool Simulator::AddPowerControl(const std::wstring& name) {
  std::lock_guard<std::mutex> guard(loop_->lock_);
  if (loop_->started_) return false;
  auto channel = std::make_unique<PowerControlChannel>(loop_->board_, name);
  if (!channel->IsListening()) return false;
  loop_->channels_.push_back(std::move(channel));
  return true;
}

void Simulator::SetPower(bool on) {
  {
    std::lock_guard<std::mutex> guard(loop_->lock_);
    loop_->board_.SetPower(on, loop_->clock_->NowMs());
  }
  // Woken after the lock is released, so the board's thread does not start up only to wait for it.
  Wake();
}

bool Simulator::Start() {
  {
    std::lock_guard<std::mutex> guard(loop_->lock_);
    if (loop_->started_ || loop_->wakeFd_ == -1) return false;
    // Stays set after Stop, so a simulator starts only once and the Add methods refuse from here
    // on.
    loop_->started_ = true;
    // The program connects its command port first (GTA1 in its runs), so the first channel's
    // port is where a firmware update finds the boot loader; a port without a channel never is.
    for (const auto& channel : loop_->channels_) {
      // A channel whose key is not a port of the board is passed over.
      if (!loop_->board_.HasPort(channel->PortKey())) continue;
      loop_->board_.SetCommandPort(channel->PortKey());
      break;
    }
    // A board with a TCP client port runs its own correction client there (off until switched on).
    if (loop_->board_.HasPort(kReceiverClientPortKey))
      loop_->channels_.push_back(std::make_unique<ReceiverClientChannel>(kReceiverClientPortKey, loop_->board_));
    loop_->board_.Start(loop_->clock_->NowMs());
    // The first tick runs before the thread exists, so the board has been ticked once at its start
    // time when Start returns.
    loop_->board_.Tick(loop_->clock_->NowMs());
  }
  loop_->clock_->SetAdvanceListener([this] { Wake(); });
  thread_ = std::make_unique<Util::Thread>("GnssBoardSim", loop_);
  thread_->Start();
  return true;
}

void Simulator::Stop() {
  if (!thread_) return;
  // The request goes before the wake-up: the loop then finds it as soon as poll returns. Without a
  // thread the call does nothing, so the destructor may repeat it.
  thread_->RequestStop();
  Wake();
  thread_->Join(-1);
  thread_.reset();
}

bool Simulator::IsRunning() const { return thread_ && thread_->IsRunning(); }

std::vector<std::string> Simulator::PortKeys() const {
  std::lock_guard<std::mutex> guard(loop_->lock_);
  std::vector<std::string> keys;
  for (const auto& channel : loop_->channels_) keys.push_back(channel->PortKey());
  return keys;
}

std::vector<std::string> Simulator::Describe() const {
  std::lock_guard<std::mutex> guard(loop_->lock_);
  std::vector<std::string> lines;
  for (const auto& channel : loop_->channels_)
    lines.push_back("/" + channel->PortKey() + ": " + channel->Describe());
  return lines;
}

std::string Simulator::Parameter(const std::string& path) {
  std::lock_guard<std::mutex> guard(loop_->lock_);
  return loop_->board_.Parameter(path);
}

void Simulator::SetParameter(const std::string& path, const std::string& value) {
  std::lock_guard<std::mutex> guard(loop_->lock_);
  loop_->board_.SetParameter(path, value);
}

// The mutex is not recursive, so the action must work on the board it is given and not call back
// into methods that lock, such as Parameter or SetPower.
void Simulator::WithBoard(const std::function<void(Board&)>& action) {
  std::lock_guard<std::mutex> guard(loop_->lock_);
  action(loop_->board_);
}

void Simulator::Wake() { loop_->Wake(); }

void Simulator::Loop::Wake() {
  if (wakeFd_ == -1) return;
  const std::uint64_t one = 1;
  // Writes add up in the eventfd until it is read, so several wake-ups before a pass merge into
  // one.
  [[maybe_unused]] const ssize_t wrote = ::write(wakeFd_, &one, sizeof one);
}

void Simulator::Loop::ServiceOnce() {
  {
    std::lock_guard<std::mutex> guard(lock_);
    const std::int64_t now = clock_->NowMs();
    // Channels come before the tick, so input that has arrived reaches the board before it acts on
    // the same time.
    for (const auto& channel : channels_) channel->Service(now);
    board_.Tick(now);
    ++serviceCount_;
  }
  serviced_.notify_all();
}

bool Simulator::Sync() {
  std::unique_lock<std::mutex> guard(loop_->lock_);
  if (!thread_) return false;
  // With 7 passes done it waits for the count to reach 9. The count changes only under the lock,
  // so no pass is half done when it is read.
  const std::uint64_t target = loop_->serviceCount_ + 2;
  guard.unlock();
  Wake();
  guard.lock();
  // The condition is tested before waiting, so passes finished between the unlock and the lock
  // above are not missed.
  return loop_->serviced_.wait_for(guard, std::chrono::seconds(1),
                                   [&] { return loop_->serviceCount_ >= target; });
}

void Simulator::Loop::Run() {
  std::vector<pollfd> fds;
  while (!Util::Thread::IsCurrentRunStopRequested()) {
    // Rebuilt on each pass, since clients come and go. The lock is released before poll, so
    // callers are not held up while the loop waits.
    fds.clear();
    fds.push_back(pollfd{wakeFd_, POLLIN, 0});
    {
      std::lock_guard<std::mutex> guard(lock_);
      for (const auto& channel : channels_) channel->AddPollFds(fds);
    }
    ::poll(fds.data(), fds.size(), kLoopWaitMs);
    std::uint64_t count = 0;
    // Resets the eventfd, which would otherwise make each later poll return at once. After a mere
    // timeout the non-blocking read fails, and that is ignored.
    [[maybe_unused]] const ssize_t got = ::read(wakeFd_, &count, sizeof count);
    ServiceOnce();
  }
}

}  // namespace GnssSim
