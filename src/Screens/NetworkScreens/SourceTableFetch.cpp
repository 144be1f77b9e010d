#include "Screens/NetworkScreens/SourceTableFetch.h"

#include <atomic>
#include <condition_variable>
#include <mutex>

#include "NetworkServices/Ntrip/NtripClient.h"
#include "ScreenFramework/Work/GuiBoundWork.h"
#include "Utils/Logging/Log.h"

namespace NetworkScreens {
namespace {

// A table request delivers no stream bytes.
class DiscardingDestination : public Util::IDataDestination {
 public:
  int Write(const std::vector<unsigned char>& data) override { return data.empty() ? 0 : 1; }
  int GetType() override { return 0; }
};

bool IsOutcome(Ntrip::NtripState state) {
  return state != Ntrip::NtripState::Init && state != Ntrip::NtripState::Connecting;
}

}  // namespace

struct SourceTableFetch::State {
  std::mutex lock;
  std::condition_variable changed;
  bool running = false;
  bool cancelled = false;
  Ntrip::NtripState seen = Ntrip::NtripState::Init;

  void Finish() {
    std::lock_guard<std::mutex> guard(lock);
    running = false;
    changed.notify_all();
  }
};

namespace {

// A queue that is closed drops its waiting work unrun: the request then ends with the work.
struct RunGuard {
  explicit RunGuard(std::shared_ptr<SourceTableFetch::State> state) : state(std::move(state)) {}
  ~RunGuard() {
    if (!finished) state->Finish();
  }
  std::shared_ptr<SourceTableFetch::State> state;
  std::atomic<bool> finished{false};
};

}  // namespace

SourceTableFetch::SourceTableFetch(Runner runner)
    : runner_(runner ? std::move(runner) : ScreenWork::LongTaskRunner()), state_(std::make_shared<State>()) {}

SourceTableFetch::~SourceTableFetch() { Cancel(); }

bool SourceTableFetch::IsRunning() const {
  std::lock_guard<std::mutex> guard(state_->lock);
  return state_->running;
}

bool SourceTableFetch::Start(Ntrip::NtripSettings settings, Done done) {
  {
    std::lock_guard<std::mutex> guard(state_->lock);
    if (state_->running) return false;
    state_->running = true;
    state_->cancelled = false;
    state_->seen = Ntrip::NtripState::Init;
  }
  settings.mountPoint = "/";
  const std::shared_ptr<State> state = state_;
  const auto guard = std::make_shared<RunGuard>(state);
  runner_([state, guard, settings, done] {
    DiscardingDestination sink;
    FetchResult result;
    {
      Ntrip::NtripClient client(settings, sink);
      client.SetStateObserver([state](Ntrip::NtripState now) {
        std::lock_guard<std::mutex> guard(state->lock);
        state->seen = now;
        state->changed.notify_all();
      });
      client.Start();
      {
        std::unique_lock<std::mutex> lock(state->lock);
        state->changed.wait(lock, [&] { return state->cancelled || IsOutcome(state->seen); });
      }
      // Stop joins the client's thread, so the table it read is complete here.
      client.Stop();
      result.state = client.GetState();
      if (result.state == Ntrip::NtripState::Connected) result.pages = MountPointPages(client.GetSourceTable());
    }
    Util::Log(std::string("Source table request ended: ") + Ntrip::GetStateText(result.state));
    std::lock_guard<std::mutex> lock(state->lock);
    if (!state->cancelled && done) {
      // Reported under the lock: Cancel waits for it, so the owner is still there.
      done(std::move(result));
    }
    state->running = false;
    guard->finished = true;
    state->changed.notify_all();
  });
  return true;
}

void SourceTableFetch::Cancel() {
  std::unique_lock<std::mutex> lock(state_->lock);
  if (!state_->running) return;
  state_->cancelled = true;
  state_->changed.notify_all();
  state_->changed.wait(lock, [this] { return !state_->running; });
}

}  // namespace NetworkScreens
