#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <string>
#include <vector>

#include "Commands/Screenshots/SaveImageCommand.h"
#include "Core/Controllers/ControllerSeams.h"
#include "Core/Events/CoreEventHubSlot.h"
#include "Core/Maps/MapCommandQueries.h"
#include "Core/Maps/MapQueries.h"
#include "Core/Media/Screenshots.h"
#include "MapAccess/MapDataAccess.h"
#include "MapDatabase/Maps/MapsStore.h"
#include "Platform/CoreRegistry/YQcoreRegistry.h"
#include "Settings/Model/SettingsAccess.h"
#include "Utils/Commands/CommandHandler.h"
#include "Utils/Diagnostics/ThreadStatistics.h"
#include "Utils/Library/DllObject.h"
#include "Utils/Timers/TimerService.h"
#include "Utils/Logging/Logger.h"
#include "Utils/tests/Generic/LogCapture.h"
#include "Utils/tests/Paths/TempRoots.h"
#include "Utils/tests/Support/FoldersCountAsMounted.h"

namespace {

// Records what the registry asks of the device manager; it publishes a state change from Close,
// as a device thread might while it winds down.
class RecordingDevices : public ICoreDeviceManager {
 public:
  explicit RecordingDevices(std::vector<std::string>& calls, bool throwOnDisconnect = false,
                            std::function<void()> onBlock = {})
      : calls_(calls), throwOnDisconnect_(throwOnDisconnect), onBlock_(std::move(onBlock)) {}
  void SetEventHub(CoreEventHub* hub) override {
    hub_ = hub;
    calls_.push_back(hub ? "hub" : "no hub");
  }
  void Init() override { calls_.push_back("init"); }
  void BlockReceiverStartWork() override {
    calls_.push_back("block");
    if (onBlock_) onBlock_();
  }
  void StopReceiverDataStreams() override { calls_.push_back("stop streams"); }
  void DisconnectReceiver(bool negotiate) override {
    calls_.push_back(negotiate ? "disconnect" : "disconnect without negotiation");
    if (throwOnDisconnect_ && negotiate) throw std::runtime_error("board gone");
  }
  void Close() override {
    calls_.push_back("close");
    if (hub_) hub_->Publish(YQcore::Events::ReceiverStateEvent{0});
  }

 private:
  std::vector<std::string>& calls_;
  CoreEventHub* hub_ = nullptr;
  bool throwOnDisconnect_;
  std::function<void()> onBlock_;
};

Settings::SettingsTranslator Untranslated() {
  return [](const wchar_t* text, const wchar_t*) { return new Dll::TString<wchar_t>(text); };
}

class CoreRegistryTest : public TestSupport::TempRootsTest {
 protected:
  YQcoreRegistry::Factories WithDevices(bool throwOnDisconnect = false) {
    YQcoreRegistry::Factories factories;
    factories.deviceManager = [this, throwOnDisconnect] {
      return std::make_unique<RecordingDevices>(calls, throwOnDisconnect);
    };
    return factories;
  }
  static std::size_t Find(const std::wstring& text, const std::wstring& what, std::size_t from = 0) {
    return text.find(what, from);
  }
  // Each text found after the one before it.
  static void ExpectInOrder(const std::wstring& text, const std::vector<std::wstring>& lines) {
    std::size_t at = 0;
    for (const std::wstring& line : lines) {
      const std::size_t found = text.find(line, at);
      ASSERT_NE(found, std::wstring::npos) << "missing or out of order: " << std::string(line.begin(), line.end());
      at = found + line.size();
    }
  }
  std::vector<std::string> calls;
};

TEST_F(CoreRegistryTest, StartsInOrderAndClosesInOrder) {
  TestSupport::LogCapture log;
  auto registry = std::make_unique<YQcoreRegistry>(WithDevices());
  EXPECT_EQ(GetCoreRegistry(), registry.get());
  // The start of the periodic work is framed in the main controller's category.
  Util::Logger::Instance().EnableCategory(6, true);
  registry->InitializeModules(Untranslated());
  Util::Logger::Instance().EnableCategory(6, false);
  EXPECT_TRUE(registry->HasSettingsModel());
  EXPECT_NE(Settings::GetSettingObjectModel(), nullptr);
  EXPECT_EQ(registry->GetSettingObjectModel(), Settings::GetSettingObjectModel());
  EXPECT_NE(registry->GetSettingViewModel(), nullptr);
  ASSERT_NE(registry->GetQuickTasksHandler(), nullptr);
  EXPECT_EQ(registry->GetQuickTasksHandler()->GetName(), "CmdHnd_QuickTasks");
  EXPECT_EQ(registry->GetLongTasksHandler()->GetName(), "CmdHnd_LongTasks");
  // The screenshots' background save is the application's save command.
  const auto save = Core::MakeSaveImageCommand(nullptr, L"shot.png", kScreenshotFormat, false, nullptr);
  EXPECT_NE(dynamic_cast<Commands::SaveImageCommand*>(save.get()), nullptr);
  EXPECT_NE(registry->GetMapAccess(), nullptr);
  // The map questions are answered by the map data access's commands while the modules live.
  EXPECT_NE(dynamic_cast<Core::MapCommandQueries*>(Core::GetMapQueries()), nullptr);
  ExpectInOrder(log.TextNow(), {L"Creating DomainModel", L"Register mappers", L"Creating WQKP4DeviceManager",
                             L"Creating SurveyManager", L"Creating Main Controller", L"Creating Long Tasks Controller",
                             L"MainController::Run Begin", L"MainController::Run End"});

  registry->PrepareForClosing();
  registry->DeinitializeModules();
  EXPECT_EQ(registry->GetSettingObjectModel(), nullptr);
  ExpectInOrder(log.Text(),
                {L"Short Tasks Controller closing", L"Short Tasks Controller closing", L"Long Tasks Controller closing",
                 L"Long Tasks Controller closing", L"Timer closing", L"Timer closing", L"Main Controller closing",
                 L"Stopwatch was reseted", L"Main Controller closing", L"Stopwatch was reseted", L"Survey closing",
                 L"Survey closing", L"Receiver closing", L"Receiver closing", L"Device Manager closing",
                 L"Device Manager closing", L"Domain Model closing", L"Domain Model closing [Setting Model Registry]",
                 L"Domain Model closing", L"YQcoreRegistry::DeinitializeModules successful"});
  // Each confirmation is a line of its own: the next announcement starts a new line.
  for (const wchar_t* confirmed : {L"Short Tasks Controller closing", L"Timer closing", L"Device Manager closing",
                                   L"Domain Model closing"})
    EXPECT_NE(Find(log.Text(), std::wstring(L"sec] : ") + confirmed + L"\n"), std::wstring::npos) << confirmed;
  EXPECT_EQ(Settings::GetSettingObjectModel(), nullptr);
  EXPECT_EQ(calls, (std::vector<std::string>{"hub", "init", "block", "stop streams", "disconnect",
                                             "close"}));
  // The map data access and the hub stay for late users of the shutdown until the registry goes.
  EXPECT_NE(registry->GetMapAccess(), nullptr);
  EXPECT_NE(MapAccess::GetMapDomainInfo(), nullptr);
  EXPECT_NE(Core::GetMapQueries(), nullptr);
  // The screens' slot reads the hub of the registry alive now.
  EXPECT_EQ(GetCoreEventHub(), &registry->GetEventHub());
  // The process-wide pointer stays as it was; the hub's slot no longer answers.
  const auto published = reinterpret_cast<std::uintptr_t>(registry.get());
  registry.reset();
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(GetCoreRegistry()), published);
  EXPECT_EQ(GetCoreEventHub(), nullptr);
  EXPECT_EQ(MapAccess::GetMapDomainInfo(), nullptr);
  EXPECT_EQ(MapAccess::GetMapCommandFactory(), nullptr);
  EXPECT_EQ(Core::GetMapQueries(), nullptr);
}

TEST_F(CoreRegistryTest, AFailedCloseIsReportedAndTheDestructorFinishesWithTheHubLast) {
  TestSupport::LogCapture log;
  auto registry = std::make_unique<YQcoreRegistry>(WithDevices(true));
  registry->InitializeModules(Untranslated());
  int published = 0;
  registry->GetEventHub().Subscribe<YQcore::Events::ReceiverStateEvent>(
      this, [&published](const YQcore::Events::ReceiverStateEvent&) { ++published; });
  registry->PrepareForClosing();
  const std::filesystem::path dump =
      std::filesystem::temp_directory_path() / ("yq-core-close-" + std::to_string(::getpid()) + ".txt");
  std::filesystem::remove(dump);
  ThreadStatistics::SetDumpFileName(dump.string());
  registry->DeinitializeModules();
  ThreadStatistics::SetDumpFileName("");
  EXPECT_NE(log.Text().find(L"YQcoreRegistry::DeinitializeModules FAILED !!!"), std::wstring::npos);
  // The close runs under the guarded call: the fault report comes first, then the text.
  std::ifstream in(dump);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  std::filesystem::remove(dump);
  const std::size_t fault = text.find("SEH: ExceptionCode = E06D7363");
  ASSERT_NE(fault, std::string::npos) << text;
  EXPECT_NE(text.find(" Exception: ", fault), std::string::npos) << text;
  // The device manager was left by the failed close; the destructor closes it while the hub
  // still hears it.
  registry.reset();
  EXPECT_EQ(calls.back(), "close");
  EXPECT_EQ(published, 1);
  EXPECT_EQ(Settings::GetSettingObjectModel(), nullptr);
}

// The close joins the timer before it asks the lazy timer to stop: while a task of the timer
// is still running, the lazy timer goes on with its ticks, and both are quiet once the close
// returns.
TEST_F(CoreRegistryTest, TheCloseStopsTheTimerThenTheLazyTimer) {
  std::mutex lock;
  std::condition_variable changed;
  bool entered = false, closing = false, lazyTickWhileJoined = false, timerTaskDone = false;
  int lazyTicksAfterDone = 0;
  YQcoreRegistry::Factories factories;
  factories.deviceManager = [&] {
    return std::make_unique<RecordingDevices>(calls, false, [&] {
      std::lock_guard<std::mutex> guard(lock);
      closing = true;
      changed.notify_all();
    });
  };
  YQcoreRegistry registry(std::move(factories));
  registry.InitializeModules(Untranslated());
  int task = 0, lazyTask = 0;
  registry.GetTimer()->AddTimer(10, Util::TimerCallback(
                                        [&] {
                                          std::unique_lock<std::mutex> guard(lock);
                                          if (entered) return;
                                          entered = true;
                                          changed.notify_all();
                                          // Bounded only so that a wrong order fails instead of hanging.
                                          changed.wait_for(guard, std::chrono::seconds(30),
                                                           [&] { return lazyTickWhileJoined; });
                                          timerTaskDone = true;
                                        },
                                        &task));
  registry.GetLazyTimer()->AddTimer(10, Util::TimerCallback(
                                            [&] {
                                              std::lock_guard<std::mutex> guard(lock);
                                              if (timerTaskDone) ++lazyTicksAfterDone;
                                              if (closing && entered && !timerTaskDone) {
                                                lazyTickWhileJoined = true;
                                                changed.notify_all();
                                              }
                                            },
                                            &lazyTask));
  {
    std::unique_lock<std::mutex> guard(lock);
    changed.wait(guard, [&] { return entered; });
  }
  registry.PrepareForClosing();
  std::unique_lock<std::mutex> guard(lock);
  EXPECT_TRUE(lazyTickWhileJoined);
  EXPECT_TRUE(timerTaskDone);
  const int ticks = lazyTicksAfterDone;
  guard.unlock();
  EXPECT_EQ(calls, (std::vector<std::string>{"hub", "init", "block", "stop streams"}));
  registry.DeinitializeModules();
  guard.lock();
  EXPECT_EQ(lazyTicksAfterDone, ticks);
}

// With a card in, the SQL map stores keep the card's resources under its data folder as the
// device names it, the text the media folders write into the resource rows.
TEST_F(CoreRegistryTest, TheMapStoresKeepTheCardResourcesUnderTheCardsDataFolder) {
  const TestSupport::FoldersCountAsMounted mounted;
  std::filesystem::create_directories(Host("device/Storage Card"));
  YQcoreRegistry registry;
  registry.InitializeModules(Untranslated());
  ASSERT_TRUE(MapsDb::MapsStoreHolder::Get());
  EXPECT_EQ(MapsDb::MapsStoreHolder::Get()->GetResourceRoot(), L"Storage Card\\YQ Data/Maps");
  EXPECT_TRUE(std::filesystem::is_directory(Host("device/Storage Card/YQ Data/Maps")));
  registry.DeinitializeModules();
}

TEST_F(CoreRegistryTest, WithoutADeviceManagerTheStepsAreSkipped) {
  YQcoreRegistry registry;
  registry.InitializeModules(Untranslated());
  registry.PrepareForClosing();
  registry.DisconnectGnssBoardWithoutNegotiation();
  TestSupport::LogCapture log;
  registry.DeinitializeModules();
  EXPECT_NE(log.Text().find(L"YQcoreRegistry::DeinitializeModules successful"), std::wstring::npos);
}

TEST_F(CoreRegistryTest, AHangedCommandIsLoggedInThePortCategory) {
  TestSupport::LogCapture log;
  YQcoreRegistry::OnHangedCommand("CmdHnd_QuickTasks:SlowCommand");
  EXPECT_EQ(log.Text().find(L"Hanged command:"), std::wstring::npos);  // the "Port" category is off
  Util::Logger& logger = Util::Logger::Instance();
  const bool portWasOn = logger.IsCategoryEnabled(2);
  logger.EnableCategory(2, true);
  YQcoreRegistry::OnHangedCommand("CmdHnd_QuickTasks:SlowCommand");
  logger.EnableCategory(2, portWasOn);
  EXPECT_NE(log.Text().find(L"Hanged command:CmdHnd_QuickTasks:SlowCommand"), std::wstring::npos);
}

}  // namespace
