// The host against a loopback service played by the test: the real libTelvarin.so dials out,
// the test answers the upgrade and sends calls; a test thread plays the GUI loop.

#include <gtest/gtest.h>

#include <condition_variable>
#include <future>
#include <thread>

#include "AutoTests/Commands/UiBusyState.h"
#include "AutoTests/Commands/tests/GuiThread.h"
#include "AutoTests/Host/AutoTestManager.h"
#include "Commands/DelegatedCommand.h"
#include "Core/Events/CoreEventHub.h"
#include "Core/Settings/SettingAccessors.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "Quillet/Quillet.h"
#include "Settings/Model/SettingsAccess.h"
#include "Telvarin/tests/PeerSupport.h"
#include "Utils/Commands/CommandHandler.h"
#include "Utils/Library/DllObject.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/tests/Paths/TempRoots.h"
#include "kelvo/protobuf/yq_test_services.pb.h"

namespace HostTests {

using namespace TelvarinTest;

// The service's end of one connection.
struct ServiceLink {
  int fd = -1;
  int seqId = 100;
  ~ServiceLink() {
    if (fd >= 0) ::close(fd);
  }
  kelvo::protobuf::yq::TestCommandResultType Execute(const std::string& text, int waitMs = kWaitMs) {
    kelvo::protobuf::StringType body;
    body.set_body(text);
    EXPECT_TRUE(SendAll(fd, FrameBytes(Call("Execute", ++seqId, body))));
    kelvo::protobuf::CallFrame reply;
    kelvo::protobuf::yq::TestCommandResultType result;
    // The device's own calls (messages it sends) may come first.
    do {
      if (!ReadCallFrame(fd, reply, waitMs)) {
        ADD_FAILURE() << "no reply to " << text;
        return result;
      }
    } while (reply.type() != kelvo::protobuf::CallFrame::REPLY);
    EXPECT_EQ(reply.seqid(), seqId);
    EXPECT_TRUE(result.ParseFromString(reply.body()));
    return result;
  }
};

class AutoTestHost : public TestSupport::TempRootsTest {
 protected:
  void SetUp() override {
    TempRootsTest::SetUp();
    quickTasks = std::make_unique<Util::CommandHandler>(Util::kQuickTasksHandlerName, Util::kQuickTasksLimit);
    Settings::SetupSettingsModel(
        quickTasks.get(), [](const wchar_t* text, const wchar_t*) { return new Dll::TString<wchar_t>(text); },
        &Quillet_FillSettingObjectFactory, [](Settings::Factory::ISettingMapperFactory*) {});
    Set(L"Stng/RemoteControl/Server/NetServerConnectionType", L"Internet");
    Set(L"Stng/RemoteControl/Server/TCP/Port", std::to_wstring(listener.Port()));
    Set(L"Stng/Gnss/ReceiverName", L"E2E-RX");
    AutoTests::AutoTestManager::Options options;
    options.libraryPath = Util::Utf8ToWide(TELVARIN_LIBRARY_PATH);
    options.postToGui = [this](std::function<void()> work) {
      std::lock_guard<std::mutex> guard(postedLock);
      posted.push_back(std::move(work));
      postedChanged.notify_all();
    };
    manager = std::make_unique<AutoTests::AutoTestManager>(options);
  }
  void TearDown() override {
    manager.reset();
    Settings::CloseSettingsModel();
    quickTasks.reset();
    TempRootsTest::TearDown();
  }
  static void Set(const wchar_t* id, const std::wstring& value) {
    Settings::SetValueTextById(Util::WideToUtf8(id), value, Settings::kStoreAndMap);
  }

  // Enables on another thread while the test answers the upgrade; the device's SetInfo is read.
  std::unique_ptr<ServiceLink> Connect() {
    auto enabled = std::async(std::launch::async, [this] { manager->SetRemoteControlEnabled(true); });
    auto link = std::make_unique<ServiceLink>();
    link->fd = listener.Accept();
    EXPECT_GE(link->fd, 0);
    const std::string head = ReadRequestHead(link->fd);
    EXPECT_EQ(head.rfind("GET /api/service/yqtestservice_listner/ HTTP/1.1\r\n", 0), 0u) << head;
    SendAll(link->fd, "HTTP/1.1 101 Switching Protocols\r\nUpgrade: ZivuRurore\r\n\r\n");
    enabled.get();
    kelvo::protobuf::CallFrame info;
    EXPECT_TRUE(ReadCallFrame(link->fd, info));
    kelvo::protobuf::yq::YqDeviceInfo device;
    EXPECT_TRUE(device.ParseFromString(info.body()));
    EXPECT_EQ(device.id(), "E2E-RX");
    return link;
  }
  // Runs what the host posted for the GUI thread, once something was posted.
  bool RunPosted() {
    std::unique_lock<std::mutex> lock(postedLock);
    if (!postedChanged.wait_for(lock, std::chrono::milliseconds(kWaitMs), [this] { return !posted.empty(); }))
      return false;
    auto work = std::move(posted);
    posted.clear();
    lock.unlock();
    for (auto& w : work) w();
    return true;
  }

  std::unique_ptr<Util::CommandHandler> quickTasks;
  LoopbackListener listener;
  AutoTestsTesting::GuiThread gui;
  std::mutex postedLock;
  std::condition_variable postedChanged;
  std::vector<std::function<void()>> posted;
  std::unique_ptr<AutoTests::AutoTestManager> manager;
};

TEST_F(AutoTestHost, AddressesFromTheSettings) {
  EXPECT_EQ(AutoTests::AutoTestManager::BuildAddress(), "tcp:127.0.0.1:" + std::to_string(listener.Port()));
  Set(L"Stng/RemoteControl/Server/NetServerConnectionType", L"Serial");
  EXPECT_EQ(AutoTests::AutoTestManager::BuildAddress(), "serial:COM3:460800:1");
  Set(L"Stng/RemoteControl/Server/NetServerConnectionType", L"None");
  EXPECT_EQ(AutoTests::AutoTestManager::BuildAddress(), "");
  // A field holding ":" would shift the port into the address: refused, as the port helpers do.
  Set(L"Stng/RemoteControl/Server/NetServerConnectionType", L"Internet");
  Set(L"Stng/RemoteControl/Server/TCP/Address", L"127.0.0.1:9");
  EXPECT_EQ(AutoTests::AutoTestManager::BuildAddress(), "");
  manager->SetRemoteControlEnabled(false);
  EXPECT_FALSE(manager->IsRemoteControlActive());
  EXPECT_EQ(manager->GetConnectionType(), L"");
}

TEST_F(AutoTestHost, AMissingLibraryLeavesTheHostOff) {
  AutoTests::AutoTestManager::Options options;
  options.libraryPath = L"/nonexistent/libTelvarin.so";
  AutoTests::AutoTestManager other(options);
  EXPECT_THROW(other.SetRemoteControlEnabled(true), std::runtime_error);
  EXPECT_FALSE(other.IsRemoteControlActive());
}

TEST_F(AutoTestHost, ServesCommandsOneAtATimeAndAnswersBadTexts) {
  auto link = Connect();
  ASSERT_TRUE(manager->IsRemoteControlActive());
  EXPECT_EQ(manager->GetConnectionType(), L"Internet");

  const auto list = link->Execute("?");
  EXPECT_EQ(list.error_code(), 0);
  EXPECT_EQ(std::count(list.result().begin(), list.result().end(), '\n'), 13) << list.result();
  EXPECT_EQ(list.result().rfind("? - displays this commands list\r\nExecuteControlMethod(", 0), 0u);

  const struct {
    const char* text;
    const char* result;
    int code;
  } cases[] = {
      {"PressHardwareKey(home)", "Ok", 0},
      {"phk(\"HoMe\")", "Ok", 0},
      {"PressHardwareKey(\" HOME\")", "Invalid key id", 1},
      {"PressHardwareKey()", "Invalid parameters", 1},
      {"Help", "Unknown command", 1},
      {"SwitchToScreen(NoSuchScreen)", "Can't find screen", 1},
      {"KordaSetParameter(\"/par/x\", \"1\r\n%set,/par/y,2\")", "Invalid parameters", 1},
      {"KordaPrintParameter(\"/par/%x\")", "Can't find receiver", 1},
      {"KordaPrintParameter(/par/x)", "Can't find receiver", 1},
      {"GetControlProperties(\"Control 1\")", "Can't find control", 1},
      {"GetControlProperties(a, b)", "Invalid parameters", 1},
      {"TakeScreenshot", "Can't take screenshot", 1},
      {"TakeScreenshot(x)", "Invalid parameters", 1},
      {"GetGisMaps", "Can't read GIS Maps from DB", 1},
      {"", "Invalid command", 1},
  };
  for (const auto& c : cases) {
    const auto answer = link->Execute(c.text);
    EXPECT_EQ(answer.result(), c.result) << c.text;
    EXPECT_EQ(answer.error_code(), c.code) << c.text;
  }
}

// The dial holds the module lock: what the GUI thread asks or sends meanwhile waits for its
// outcome and finds the new controller.
TEST_F(AutoTestHost, WhatIsAskedOrSentDuringTheDialWaitsForIt) {
  auto enabled = std::async(std::launch::async, [this] { manager->SetRemoteControlEnabled(true); });
  ServiceLink link;
  link.fd = listener.Accept();
  ASSERT_GE(link.fd, 0);
  ReadRequestHead(link.fd);  // the library now waits for the upgrade answer
  auto during = std::async(std::launch::async, [this] {
    return manager->SendMessage("during") && manager->IsRemoteControlActive() &&
           manager->GetConnectionType() == L"Internet";
  });
  SendAll(link.fd, "HTTP/1.1 101 Switching Protocols\r\nUpgrade: ZivuRurore\r\n\r\n");
  enabled.get();
  EXPECT_TRUE(during.get());
  kelvo::protobuf::CallFrame frame;
  bool sent = false;
  while (!sent && ReadCallFrame(link.fd, frame)) {
    kelvo::protobuf::yq::TestGisMessage message;
    sent = frame.type() == kelvo::protobuf::CallFrame::CALL && frame.name() == "SendMsg" &&
           message.ParseFromString(frame.body()) &&
           message.message() == "during";
  }
  EXPECT_TRUE(sent) << "the message reached the service";
}

TEST_F(AutoTestHost, MessagesLandInTheSettingAndTheResetKeepsTheLink) {
  auto link = Connect();
  kelvo::protobuf::yq::TestGisMessage message;
  message.set_message("abc");
  ASSERT_TRUE(SendAll(link->fd, FrameBytes(Call("OnMessage", 7, message))));
  kelvo::protobuf::CallFrame reply;
  ASSERT_TRUE(ReadCallFrame(link->fd, reply));
  EXPECT_EQ(Settings::GetValueTextById("Stng/RemoteControl/Research/IncomeMessage"), L"abc");

  Set(L"Stng/Time/SystemTime/Hour24", L"off");
  // A kept setting's change not yet committed is what the reset reads and keeps.
  Settings::SetValue<std::wstring>("Stng/Common/System/ReceiverCode", L"RC-17", Settings::kDeferChange);
  const auto reset = link->Execute("ResetToFactorySettings");
  EXPECT_EQ(reset.result(), "Ok");
  EXPECT_EQ(Settings::GetValueTextById("Stng/Time/SystemTime/Hour24"), L"on");
  EXPECT_EQ(Settings::GetValueTextById("Stng/RemoteControl/Server/NetServerConnectionType"), L"Internet");
  EXPECT_EQ(Settings::GetValueTextById("Stng/RemoteControl/Server/TCP/Port"), std::to_wstring(listener.Port()));
  EXPECT_EQ(Settings::GetValueTextById("Stng/Gnss/ReceiverName"), L"E2E-RX");
  EXPECT_EQ(Settings::GetValueTextById("Stng/Common/System/ReceiverCode"), L"RC-17");
  EXPECT_FALSE(Settings::IsDefaultValueById("Stng/Common/System/ReceiverCode"));
  EXPECT_TRUE(manager->SendMessage("pong"));
}

TEST_F(AutoTestHost, ABusyScreenHoldsTheAnswerButNeverTheGuiThread) {
  auto link = Connect();
  AutoTests::UiBusyState& busy = *manager->GetUiBusyState();
  busy.SetBusy();
  auto sent = std::async(std::launch::async, [&] { return link->Execute("PressHardwareKey(home)"); });
  // The GUI thread's own calls into the host go through while the request waits for it.
  std::promise<bool> fromGui;
  CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(new ::Commands::DelegatedCommand([&] {
    fromGui.set_value(manager->SendMessage("while waiting") && manager->IsRemoteControlActive());
  })));
  auto gui = fromGui.get_future();
  ASSERT_EQ(gui.wait_for(std::chrono::milliseconds(kWaitMs)), std::future_status::ready);
  EXPECT_TRUE(gui.get());
  EXPECT_EQ(sent.wait_for(std::chrono::milliseconds(0)), std::future_status::timeout) << "answered while busy";
  busy.SetIdle();
  EXPECT_EQ(sent.get().result(), "Ok");

  busy.SetBusy();
  // The map list is read on the request thread: a busy screen does not hold it.
  const auto maps = link->Execute("GetGisMaps");
  EXPECT_EQ(maps.result(), "Can't read GIS Maps from DB");
  busy.SetIdle();
  EXPECT_EQ(link->Execute("PressHardwareKey(home)").result(), "Ok");
}

// However long a screen stays busy, the identifier list waits for it and is answered as a list
// with code 0, never as a failure.
TEST_F(AutoTestHost, AScreenBusyForHalfAMinuteAndMoreStillGetsTheIdentifierList) {
  auto link = Connect();
  AutoTests::UiBusyState& busy = *manager->GetUiBusyState();
  busy.SetBusy();
  auto sent = std::async(std::launch::async, [&] { return link->Execute("GetControlsIds", 60000); });
  EXPECT_EQ(sent.wait_for(std::chrono::seconds(31)), std::future_status::timeout) << "answered while busy";
  busy.SetIdle();
  const auto ids = sent.get();
  EXPECT_EQ(ids.error_code(), 0) << ids.result();
  EXPECT_EQ(ids.result(), "");  // no screen is current here
}

TEST_F(AutoTestHost, ALostConnectionPostsOneDisableAndTheNextEnableConnectsAgain) {
  auto link = Connect();
  ::close(link->fd);
  link->fd = -1;
  ASSERT_TRUE(RunPosted());
  EXPECT_FALSE(manager->IsRemoteControlActive());
  EXPECT_EQ(manager->GetConnectionType(), L"");
  auto again = Connect();
  EXPECT_TRUE(manager->IsRemoteControlActive());
  EXPECT_EQ(again->Execute("gci").error_code(), 0);
}

TEST_F(AutoTestHost, AnOversizedFrameEndsTheSessionAndTheHostStaysUsable) {
  auto link = Connect();
  // A length of 2 MiB: the library refuses it and closes.
  ASSERT_TRUE(SendAll(link->fd, LengthPrefix(2u << 20) + std::string(64, 'x')));
  ASSERT_TRUE(RunPosted());
  EXPECT_FALSE(manager->IsRemoteControlActive());
  auto again = Connect();
  EXPECT_EQ(again->Execute("?").error_code(), 0);
}

TEST_F(AutoTestHost, ADisableForAnOldConnectionLeavesTheNewOneAlone) {
  auto link = Connect();
  ::close(link->fd);
  link->fd = -1;
  // The loss is posted, but a fresh connection is made before the GUI thread runs it.
  {
    std::unique_lock<std::mutex> lock(postedLock);
    ASSERT_TRUE(postedChanged.wait_for(lock, std::chrono::milliseconds(kWaitMs), [this] { return !posted.empty(); }));
  }
  auto again = Connect();
  ASSERT_TRUE(RunPosted());
  EXPECT_TRUE(manager->IsRemoteControlActive());
  EXPECT_EQ(again->Execute("?").error_code(), 0);
}

TEST_F(AutoTestHost, ShutdownWithARequestWaitingForTheGuiEndsTheWaitAndTheSession) {
  auto link = Connect();
  manager->GetUiBusyState()->SetBusy();
  kelvo::protobuf::StringType body;
  body.set_body("PressHardwareKey(home)");
  ASSERT_TRUE(SendAll(link->fd, FrameBytes(Call("Execute", 9, body))));
  // The request is under way (its command has run) when the host goes.
  std::promise<void> ran;
  CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(new ::Commands::DelegatedCommand([&] { ran.set_value(); })));
  ran.get_future().wait();
  manager.reset();
  kelvo::protobuf::CallFrame frame;
  while (ReadCallFrame(link->fd, frame, 2000)) {
  }
}

// The module waits on the application-closing event from its start and lets go of it as it goes.
TEST_F(AutoTestHost, WatchesTheApplicationClosingEventWhileItLives) {
  CoreEventHub hub;
  AutoTests::AutoTestManager::Options options;
  options.libraryPath = Util::Utf8ToWide(TELVARIN_LIBRARY_PATH);
  options.events = &hub;
  auto host = std::make_unique<AutoTests::AutoTestManager>(options);
  EXPECT_EQ(hub.SubscriberCount(), 1u);
  EXPECT_EQ(hub.GetSignal<YQcore::Events::ApplicationClosingEvent>()->num_slots(), 1u);
  hub.Publish(YQcore::Events::ApplicationClosingEvent{});
  host.reset();
  EXPECT_EQ(hub.SubscriberCount(), 0u);
  EXPECT_EQ(hub.GetSignal<YQcore::Events::ApplicationClosingEvent>()->num_slots(), 0u);
}

}  // namespace HostTests
