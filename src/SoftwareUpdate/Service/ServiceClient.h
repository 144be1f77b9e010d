#pragma once
// The base of the service modules that run one request at a time on a command-handler thread of
// their own (the update manager, the help-desk client): a busy flag that is the only gate of a
// request, a closing flag after which every request is refused, and the current strategy with
// its optional cancellable. Requests never block the caller: they are queued (0) or refused (1).
//
// The derived client T supplies ExecuteStrategy and the traits of its module events
// (ServiceClient_traits<T>, see Core/Modules/ModuleEvents.h).

#include "Core/Modules/ModuleEvents.h"
#include "SoftwareUpdate/Service/IStrategy.h"
#include "Utils/Commands/CommandHandler.h"
#include "Utils/Generic/CommandWithDelegate.h"
#include "Utils/Generic/DisposableDelegateCommand.h"
#include "Utils/Threads/Cancellable.h"

#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

template <class T>
class ServiceClient : public ModuleEventEmitter {
 public:
  static constexpr int kQueueLimit = 1000;
  static constexpr int kRefused = 1;
  static constexpr int kStarted = 0;

  // The event of this client with the code Code; concrete events derive from it.
  template <int Code>
  class Templ_ModuleEvent : public TModuleEvent<T, Code> {};

  explicit ServiceClient(const std::string& threadName, Util::CommandHandler::Clock clock = nullptr)
      : handler_(new Util::CommandHandler(threadName, kQueueLimit, std::move(clock))) {}
  ~ServiceClient() override {
    // The worker must stop before the strategy it may be running goes away.
    handler_.reset();
    std::lock_guard<std::mutex> guard(lock_);
    cancellable_.reset();
    strategy_.reset();
  }

  // False once closing, or while another request is being served.
  bool TryBeginRequest() {
    if (closing_.load() == 1) return false;
    int idle = 0;
    return busy_.compare_exchange_strong(idle, 1);
  }

  int StartStrategy(int code, boost::shared_ptr<Util::StrategyPattern::IStrategy> strategy,
                    boost::weak_ptr<Util::StrategyPattern::ICancellable> cancellable) {
    if (!handler_->IsIdle()) {
      EndRequest();
      return kRefused;
    }
    {
      std::lock_guard<std::mutex> guard(lock_);
      code_ = code;
      strategy_ = std::move(strategy);
      cancellable_ = std::move(cancellable);
    }
    return Post();
  }
  int StartStrategy(int code, boost::shared_ptr<Util::StrategyPattern::IStrategy> strategy) {
    return StartStrategy(code, std::move(strategy), boost::weak_ptr<Util::StrategyPattern::ICancellable>());
  }

  // Called by the owner before it waits for the client.
  virtual void OnClosing() {}

  // Queues the current strategy again under a new code, for a request the caller has begun: when
  // the worker is not idle that request is refused and the client made idle again.
  virtual int Start(int code) {
    if (!handler_->IsIdle()) {
      EndRequest();
      return kRefused;
    }
    {
      std::lock_guard<std::mutex> guard(lock_);
      code_ = code;
    }
    return Post();
  }

  bool Notify(IModuleEventListener* listener, const IModuleEvent& event) override {
    listener->OnEvent(event);
    return true;
  }

  void SetClosing() { closing_.store(1); }
  bool IsClosing() const { return closing_.load() == 1; }
  bool IsBusy() const { return busy_.load() == 1; }
  int GetRequestCode() const {
    std::lock_guard<std::mutex> guard(lock_);
    return code_;
  }
  Util::CommandHandler& GetCommandHandler() { return *handler_; }

  boost::shared_ptr<Util::StrategyPattern::IStrategy> GetStrategy() const {
    std::lock_guard<std::mutex> guard(lock_);
    return strategy_;
  }
  // Hands the current strategy over and forgets it, so that the strategy ends with its run.
  boost::shared_ptr<Util::StrategyPattern::IStrategy> TakeStrategy() {
    std::lock_guard<std::mutex> guard(lock_);
    return std::move(strategy_);
  }
  // Cancels the running strategy when it still exists.
  void CancelCurrent() {
    boost::shared_ptr<Util::StrategyPattern::ICancellable> current;
    {
      std::lock_guard<std::mutex> guard(lock_);
      current = cancellable_.lock();
    }
    if (current) current->Cancel();
  }

 protected:
  virtual void ExecuteStrategy() = 0;
  virtual void Run() { ExecuteStrategy(); }

 private:
  void EndRequest() { busy_.exchange(0); }

  int Post() {
    auto target = boost::make_shared<Util::CommandWithDelegate>([this] { Run(); }, "SomeServiceClient");
    auto command = boost::make_shared<Util::DisposableDelegateCommand>(target, [this] { EndRequest(); });
    if (!handler_->Post(command)) {
      EndRequest();
      return kRefused;
    }
    return kStarted;
  }

  std::unique_ptr<Util::CommandHandler> handler_;
  std::atomic<int> busy_{0};
  std::atomic<int> closing_{0};
  mutable std::mutex lock_;
  int code_ = 0;
  boost::shared_ptr<Util::StrategyPattern::IStrategy> strategy_;
  boost::weak_ptr<Util::StrategyPattern::ICancellable> cancellable_;
};
