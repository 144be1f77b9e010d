#include "Simulator.h"

#include "SerialChannel.h"
#include "SocketChannel.h"

#include "Utils/Ports/PortMap.h"
#include "Utils/Text/TextConversion.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <chrono>

namespace GnssSim {
namespace {

constexpr int kLoopWaitMs = 5;

}  // namespace

Simulator::Simulator(Scenario scenario, std::shared_ptr<ISimClock> clock)
    : scenario_(std::move(scenario)),
      clock_(clock ? std::move(clock) : std::make_shared<SteadySimClock>()),
      board_(scenario_, transcript_),
      wakeFd_(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

Simulator::~Simulator() {
  Stop();
  clock_->SetAdvanceListener(nullptr);
  for (const std::wstring& name : mappedNames_) Communication::SetPortMapping(name, L"");
  if (wakeFd_ != -1) ::close(wakeFd_);
}

std::string Simulator::NextPortKey(const std::string& kind, const std::string& requested) {
  if (!requested.empty()) {
    const std::string key = ParameterTree::NormalizePath(requested);
    return board_.HasPort(key) ? std::string() : key;
  }
  for (char letter = 'a'; letter <= 'z'; ++letter) {
    const std::string key = "dev/" + kind + "/" + letter;
    if (!board_.HasPort(key)) return key;
  }
  return {};
}

std::string Simulator::AddSerialChannel(const std::string& portPath, const std::wstring& mapName) {
  std::lock_guard<std::mutex> guard(lock_);
  if (started_) return {};
  const std::string key = NextPortKey("ser", portPath);
  if (key.empty()) return {};
  board_.AddPort(key);
  auto channel = std::make_unique<SerialChannel>(key, board_, scenario_.seed);
  if (!channel->IsOpen()) return {};
  const std::string path = channel->DevicePath();
  if (!mapName.empty()) {
    Communication::SetPortMapping(mapName, Util::Utf8ToWide(path));
    mappedNames_.push_back(mapName);
  }
  channels_.push_back(std::move(channel));
  return path;
}

int Simulator::AddTcpChannel(int port, const std::string& portPath) {
  std::lock_guard<std::mutex> guard(lock_);
  if (started_) return 0;
  const std::string key = NextPortKey("tcp", portPath);
  if (key.empty()) return 0;
  board_.AddPort(key);
  auto channel = std::make_unique<TcpChannel>(key, board_, scenario_, port);
  if (!channel->IsListening()) return 0;
  const int listening = channel->Port();
  channels_.push_back(std::move(channel));
  return listening;
}

bool Simulator::AddLocalChannel(const std::wstring& name, const std::string& portPath) {
  std::lock_guard<std::mutex> guard(lock_);
  if (started_) return false;
  std::string requested = portPath;
  if (requested.empty() && name.size() == 4 && name.compare(0, 3, L"GTA") == 0 && name[3] >= L'1' &&
      name[3] <= L'9')
    requested = std::string("dev/ser/") + static_cast<char>('a' + (name[3] - L'1'));
  std::string key = NextPortKey("ser", requested);
  if (key.empty()) key = NextPortKey("shm", "");
  if (key.empty()) return false;
  board_.AddPort(key);
  auto channel = std::make_unique<LocalChannel>(key, board_, scenario_, name);
  if (!channel->IsListening()) return false;
  channels_.push_back(std::move(channel));
  return true;
}

bool Simulator::Start() {
  {
    std::lock_guard<std::mutex> guard(lock_);
    if (started_ || wakeFd_ == -1) return false;
    started_ = true;
    board_.Start(clock_->NowMs());
    board_.Tick(clock_->NowMs());
  }
  clock_->SetAdvanceListener([this] { Wake(); });
  thread_ = std::make_unique<Util::Thread>("GnssBoardSim", static_cast<IRunnable*>(this));
  thread_->Start();
  return true;
}

void Simulator::Stop() {
  if (!thread_) return;
  thread_->RequestStop();
  Wake();
  thread_->Join(-1);
  thread_.reset();
}

bool Simulator::IsRunning() const { return thread_ && thread_->IsRunning(); }

std::vector<std::string> Simulator::PortKeys() const {
  std::lock_guard<std::mutex> guard(lock_);
  std::vector<std::string> keys;
  for (const auto& channel : channels_) keys.push_back(channel->PortKey());
  return keys;
}

std::vector<std::string> Simulator::Describe() const {
  std::lock_guard<std::mutex> guard(lock_);
  std::vector<std::string> lines;
  for (const auto& channel : channels_)
    lines.push_back("/" + channel->PortKey() + ": " + channel->Describe());
  return lines;
}

std::string Simulator::Parameter(const std::string& path) {
  std::lock_guard<std::mutex> guard(lock_);
  return board_.Parameter(path);
}

void Simulator::SetParameter(const std::string& path, const std::string& value) {
  std::lock_guard<std::mutex> guard(lock_);
  board_.SetParameter(path, value);
}

void Simulator::WithBoard(const std::function<void(Board&)>& action) {
  std::lock_guard<std::mutex> guard(lock_);
  action(board_);
}

void Simulator::Wake() {
  if (wakeFd_ == -1) return;
  const std::uint64_t one = 1;
  [[maybe_unused]] const ssize_t wrote = ::write(wakeFd_, &one, sizeof one);
}

void Simulator::ServiceOnce() {
  {
    std::lock_guard<std::mutex> guard(lock_);
    const std::int64_t now = clock_->NowMs();
    for (const auto& channel : channels_) channel->Service(now);
    board_.Tick(now);
    ++serviceCount_;
  }
  serviced_.notify_all();
}

bool Simulator::Sync() {
  std::unique_lock<std::mutex> guard(lock_);
  if (!thread_) return false;
  const std::uint64_t target = serviceCount_ + 2;
  guard.unlock();
  Wake();
  guard.lock();
  return serviced_.wait_for(guard, std::chrono::seconds(1), [&] { return serviceCount_ >= target; });
}

void Simulator::Run() {
  std::vector<pollfd> fds;
  while (!thread_->IsStopRequested()) {
    fds.clear();
    fds.push_back(pollfd{wakeFd_, POLLIN, 0});
    {
      std::lock_guard<std::mutex> guard(lock_);
      for (const auto& channel : channels_) channel->AddPollFds(fds);
    }
    ::poll(fds.data(), fds.size(), kLoopWaitMs);
    std::uint64_t count = 0;
    [[maybe_unused]] const ssize_t got = ::read(wakeFd_, &count, sizeof count);
    ServiceOnce();
  }
}

}  // namespace GnssSim
