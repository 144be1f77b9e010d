#pragma once
// The automation host of the main program: when the settings ask for remote control it loads
// libTelvarin.so, creates one remote controller that dials out to the automation service, and
// answers the service's command requests through the command table. It owns the busy state
// through which the commands wait for the GUI thread.
//
// Threads: the check (the core timer) enables and disables; requests and messages arrive on the
// library's reader; a lost connection posts a disable to the GUI thread. Requests are served one
// at a time under their own lock, never under the module lock, so the GUI thread (a posted
// disable, SendMessage) never waits for a request that waits for it. A controller is released on
// the "CmdHnd_TestScript" worker: its release joins the reader, which may be the caller.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

class CoreEventHub;

namespace Telvarin {
class IRemoteCommandRequest;
class IRemoteController;
}  // namespace Telvarin
namespace Util {
class CommandHandler;
}

namespace AutoTests {

class RpcCommandProcessor;
class UiBusyState;
struct TelvarinLibrary;

class AutoTestManager {
 public:
  struct Options {
    // Empty: libTelvarin.so of the program folder.
    std::wstring libraryPath;
    // Runs the work on the GUI thread later; empty: a command posted to the kit's queue.
    std::function<void(std::function<void()>)> postToGui;
    // Whether the application still runs (a lost connection during shutdown posts nothing);
    // empty: the device manager's system state.
    std::function<bool()> applicationRunning;
    // The hub whose application-closing event the module waits on; null: the program's hub.
    CoreEventHub* events = nullptr;
  };

  AutoTestManager();
  explicit AutoTestManager(Options options);
  ~AutoTestManager();
  AutoTestManager(const AutoTestManager&) = delete;
  AutoTestManager& operator=(const AutoTestManager&) = delete;

  // Disables first (the old controller is released before a new one connects); then, when
  // enabled, connects. Throws what binding the library or connecting throws (std::runtime_error,
  // std::domain_error); the module then stays off.
  void SetRemoteControlEnabled(bool enabled);
  bool IsRemoteControlActive() const;
  std::wstring GetConnectionType() const;
  bool SendMessage(const char* text);
  UiBusyState* GetUiBusyState() const { return busyState_.get(); }
  // Waits until every controller handed to the worker has been released.
  void WaitForReleases();

  // The address the settings give: "tcp:<address>:<port>", "serial:COM<index>:<baud>:1", or ""
  // for any other kind.
  static std::string BuildAddress();

  void OnCommandRequest(Telvarin::IRemoteCommandRequest* request);
  void OnConnectionClosed();
  void OnIncomeMessage(const char* text);
  // Waits for a disable that a lost connection is posting right now; none is posted after it,
  // since the running flag is cleared before the event is raised.
  void OnApplicationClosing();

 private:
  void DisableRemoteControl();
  void DisableIfGeneration(std::uint64_t generation);

  Options options_;
  CoreEventHub* events_ = nullptr;
  mutable std::mutex lock_;
  std::mutex requestLock_;
  std::unique_ptr<UiBusyState> busyState_;
  std::unique_ptr<Util::CommandHandler> testScriptHandler_;
  std::shared_ptr<Telvarin::IRemoteController> controller_;
  std::unique_ptr<TelvarinLibrary> library_;
  std::shared_ptr<RpcCommandProcessor> processor_;
  std::mutex postMutex_;
  std::wstring connectionType_;
  // Read without the module lock by the closed event, which a failed send raises on the thread
  // that sends, inside SendMessage's hold of the lock.
  std::atomic<std::uint64_t> generation_{0};
  bool closing_ = false;
  // Cleared by the destructor, so a disable still queued for the GUI thread does nothing.
  std::shared_ptr<std::atomic<AutoTestManager*>> self_;
};

}  // namespace AutoTests
