// Many threads reading, writing in every mode, committing, rolling back, switching groups and
// observing at once: no deadlock, no lost object, consistent values at the end.

#include <atomic>
#include <thread>

#include "Settings/tests/ModelTestKit.h"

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

}  // namespace
}  // namespace SettingsTest
