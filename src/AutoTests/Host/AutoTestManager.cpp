#include "AutoTests/Host/AutoTestManager.h"

#include <stdexcept>

#include "AutoTests/Commands/RpcCommandProcessor.h"
#include "AutoTests/Commands/ScreenCommands.h"
#include "AutoTests/Commands/UiBusyState.h"
#include "AutoTests/Host/TelvarinLibrary.h"
#include "Commands/DelegatedCommand.h"
#include "Core/Events/CoreEventHub.h"
#include "Core/Events/CoreEventHubSlot.h"
#include "Core/Ports/PortAddresses.h"
#include "Core/Settings/SettingAccessors.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "ScreenFramework/Manager/CKP4BaseScreen.h"
#include "Settings/Model/SettingsAccess.h"
#include "Telvarin/IRemoteController.h"
#include "Utils/Commands/AbstractCommand.h"
#include "Utils/Commands/CommandHandler.h"
#include "Utils/Library/DllResult.h"
#include "Utils/Text/TextConversion.h"

namespace AutoTests {
namespace {

constexpr const char* kConnectionTypeId = "Stng/RemoteControl/Server/NetServerConnectionType";
constexpr const char* kIncomeMessageId = "Stng/RemoteControl/Research/IncomeMessage";

class ReleaseCommand : public Util::AbstractCommand {
 public:
  explicit ReleaseCommand(std::shared_ptr<Telvarin::IRemoteController> controller)
      : controller_(std::move(controller)) {}
  std::string GetName() const override { return "ReleaseRemoteController"; }
  void Execute() override { controller_.reset(); }

 private:
  std::shared_ptr<Telvarin::IRemoteController> controller_;
};

void RequestThunk(void* context, Telvarin::IRemoteCommandRequest* request) {
  static_cast<AutoTestManager*>(context)->OnCommandRequest(request);
}
void ClosedThunk(void* context) {
  static_cast<AutoTestManager*>(context)->OnConnectionClosed();
}
void MessageThunk(void* context, const char* text) {
  static_cast<AutoTestManager*>(context)->OnIncomeMessage(text);
}

bool DeviceManagerRunning() {
  WQKP4DeviceManager* devices = WQKP4DeviceManager::GetInstance();
  return !devices || devices->GetSystemState().IsApplicationRunning();
}

void PostDelegated(std::function<void()> work) {
  CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(new ::Commands::DelegatedCommand(std::move(work))));
}

}  // namespace

AutoTestManager::AutoTestManager() : AutoTestManager(Options{}) {}

AutoTestManager::AutoTestManager(Options options)
    : options_(std::move(options)),
      busyState_(std::make_unique<UiBusyState>()),
      testScriptHandler_(std::make_unique<Util::CommandHandler>("CmdHnd_TestScript", Util::kQuickTasksLimit)),
      self_(std::make_shared<std::atomic<AutoTestManager*>>(this)) {
  if (!options_.postToGui) options_.postToGui = &PostDelegated;
  if (!options_.applicationRunning) options_.applicationRunning = &DeviceManagerRunning;
  events_ = options_.events ? options_.events : GetCoreEventHub();
  if (events_)
    events_->Subscribe<YQcore::Events::ApplicationClosingEvent>(
        this, [this](const YQcore::Events::ApplicationClosingEvent&) { OnApplicationClosing(); });
  SetCurrentBusyState(busyState_.get());
  UiBusyState* busy = busyState_.get();
  CKP4BaseScreen::SetBusyListener([busy](bool on) { on ? busy->SetBusy() : busy->SetIdle(); });
  InstallAutoTestHooks();
}

AutoTestManager::~AutoTestManager() {
  // A request waiting for the GUI gives up at once: the GUI loop has ended.
  busyState_->Abandon();
  {
    std::lock_guard<std::mutex> post(postMutex_);
    self_->store(nullptr);
  }
  {
    // A dial holds the module lock: none is under way once it is taken here.
    std::lock_guard<std::mutex> guard(lock_);
    closing_ = true;
    DisableRemoteControl();
  }
  if (events_) events_->DisconnectAll(this);
  WaitForReleases();
  CKP4BaseScreen::SetBusyListener(nullptr);
  if (GetCurrentBusyState() == busyState_.get()) SetCurrentBusyState(nullptr);
  testScriptHandler_.reset();
  processor_.reset();
  library_.reset();
}

// The one builder of the remote-control address, so the host refuses what the port helpers
// refuse (a field holding ":" that would shift the others).
std::string AutoTestManager::BuildAddress() { return GetRemoteControlServerAddress(); }

void AutoTestManager::SetRemoteControlEnabled(bool enabled) {
  {
    std::lock_guard<std::mutex> guard(lock_);
    DisableRemoteControl();
    if (!enabled || closing_) return;
    if (!library_)
      library_ = std::make_unique<TelvarinLibrary>(options_.libraryPath.empty() ? TelvarinLibrary::DefaultPath()
                                                                                : options_.libraryPath);
  }
  // One controller at a time: the old one is gone before the new one dials. Its release joins
  // its reader, which may be serving a request, so it is waited for without the module lock.
  WaitForReleases();
  std::lock_guard<std::mutex> guard(lock_);
  if (closing_ || !library_) return;
  // A controller that another enable made meanwhile goes the same way.
  DisableRemoteControl();
  const std::string deviceName = Util::WideToUtf8(Settings::GetValueTextById("Stng/Gnss/ReceiverName"));
  const std::string address = BuildAddress();
  Telvarin::IRemoteController* made = nullptr;
  Dll::ThrowIfFailed(library_->createByAddress(address.c_str(), deviceName.c_str(), &made));
  connectionType_ = Settings::GetValueTextById(kConnectionTypeId);
  controller_.reset(made, [](Telvarin::IRemoteController* c) {
    if (c) c->Release();
  });
  ++generation_;
  const auto key = EventHandling::KeyOf(this);
  controller_->GetClosedEvent().Subscribe(&ClosedThunk, key);
  processor_ = std::make_shared<RpcCommandProcessor>(library_->propertyValueMethodName(), library_->executeMethodName());
  controller_->GetRequestEvent().Subscribe(&RequestThunk, key);
  controller_->GetMessageEvent().Subscribe(&MessageThunk, key);
}

void AutoTestManager::DisableRemoteControl() {
  connectionType_.clear();
  if (!controller_) return;
  const auto key = EventHandling::KeyOf(this);
  controller_->GetRequestEvent().Unsubscribe(key);
  controller_->GetClosedEvent().Unsubscribe(key);
  controller_->GetMessageEvent().Unsubscribe(key);
  processor_.reset();
  auto release = boost::shared_ptr<Util::AbstractCommand>(new ReleaseCommand(std::move(controller_)));
  controller_.reset();
  if (!testScriptHandler_->Post(release)) release->Execute();
}

void AutoTestManager::WaitForReleases() { testScriptHandler_->WaitIdle(); }

bool AutoTestManager::IsRemoteControlActive() const {
  std::lock_guard<std::mutex> guard(lock_);
  return controller_ != nullptr;
}

std::wstring AutoTestManager::GetConnectionType() const {
  std::lock_guard<std::mutex> guard(lock_);
  return connectionType_;
}

bool AutoTestManager::SendMessage(const char* text) {
  // Requests take their own lock, so the GUI thread never waits here for one that waits for it.
  std::lock_guard<std::mutex> guard(lock_);
  return controller_ && controller_->SendMessage(text);
}

void AutoTestManager::OnCommandRequest(Telvarin::IRemoteCommandRequest* request) {
  std::lock_guard<std::mutex> one(requestLock_);
  std::shared_ptr<RpcCommandProcessor> processor;
  {
    std::lock_guard<std::mutex> guard(lock_);
    processor = processor_;
  }
  if (processor) processor->ProcessRequest(request);
}

void AutoTestManager::OnApplicationClosing() { std::lock_guard<std::mutex> post(postMutex_); }

void AutoTestManager::OnConnectionClosed() {
  std::lock_guard<std::mutex> post(postMutex_);
  if (!self_->load() || !options_.applicationRunning()) return;
  const std::uint64_t generation = generation_;
  const std::shared_ptr<std::atomic<AutoTestManager*>> self = self_;
  options_.postToGui([self, generation] {
    if (AutoTestManager* manager = self->load()) manager->DisableIfGeneration(generation);
  });
}

void AutoTestManager::DisableIfGeneration(std::uint64_t generation) {
  std::lock_guard<std::mutex> guard(lock_);
  // A controller made after the loss is not the one that closed.
  if (generation == generation_) DisableRemoteControl();
}

void AutoTestManager::OnIncomeMessage(const char* text) {
  Settings::SetValueTextById(kIncomeMessageId, Util::Utf8ToWide(text ? text : ""), Settings::kStoreAndMap);
}

}  // namespace AutoTests
