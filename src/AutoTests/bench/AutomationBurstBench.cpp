// Calls of the automation service sent back to back to the host, over loopback through the real
// libTelvarin.so, while the kit's own loop runs on its GUI thread with the program's input media,
// idle as on a quiet screen (each turn waits for input until its next timer is due). One
// iteration is one call and its answer; the figure is the time per call.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <thread>

#include "AutoTests/Host/AutoTestManager.h"
#include "Commands/DelegatedCommand.h"
#include "GUILIANI_Ex/Input/CGUIInputWindowsEx.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "GuiKit/Input/ScriptedEventSource.h"
#include "GuiKit/Loop/CGUI.h"
#include "Quillet/Quillet.h"
#include "Settings/Model/SettingsAccess.h"
#include "Telvarin/tests/PeerSupport.h"
#include "Utils/Commands/CommandHandler.h"
#include "Utils/Library/DllObject.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/ProgramPaths.h"
#include "Utils/Text/TextConversion.h"
#include "kelvo/protobuf/yq_test_services.pb.h"

namespace {

using namespace TelvarinTest;

// The kit's loop as the program runs it, on a thread of its own: the root, the input media over
// a scripted source (no real input comes), and turns until it is told to stop.
class KitLoop {
 public:
  KitLoop() {
    std::promise<void> started;
    thread_ = std::thread([this, &started] {
      CGUIInputWindowsEx::CreateInstance(nullptr, nullptr, std::make_unique<ScriptedEventSource>());
      CGUI root(0, 0, 800, 480, 5);
      started.set_value();
      while (!stop_) root.RunOnce();
      CGUIInputMedia::DeleteInstance();
    });
    started.get_future().wait();
  }
  ~KitLoop() {
    stop_ = true;
    // A posted command ends the turn's wait.
    CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(new ::Commands::DelegatedCommand([] {})));
    thread_.join();
    CGUICommandHandler::Instance().RemoveAllCommands();
  }

 private:
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// A device root, the settings asking for the service on the listener's port, the host, and the
// service's end of its connection.
class HostWorld {
 public:
  HostWorld() {
    char pattern[] = "/tmp/yq-automation-bench-XXXXXX";
    root_ = ::mkdtemp(pattern);
    ::setenv("YQ_DEVICE_ROOT", (root_ + "/device").c_str(), 1);
    ::setenv("YQ_PROGRAM_DIR", (root_ + "/program").c_str(), 1);
    std::filesystem::create_directories(root_ + "/device/Mounted Volume");
    Util::ReloadFolderRoots();
    Util::ResetProgramPaths();
    quickTasks_ = std::make_unique<Util::CommandHandler>(Util::kQuickTasksHandlerName, Util::kQuickTasksLimit);
    Settings::SetupSettingsModel(
        quickTasks_.get(), [](const wchar_t* text, const wchar_t*) { return new Dll::TString<wchar_t>(text); },
        &Quillet_FillSettingObjectFactory, [](Settings::Factory::ISettingMapperFactory*) {});
    Set("Stng/RemoteControl/Server/NetServerConnectionType", L"Internet");
    Set("Stng/RemoteControl/Server/TCP/Port", std::to_wstring(listener_.Port()));
    Set("Stng/Gnss/ReceiverName", L"BENCH-RX");
    AutoTests::AutoTestManager::Options options;
    options.libraryPath = Util::Utf8ToWide(TELVARIN_LIBRARY_PATH);
    options.applicationRunning = [] { return true; };
    manager_ = std::make_unique<AutoTests::AutoTestManager>(options);
    auto enabled = std::async(std::launch::async, [this] { manager_->SetRemoteControlEnabled(true); });
    fd_ = listener_.Accept();
    if (fd_ >= 0) {
      ReadRequestHead(fd_);
      SendAll(fd_, "HTTP/1.1 101 Switching Protocols\r\nUpgrade: ZivuRurore\r\n\r\n");
    }
    enabled.get();
    kelvo::protobuf::CallFrame info;
    connected_ = fd_ >= 0 && ReadCallFrame(fd_, info);
  }
  ~HostWorld() {
    manager_.reset();
    if (fd_ >= 0) ::close(fd_);
    Settings::CloseSettingsModel();
    quickTasks_.reset();
    std::filesystem::remove_all(root_);
  }

  bool Connected() const { return connected_; }

  // One "Execute" call and its answer; false when none came.
  bool Execute(const std::string& text, kelvo::protobuf::yq::TestCommandResultType& result) {
    kelvo::protobuf::StringType body;
    body.set_body(text);
    if (!SendAll(fd_, FrameBytes(Call("Execute", ++seqId_, body)))) return false;
    kelvo::protobuf::CallFrame reply;
    do {
      if (!ReadCallFrame(fd_, reply)) return false;
    } while (reply.type() != kelvo::protobuf::CallFrame::REPLY);
    return reply.seqid() == seqId_ && result.ParseFromString(reply.body());
  }

 private:
  static void Set(const char* id, const std::wstring& value) {
    Settings::SetValueTextById(id, value, Settings::kStoreAndMap);
  }

  std::string root_;
  std::unique_ptr<Util::CommandHandler> quickTasks_;
  LoopbackListener listener_;
  KitLoop loop_;
  std::unique_ptr<AutoTests::AutoTestManager> manager_;
  int fd_ = -1;
  int seqId_ = 0;
  bool connected_ = false;
};

void Burst(benchmark::State& state, const std::string& text) {
  HostWorld world;
  if (!world.Connected()) {
    state.SkipWithError("the host did not connect");
    return;
  }
  kelvo::protobuf::yq::TestCommandResultType result;
  for (auto _ : state) {
    if (!world.Execute(text, result)) {
      state.SkipWithError(("no answer to " + text).c_str());
      break;
    }
  }
  state.SetItemsProcessed(state.iterations());
}

// The answers come from the GUI thread behind the host's wait for a settled interface.
void ControlIdList(benchmark::State& state) { Burst(state, "GetControlsIds"); }
void PropertyRead(benchmark::State& state) { Burst(state, "GetControlPropertyValue(\"Title\", \"CenterLabel\")"); }
// Answered on the request thread alone: the cost of the link and the command table.
void CommandList(benchmark::State& state) { Burst(state, "?"); }

BENCHMARK(ControlIdList)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(PropertyRead)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(CommandList)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
