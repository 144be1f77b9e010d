// The module classes of the service side are stood in for by small classes of the same names.

#include <atomic>
#include <future>
#include <new>
#include <thread>

#include "Core/Modules/DomainModel.h"
#include "Core/Modules/ModuleEvents.h"
#include "Core/Modules/WQModuleManager.h"
#include "Utils/tests/Generic/LogCapture.h"

#include <gtest/gtest.h>

// Names of destroyed modules in the order of their destruction. The list outlives a single test,
// so a test that compares it clears it first. It has no lock of its own and must not be read while
// another thread may be destroying a module.
std::vector<std::string>& DestroyedModules() {
  static std::vector<std::string> names;
  return names;
}
// As a base class it writes its entry when the module object itself dies, so the list shows real
// destruction and not just a dropped pointer. The name is kept as a pointer and not copied, which
// is why the derived classes pass string literals.
struct RecordsDestruction {
  explicit RecordsDestruction(const char* name) : name_(name) {}
  ~RecordsDestruction() { DestroyedModules().push_back(name_); }
  const char* name_;
};
class UpdateServiceClient : RecordsDestruction {
 public:
  UpdateServiceClient() : RecordsDestruction("update service") {}
};
class HelpDeskServiceClient : RecordsDestruction, public ModuleEventEmitter {
 public:
  HelpDeskServiceClient() : RecordsDestruction("help desk") {}
};
class WQKP4SoftwareManager : RecordsDestruction {
 public:
  WQKP4SoftwareManager() : RecordsDestruction("software") { ++constructed; }
  // Atomic because two threads may ask for the module at once, and a faulty manager would then run
  // the constructor on both. Being static, it has to be set back to 0 by the test that counts.
  static std::atomic<int> constructed;
};
std::atomic<int> WQKP4SoftwareManager::constructed{0};
class InternetServiceClient : RecordsDestruction {
 public:
  InternetServiceClient() : RecordsDestruction("internet") {}
};
namespace Modules {
namespace UpdateSoftware {
class WQKP4UpdateManager : RecordsDestruction {
 public:
  WQKP4UpdateManager() : RecordsDestruction("update manager") {}
  std::atomic<int> cancel{0};
  // A test sets this to make the stop fail: the stop function from AllFactories answers with the
  // opposite of this flag.
  std::atomic<bool> busy{false};
};
}  // namespace UpdateSoftware
}  // namespace Modules

// Supplies the module type and the event code type for the update manager class above. The
// specialisation has to stand before the first use that would instantiate the template for this
// class, so it can't move below the event tests.
template <>
struct ServiceClient_traits<Modules::UpdateSoftware::WQKP4UpdateManager> {
  static constexpr int kModuleType = kUpdateManagerModuleType;
  enum TE_EventCode { EvNotEnoughSpace = 10 };
};

namespace {

using UpdateManager = Modules::UpdateSoftware::WQKP4UpdateManager;

// Builds a complete set on each call, so a test can replace one entry without touching what other
// tests get.
WQModuleManager::Factories AllFactories() {
  WQModuleManager::Factories factories;
  factories.updateServiceClient = [] { return std::make_shared<UpdateServiceClient>(); };
  factories.helpDeskServiceClient = [] { return std::make_shared<HelpDeskServiceClient>(); };
  factories.softwareManager = [] { return std::make_shared<WQKP4SoftwareManager>(); };
  factories.internetServiceClient = [] { return std::make_shared<InternetServiceClient>(); };
  factories.updateManager = [] { return std::make_shared<UpdateManager>(); };
  // Waits for the queue the way the update manager does, but on a step count, not a clock.
  factories.stopUpdateManager = [](UpdateManager& manager, std::chrono::milliseconds) {
    // Nothing waits here: cancel is raised, busy is read once, and the time limit is an unnamed
    // argument without effect. With busy set the stop reports failure at once, so the tests need
    // no real delay.
    manager.cancel.exchange(1);
    return !manager.busy.load();
  };
  return factories;
}

// Covers three things: a repeated request gives the same object, two simultaneous first requests
// build one object, and the modules die in a fixed order when the manager goes.
TEST(ModuleManager, CreatesOnFirstRequestOnly) {
  DestroyedModules().clear();
  WQKP4SoftwareManager::constructed = 0;
  {
    WQModuleManager manager(AllFactories());
    HelpDeskServiceClient* helpDesk = manager.GetHelpDeskServiceClient();
    ASSERT_TRUE(helpDesk);
    EXPECT_EQ(manager.GetHelpDeskServiceClient(), helpDesk);

    WQKP4SoftwareManager* seen[2] = {nullptr, nullptr};
    // The threads write to separate elements, and these are read after both joins, so the test
    // adds no data race of its own to the one it provokes inside the getter.
    std::thread a([&] { seen[0] = manager.GetSoftwareManager(); });
    std::thread b([&] { seen[1] = manager.GetSoftwareManager(); });
    a.join();
    b.join();
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_EQ(WQKP4SoftwareManager::constructed.load(), 1);
    manager.GetUpdateServiceClient();
    manager.GetInternetServiceClient();
    manager.GetUpdateManager();
  }
  // The inner block has ended, so the manager is gone and the list is complete. The order isn't
  // simply the reverse of the requests: the update service was asked for after the software
  // manager and still dies last.
  EXPECT_EQ(DestroyedModules(),
            (std::vector<std::string>{"update manager", "internet", "software", "help desk", "update service"}));
}

TEST(ModuleManager, FailingFactoriesLeaveTheSlotEmpty) {
  WQModuleManager::Factories factories = AllFactories();
  int attempts = 0;
  // The counter is captured by reference, so it keeps counting for whichever copy of the function
  // the manager calls, and it must outlive the manager.
  factories.internetServiceClient = [&attempts]() -> std::shared_ptr<InternetServiceClient> {
    if (++attempts == 1) throw std::runtime_error("no network stack");
    return nullptr;
  };
  WQModuleManager manager(factories);
  // A runtime_error from a factory passes through the getter to the caller, and the slot stays
  // open. The second request therefore runs the factory again, which now returns null; two
  // attempts prove that the failure was not remembered.
  EXPECT_THROW(manager.GetInternetServiceClient(), std::runtime_error);
  EXPECT_EQ(manager.GetInternetServiceClient(), nullptr);
  EXPECT_EQ(attempts, 2);

  // No memory for the module: the getter answers null, and the next request tries again.
  int helpDeskAttempts = 0;
  factories.helpDeskServiceClient = [&helpDeskAttempts]() -> std::shared_ptr<HelpDeskServiceClient> {
    ++helpDeskAttempts;
    throw std::bad_alloc();
  };
  // The factories are handed over at construction, so the changed set goes into a second manager.
  // Unlike the runtime_error above, bad_alloc doesn't reach the caller.
  WQModuleManager starved(factories);
  EXPECT_EQ(starved.GetHelpDeskServiceClient(), nullptr);
  EXPECT_EQ(starved.GetHelpDeskServiceClient(), nullptr);
  EXPECT_EQ(helpDeskAttempts, 2);
}

TEST(ModuleManager, CloseStopsTheUpdateManagerAndCreatesNothingMore) {
  DestroyedModules().clear();
  // This manager never builds a module, so it adds nothing to the list of destroyed names, and the
  // second half of the test can use the list without clearing it again.
  WQModuleManager idle(AllFactories());
  EXPECT_TRUE(idle.Close());
  EXPECT_TRUE(DestroyedModules().empty());  // none was ever created, none is created now
  EXPECT_EQ(idle.GetUpdateManager(), nullptr);
  EXPECT_EQ(idle.GetHelpDeskServiceClient(), nullptr);

  WQModuleManager busy(AllFactories());
  // The pointer belongs to the manager. It is good for setting the flag now, but Close destroys
  // the object even though the stop fails, so it must not be used after that.
  UpdateManager* manager = busy.GetUpdateManager();
  manager->busy = true;
  TestSupport::LogCapture log;
  // False reports that the stop did not succeed, yet the close is carried through: the module is
  // released, IsClosed is true and the getter gives null.
  EXPECT_FALSE(busy.Close(std::chrono::milliseconds(1)));
  EXPECT_EQ(DestroyedModules(), std::vector<std::string>{"update manager"});
  EXPECT_EQ(log.Text().find(L"did not stop in time"), std::wstring::npos) << "the close writes no line of its own";
  EXPECT_TRUE(busy.IsClosed());
  EXPECT_EQ(busy.GetUpdateManager(), nullptr);
}

// The close stops and releases the update manager under its slot's lock: a getter called
// meanwhile returns only once the close is over, and then gives nothing.
TEST(ModuleManager, AGetterDuringTheCloseWaitsForItsEnd) {
  WQModuleManager::Factories factories = AllFactories();
  // The two promises hold the close at a known point: the first tells that the stop has been
  // entered, the second lets it go on. Without them the getter might run before or after the close
  // and prove nothing.
  std::promise<void> stopping;
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::atomic<bool> stopEnded{false};
  factories.stopUpdateManager = [&](UpdateManager&, std::chrono::milliseconds) {
    // A promise accepts one value and throws on a second, so this function must run just once in
    // the test.
    stopping.set_value();
    released.wait();
    // Set after the wait and before the stop returns. A getter that came back too early would read
    // false here, even if it had already got a null pointer.
    stopEnded = true;
    return true;
  };
  WQModuleManager modules(factories);
  // The module has to exist before the close starts. The stop function needs an object to work on;
  // without one it would not be called, and the wait for the first promise would never end.
  ASSERT_NE(modules.GetUpdateManager(), nullptr);
  std::thread closer([&modules] { EXPECT_TRUE(modules.Close()); });
  stopping.get_future().wait();
  std::promise<bool> gotten;
  std::thread getter([&] {
    const bool none = modules.GetUpdateManager() == nullptr;
    gotten.set_value(none && stopEnded.load());
  });
  std::future<bool> result = gotten.get_future();
  // The getter must not come back while the stop still runs; give it the time to show that.
  EXPECT_EQ(result.wait_for(std::chrono::seconds(2)), std::future_status::timeout);
  release.set_value();
  EXPECT_TRUE(result.get()) << "the getter came back before the close ended";
  getter.join();
  closer.join();
}

// Counts how many calls are inside the handler at the same time. The two vectors and the maximum
// are plain members without a lock, so they rely on the base class letting in one event at a time,
// which is the very property under test.
class Recorder : public CSynchModuleEventListener {
 public:
  void doOnModuleEvent(const IModuleEvent& event) override {
    const int inside = ++concurrent;
    if (inside > maxConcurrent) maxConcurrent = inside;
    types.push_back(event.GetModuleType());
    // The cast succeeds for events that carry an update manager code. An event without a code,
    // such as Deprecated_CModuleEvent, is still counted in types but adds nothing to codes.
    if (auto* coded = dynamic_cast<const CModuleEvent<kUpdateManagerModuleType,
                                                      ServiceClient_traits<UpdateManager>::TE_EventCode>*>(&event))
      codes.push_back(coded->GetEventCode());
    --concurrent;
  }
  std::atomic<int> concurrent{0};
  int maxConcurrent = 0;
  std::vector<int> types;
  std::vector<int> codes;
};

TEST(ModuleEvents, TypesCodesAndDelivery) {
  const Deprecated_CModuleEvent internet(kInternetClientModuleType);
  EXPECT_EQ(internet.GetModuleType(), 6);
  const TModuleEvent<UpdateManager, 10> notEnoughSpace;
  EXPECT_EQ(notEnoughSpace.GetModuleType(), 7);
  EXPECT_EQ(notEnoughSpace.GetEventCode(), 10);

  ModuleEventEmitter emitter;
  emitter.Emit(internet);  // no listeners
  Recorder recorder;
  // Subscribing twice must leave one entry: a single Emit then records the code 10 once, not
  // twice.
  emitter.Subscribe(&recorder);
  emitter.Subscribe(&recorder);
  emitter.Emit(notEnoughSpace);
  EXPECT_EQ(recorder.codes, std::vector<int>{10});
  // The second removal finds nothing and must do no harm. The event sent afterwards doesn't
  // arrive, so the count of types stays at 1.
  emitter.Unsubscribe(&recorder);
  emitter.Unsubscribe(&recorder);
  emitter.Emit(notEnoughSpace);
  EXPECT_EQ(recorder.types.size(), 1u);
}

// One listener hangs on two emitters that are driven by different threads. A lock inside an
// emitter could not keep these calls apart, so the listener has to do it. Of the 2 × 2000 events
// none may be lost, and no two may overlap.
TEST(ModuleEvents, ASynchronisedListenerHandlesOneEventAtATime) {
  ModuleEventEmitter first;
  ModuleEventEmitter second;
  Recorder recorder;
  first.Subscribe(&recorder);
  second.Subscribe(&recorder);
  const Deprecated_CModuleEvent event(kHelpDeskModuleType);
  auto send = [&event](ModuleEventEmitter& emitter) {
    for (int i = 0; i < 2000; ++i) emitter.Emit(event);
  };
  std::thread a(send, std::ref(first));
  std::thread b(send, std::ref(second));
  a.join();
  b.join();
  EXPECT_EQ(recorder.maxConcurrent, 1);
  EXPECT_EQ(recorder.types.size(), 4000u);
  // The recorder is declared after the emitters and is destroyed before them, so it is taken off
  // both while it still exists.
  first.Unsubscribe(&recorder);
  second.Unsubscribe(&recorder);
}

}  // namespace

// Stand-ins for the two models, whose own libraries this test does not link.
namespace WQDom::DomainModelNS::ApplicationNS {
class KP4DomainModel {
 public:
  ~KP4DomainModel() { DestroyedModules().push_back("application model"); }
};
}  // namespace WQDom::DomainModelNS::ApplicationNS
namespace WQDomHelpDesk {
class HelpDeskDataBaseRegistry {
 public:
  ~HelpDeskDataBaseRegistry() { DestroyedModules().push_back("help-desk model"); }
};
}  // namespace WQDomHelpDesk
using WQDom::KP4DomainModel;

namespace {

// Follows the model through its life: the constructor registers it for GetDomainModel, the
// destructor logs its steps and releases the two parts, and afterwards nothing is registered. A
// constructor that fails must leave the same empty state.
TEST(DomainModel, RegistersBuildsAndLogsItsEnd) {
  EXPECT_EQ(GetDomainModel(), nullptr);
  WQDom::DomainModel::Factories factories{[] { return std::make_shared<WQDom::HelpDeskModel>(); },
                                          [] { return std::make_shared<KP4DomainModel>(); }};
  DestroyedModules().clear();
  {
    // Opened outside the block that holds the model, because the lines of interest are written by
    // the model's destructor.
    TestSupport::LogCapture log;
    {
      WQDom::DomainModel model(factories);
      EXPECT_EQ(GetDomainModel(), &model);
      KP4DomainModel* application = model.GetApplicationModel();
      ASSERT_TRUE(application);
      KP4DomainModel* fromThread = nullptr;
      std::thread([&] { fromThread = GetDomainModel()->GetApplicationModel(); }).join();
      EXPECT_EQ(fromThread, application);
    }
    const std::wstring text = log.Text();
    const std::size_t a = text.find(L"DomainModel::~DomainModel [ApplicationModel]");
    const std::size_t b = text.find(L"DomainModel::~DomainModel [HelpDesk]");
    const std::size_t c = text.find(L"Finish DomainModel");
    // One check for a missing line is enough. npos is the largest possible position, so if either
    // of the other two texts were absent, one of the comparisons below would fail.
    ASSERT_NE(c, std::wstring::npos);
    EXPECT_LT(a, b);
    EXPECT_LT(b, c);
    EXPECT_EQ(text.find(L"Finish DomainModel", c + 1), std::wstring::npos);
  }
  // The application model goes first and the help-desk model second, matching the order of the log
  // lines.
  EXPECT_EQ(DestroyedModules(), (std::vector<std::string>{"application model", "help-desk model"}));
  EXPECT_EQ(GetDomainModel(), nullptr);

  // The help-desk part already exists when this factory throws. The destructor of a half-built
  // object doesn't run, so the parts made so far have to be released on the way out, and no
  // pointer to the failed model may stay registered.
  factories.createApplicationModel = []() -> std::shared_ptr<KP4DomainModel> { throw std::runtime_error("db"); };
  DestroyedModules().clear();
  EXPECT_THROW(WQDom::DomainModel failing(factories), std::runtime_error);
  EXPECT_EQ(GetDomainModel(), nullptr);
  EXPECT_EQ(DestroyedModules(), std::vector<std::string>{"help-desk model"});
}

}  // namespace
