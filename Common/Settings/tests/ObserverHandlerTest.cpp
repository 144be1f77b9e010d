/*
 * Checks how the model's observer handler delivers change notifications: in which order, to which
 * dependents, and what happens when observers leave or throw during a call. Most tests call the
 * handler directly through Notify, so no value has to change; the exception and stress tests go
 * through SetValue instead. The handler is given plain pointers to observers that are mostly
 * locals of a test, so each test takes them out again before they go out of scope.
 */
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "Settings/tests/SettingsTestKit.h"

namespace SettingsTest {
namespace {

class OrderObserver : public Settings::IObjectObserver {
 public:
  OrderObserver(std::vector<const OrderObserver*>* order) : order_(order) {}
  void OnChanged(Settings::ISettingObject*) override { order_->push_back(this); }

 private:
  std::vector<const OrderObserver*>* order_;
};

class ObserverHandlerTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    OpenModel();
  }
  // Reaches the handler without writing a value. The temporary object pointer lives until the end
  // of the full expression, so the object stays held for the whole call.
  void Notify(const char* id) { model.observers.Notify(model.GetObject(id).get()); }
};

TEST_F(ObserverHandlerTest, CalledInAddressOrderOncePerSubscription) {
  std::vector<const OrderObserver*> order;
  // Elements of one array have a defined address order, so &pair[0] < &pair[1] holds. Subscribing
  // them in reverse shows that the call order does not come from the order of subscription.
  OrderObserver pair[2] = {OrderObserver(&order), OrderObserver(&order)};
  model.observers.Subscribe("Stng/Units/Distance", &pair[1]);
  model.observers.Subscribe("Stng/Units/Distance", &pair[0]);
  // A repeated subscription adds no second call: the list below holds pair[0] once, and a single
  // Unsubscribe removes it completely.
  model.observers.Subscribe("Stng/Units/Distance", &pair[0]);
  Notify("Stng/Units/Distance");
  EXPECT_EQ((std::vector<const OrderObserver*>{&pair[0], &pair[1]}), order);
  model.observers.Unsubscribe("Stng/Units/Distance", &pair[0]);
  // Unsubscribing from an id that has no observers has to be harmless.
  model.observers.Unsubscribe("Stng/Nothing", &pair[0]);
  order.clear();
  Notify("Stng/Units/Distance");
  EXPECT_EQ((std::vector<const OrderObserver*>{&pair[1]}), order);
  model.observers.UnsubscribeAll(&pair[1]);
}

TEST_F(ObserverHandlerTest, UnsubscribeAllLeavesNoEmptyEntries) {
  RecordingObserver observer, other;
  for (const char* id : {"Stng/Units/Distance", "Stng/Survey/Comment", "Stng/Antenna/Height"})
    model.observers.Subscribe(id, &observer);
  // The second observer shares one id with the first, which shows that UnsubscribeAll removes one
  // observer and not the whole entry of that id.
  model.observers.Subscribe("Stng/Survey/Comment", &other);
  model.observers.UnsubscribeAll(&observer);
  EXPECT_FALSE(model.observers.HasObservers("Stng/Units/Distance"));
  EXPECT_FALSE(model.observers.HasObservers("Stng/Antenna/Height"));
  EXPECT_TRUE(model.observers.HasObservers("Stng/Survey/Comment"));
  Notify("Stng/Survey/Comment");
  EXPECT_EQ(0, observer.Calls("Stng/Survey/Comment"));
  EXPECT_EQ(1, other.Calls("Stng/Survey/Comment"));
  model.observers.UnsubscribeAll(&other);
}

TEST_F(ObserverHandlerTest, DependentsAreFollowedOneLevelWithTheirOwnObject) {
  RecordingObserver observer;
  // Builds the chain Comment -> Height -> Distance. Notifying Comment reaches the observers of
  // Height, which receive the Height object with its own value, but it does not go on to Distance,
  // two steps away.
  model.observers.AddDependency("Stng/Survey/Comment", "Stng/Antenna/Height");
  model.observers.AddDependency("Stng/Antenna/Height", "Stng/Units/Distance");
  model.observers.Subscribe("Stng/Antenna/Height", &observer);
  model.observers.Subscribe("Stng/Units/Distance", &observer);
  Notify("Stng/Survey/Comment");
  EXPECT_EQ(1, observer.Calls("Stng/Antenna/Height"));
  EXPECT_EQ(L"+7.2", observer.lastValue["Stng/Antenna/Height"]);
  EXPECT_EQ(0, observer.Calls("Stng/Units/Distance"));
  model.observers.UnsubscribeAll(&observer);
}

TEST_F(ObserverHandlerTest, ObserversMayUnsubscribeThemselvesAndOthersWhileNotified) {
  struct Leaving : Settings::IObjectObserver {
    void OnChanged(Settings::ISettingObject* object) override {
      ++calls;
      // Runs inside the notification, so Unsubscribe must not wait for the very call it is made
      // from. Removing the other observer as well means that it must be skipped although the same
      // notification had yet to reach it.
      handler->Unsubscribe(object->GetId(), this);
      handler->Unsubscribe(object->GetId(), other);
    }
    Settings::ObserverHandler* handler = nullptr;
    Settings::IObjectObserver* other = nullptr;
    int calls = 0;
  };
  Leaving pair[2];
  for (Leaving& leaving : pair) {
    leaving.handler = &model.observers;
    model.observers.Subscribe("Stng/Units/Distance", &leaving);
  }
  pair[0].other = &pair[1];
  pair[1].other = &pair[0];
  Notify("Stng/Units/Distance");
  Notify("Stng/Units/Distance");
  // Only the sum is checked, because either observer may be the first. Whichever runs removes
  // both, so the rest of the first Notify and the whole second one call nobody: 1 + 0 or 0 + 1.
  EXPECT_EQ(1, pair[0].calls + pair[1].calls);
  EXPECT_FALSE(model.observers.HasObservers("Stng/Units/Distance"));
}

TEST_F(ObserverHandlerTest, ObserverExceptionReachesTheNotifierAndLeavesTheHandlerUsable) {
  struct Throwing : Settings::IObjectObserver {
    void OnChanged(Settings::ISettingObject*) override { throw std::runtime_error("observer failed"); }
  } throwing;
  model.observers.Subscribe("Stng/Units/Distance", &throwing);
  EXPECT_THROW(model.GetObject("Stng/Units/Distance")->SetValue(L"LENGTH_US_FEET", 0), std::runtime_error);
  // The value is already set when the observers run, so an exception from one of them does not
  // undo the change.
  EXPECT_EQ(L"LENGTH_US_FEET", model.GetObject("Stng/Units/Distance")->GetValue());
  model.observers.Unsubscribe("Stng/Units/Distance", &throwing);  // would wait forever on a stale mark
  // Would throw out of the test if the observer were still subscribed.
  Notify("Stng/Units/Distance");
}

TEST_F(ObserverHandlerTest, NotifyWhereCallsTheSelectedIdsObservers) {
  RecordingObserver observer;
  model.observers.Subscribe("Stng/Gnss/ASIC_Frequency", &observer);
  model.observers.Subscribe("Stng/Units/Distance", &observer);
  // The prefix "Stng/Gnss/" is 10 characters long, which is the length compared.
  model.observers.NotifyWhere([](const std::string& id) { return id.compare(0, 10, "Stng/Gnss/") == 0; });
  EXPECT_EQ(1, observer.Calls("Stng/Gnss/ASIC_Frequency"));
  EXPECT_EQ(0, observer.Calls("Stng/Units/Distance"));
  model.observers.UnsubscribeAll(&observer);
}

// Two writer threads whose observers read the other setting (the pattern that deadlocks when a
// lock is held while observers run), while churn threads subscribe and unsubscribe short-lived
// observers. An observer must never run after Unsubscribe has returned; everything must finish.
TEST_F(ObserverHandlerTest, StressWritersReadersAndChurnWithoutDeadlockOrLateCalls) {
  struct CrossReader final : Settings::IObjectObserver {
    void OnChanged(Settings::ISettingObject*) override {
      // The flag is cleared only after the unsubscribing call has returned, so a call that finds
      // it false came too late.
      if (!alive) ++lateCalls;
      model->GetObject(otherId)->GetValue();
    }
    TestModel* model = nullptr;
    const char* otherId = "";
    std::atomic<bool> alive{true};
    std::atomic<int>* lateCallsCounter = nullptr;
    std::atomic<int> lateCalls{0};
  };
  const char* const ids[2] = {"Stng/Survey/Comment", "Stng/Common/System/SettingsName"};
  CrossReader fixed[2];
  for (int i = 0; i < 2; ++i) {
    fixed[i].model = &model;
    // Each observer reads the setting that the other writer changes: the one on ids[0] reads
    // ids[1], and the other way round. With locks held during the calls, the two writers could
    // each wait for the other.
    fixed[i].otherId = ids[1 - i];
    model.observers.Subscribe(ids[i], &fixed[i]);
  }
  std::atomic<int> lateCalls{0};
  std::atomic<bool> stop{false};
  std::vector<std::thread> threads;
  for (int w = 0; w < 2; ++w) {
    // The loop variable is captured by value because it changes while the thread runs; the rest is
    // shared by reference and outlives the threads, which are joined below.
    threads.emplace_back([&, w] {
      for (int i = 0; i < 250; ++i) {
        std::wstring text = std::to_wstring(w) + L":" + std::to_wstring(i);
        // Every fifth write (i = 0, 5, ... 245) uses mode 1 and the others mode 0, so both kinds
        // run against the churn. The last one, i = 249, uses mode 0.
        model.GetObject(ids[w])->SetValue(text.c_str(), i % 5 == 0 ? 1 : 0);
      }
    });
  }
  for (int c = 0; c < 3; ++c) {
    threads.emplace_back([&, c] {
      while (!stop) {
        std::unique_ptr<CrossReader> churn(new CrossReader());
        churn->model = &model;
        churn->otherId = ids[c % 2];
        // Subscribes to one id and reads the other: c = 0 and c = 2 watch ids[1] and read ids[0],
        // c = 1 does the reverse. The third thread leaves through UnsubscribeAll, so both ways of
        // removal are exercised.
        model.observers.Subscribe(ids[(c + 1) % 2], churn.get());
        std::this_thread::yield();
        if (c == 2) {
          model.observers.UnsubscribeAll(churn.get());
        } else {
          model.observers.Unsubscribe(ids[(c + 1) % 2], churn.get());
        }
        churn->alive = false;
        lateCalls += churn->lateCalls;
        // Destroyed here: a late call would be a use after free under the sanitizers.
      }
    });
  }
  // The writers, threads 0 and 1, end by themselves, but the churn threads loop until stop is set.
  // Joining a churn thread before that would block forever.
  threads[0].join();
  threads[1].join();
  stop = true;
  for (std::size_t i = 2; i < threads.size(); ++i) threads[i].join();
  model.Commit();
  EXPECT_EQ(0, lateCalls.load());
  // Each setting has a single writer, so its final value is known however the threads interleave:
  // the writer's number and its last index, 249.
  EXPECT_EQ(L"0:249", model.GetObject(ids[0])->GetValue());
  EXPECT_EQ(L"1:249", model.GetObject(ids[1])->GetValue());
  for (auto& observer : fixed) model.observers.UnsubscribeAll(&observer);
}

}  // namespace
}  // namespace SettingsTest
