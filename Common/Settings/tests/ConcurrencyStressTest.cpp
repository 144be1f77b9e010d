// Many threads reading, writing in every mode, committing, rolling back, switching groups and
// observing at once: no deadlock, no lost object, consistent values at the end.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "Settings/tests/ModelTestKit.h"
#include "Utils/Text/TextConversion.h"

namespace SettingsTest {
namespace {

// An observer that reads and writes other settings from inside its notification.
class BusyObserver : public Settings::IObjectObserver {
 public:
  explicit BusyObserver(Settings::SettingObjectModel* model) : model_(model) {}
  void OnChanged(Settings::ISettingObject* object) override {
    ++calls;
    object->GetValue();
    model_->GetObject("Stng/Common/System/SettingsName")->SetValue(L"seen", Settings::kDeferChange);
  }
  std::atomic<int> calls{0};

 private:
  Settings::SettingObjectModel* model_;
};

class ConcurrencyStressTest : public SettingsModelTest {};

TEST_F(ConcurrencyStressTest, WritersCommittersSwitchersAndObserversDoNotDeadlock) {
  BusyObserver observer(model);
  for (const char* id : {"Stng/Survey/Comment", "Stng/Units/Distance/LENGTH_US_FEET", "Stng/Antenna/Height"})
    model->GetObserverHandler()->Subscribe(id, &observer);
  const char* const ids[] = {"Stng/Survey/Comment", "Stng/Units/Distance", "Stng/Antenna/Height",
                             "Stng/Common/System/Debug", "Stng/Temporary/SaveRecallSetting/SettingName"};
  constexpr int kRounds = 80;
  std::atomic<bool> failed{false};
  std::vector<std::thread> threads;
  for (int writer = 0; writer < 4; ++writer) {
    threads.emplace_back([&, writer] {
      for (int round = 0; round < kRounds; ++round) {
        const char* id = ids[(writer + round) % 5];
        const std::wstring text = (round % 2) ? L"LENGTH_US_FEET" : std::to_wstring(round);
        model->GetObject(id)->SetValue(text.c_str(), round % 3);
        if (model->GetObject(id)->GetId().Text() != id) failed = true;
      }
    });
  }
  threads.emplace_back([&] {
    for (int round = 0; round < kRounds; ++round) model->CommitChanges(round % 4 != 0);
  });
  threads.emplace_back([&] {
    const wchar_t* const groups[] = {L"F1", L"F2", L"F3"};
    for (int round = 0; round < kRounds / 3; ++round) {
      model->SetCurrentGroup(groups[round % 3]);
      model->GetGroupValue("Stng/Survey/Comment", groups[(round + 1) % 3]);
    }
  });
  threads.emplace_back([&] {
    for (int round = 0; round < kRounds; ++round) queue.RunAll();
  });
  for (auto& thread : threads) thread.join();
  model->GetObserverHandler()->UnsubscribeAll(&observer);

  EXPECT_FALSE(failed);
  EXPECT_GT(observer.calls.load(), 0);
  // After a final commit the store and the objects agree.
  model->CommitChanges(true);
  EXPECT_FALSE(model->Work().HasPending());
  for (const char* id : {"Stng/Survey/Comment", "Stng/Units/Distance", "Stng/Antenna/Height"})
    EXPECT_EQ(model->GetGroupValue(id, model->GetCurrentGroup()), Value(id)) << id;
  EXPECT_EQ(model->Work().GetSaveFailureCount(), 0);
}

// Rounds of actions that start together on their own threads: each round is opened for all of
// them at once and ends when every one has reported back (or a generous bound has passed).
class Rounds {
 public:
  explicit Rounds(std::vector<std::function<void(int round)>> actions) {
    for (auto& action : actions) {
      threads_.emplace_back([this, action = std::move(action)] {
        for (int seen = 0;;) {
          {
            std::unique_lock<std::mutex> lock(lock_);
            opened_.wait(lock, [&] { return round_ > seen || stopping_; });
            if (stopping_) return;
            seen = round_;
          }
          action(seen);
          std::lock_guard<std::mutex> lock(lock_);
          ++finished_;
          ended_.notify_all();
        }
      });
    }
  }
  ~Rounds() {
    {
      std::lock_guard<std::mutex> lock(lock_);
      stopping_ = true;
    }
    opened_.notify_all();
    for (auto& thread : threads_) thread.join();
  }
  void Open() {
    std::lock_guard<std::mutex> lock(lock_);
    finished_ = 0;
    ++round_;
    opened_.notify_all();
  }
  // False when the round did not end within the bound.
  bool AwaitEnd() {
    std::unique_lock<std::mutex> lock(lock_);
    return ended_.wait_for(lock, kBound, [&] { return finished_ == threads_.size(); });
  }

  static constexpr std::chrono::seconds kBound{30};

 private:
  std::mutex lock_;
  std::condition_variable opened_, ended_;
  int round_ = 0;
  std::size_t finished_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

// Waits until the condition holds, for at most the bound; what it waits for is state another
// thread makes, never a length of time.
bool AwaitState(const std::function<bool()>& holds) {
  const auto deadline = std::chrono::steady_clock::now() + Rounds::kBound;
  while (!holds()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::yield();
  }
  return true;
}

// Whether the settings file's text has the line "<key>=<value>".
bool HoldsLine(const std::string& file, const std::string& key, const std::wstring& value) {
  const std::string line = key + "=" + Util::WideToUtf8(value);
  for (std::size_t at = file.find(line); at != std::string::npos; at = file.find(line, at + 1)) {
    const std::size_t end = at + line.size();
    const bool starts = at == 0 || file[at - 1] == '\n';
    if (starts && (end == file.size() || file[end] == '\n' || file[end] == '\r')) return true;
  }
  return false;
}

// The receiver's file opens on the board's thread while the user edits on another. An edit whose
// value is set but not yet registered with the unit of work must not be replaced by the file's
// value: the registration would then find nothing changed, and the edit would be gone from memory
// and from both files. Each round holds the unit of work until the edit's value is set and the
// switch has opened the other file, so both then race for it: the edit's registration against
// the switch's reload of the device settings. Each round's edit has a value of its own, in every
// change mode; after the round it is the live value, or it sits in the file that was left (stored
// before the switch), with the new file's value live.
TEST_F(ConcurrencyStressTest, AnEditRacingADeviceFileSwitchIsNeverLost) {
  const std::string subDb = Host("data/Settings/SubDB");
  const char* const kHeight = "Stng/Antenna/Height";
  Write("data/Settings/SubDB/A.ini", "[F2]\nStng/Antenna/Height=20\n\n[GROUP]\nCUR_GROUP=F2\n\n");
  Write("data/Settings/SubDB/B.ini", "[F2]\nStng/Antenna/Height=20\n\n[GROUP]\nCUR_GROUP=F2\n\n");
  Reopen();
  model->UseDeviceSettingsFile(subDb, "B");
  // Made now, so that the test's reads below, made while it holds the unit of work, find the
  // object without the model's lock (which the waiting switch holds).
  ASSERT_EQ(Value(kHeight), L"20");

  const auto edit = [](int round) { return L"15." + std::to_wstring(round); };
  const auto fileName = [](int round) { return std::string(round % 2 ? "A" : "B"); };
  Rounds switches({[&](int round) { model->UseDeviceSettingsFile(subDb, fileName(round)); }});
  Rounds edits({[&](int round) { Set(kHeight, edit(round).c_str(), round % 3); }});
  constexpr int kRounds = 80;
  int lost = 0;
  for (int round = 1; round <= kRounds && lost == 0; ++round) {
    Settings::UnitOfWork& work = model->Work();
    work.Lock();
    // The switch first: it then waits for the unit of work ahead of the edit's registration.
    switches.Open();
    const bool switched =
        AwaitState([&] { return model->Database().GetDeviceSettingsFileName() == fileName(round); });
    edits.Open();
    const bool edited = AwaitState([&] { return Value(kHeight) == edit(round); });
    work.Unlock();
    ASSERT_TRUE(switched && edited) << "round " << round << ": the switch or the edit did not come";
    ASSERT_TRUE(switches.AwaitEnd() && edits.AwaitEnd()) << "round " << round << " did not end";

    model->CommitChanges(true);
    const std::string current = Read("data/Settings/SubDB/" + fileName(round) + ".ini");
    const std::string left = Read("data/Settings/SubDB/" + fileName(round + 1) + ".ini");
    const std::wstring live = Value(kHeight);
    EXPECT_TRUE(HoldsLine(current, kHeight, live))
        << "round " << round << ": the live value " << Util::WideToUtf8(live) << " is not the file's\n" << current;
    if (live == edit(round) || HoldsLine(left, kHeight, edit(round))) continue;
    ++lost;
    ADD_FAILURE() << "round " << round << " (mode " << round % 3 << "): the edit is lost, "
                  << Util::WideToUtf8(live) << " live\n" << current << "\n" << left;
  }
  EXPECT_EQ(model->Work().GetSaveFailureCount(), 0);
}

}  // namespace
}  // namespace SettingsTest
