/*
 * Posts the map load as a command on the loader queue and later winds that queue down with a
 * limited wait. The answer of Post decides the path: a refused load raises the cancel hook, a
 * refused stop marker is treated like a timeout. Hooks may be empty and are tested before they are
 * called.
 */
#include "Screens/Keyboard/Delegates/MapScreenLoading.h"

#include <boost/make_shared.hpp>

#include <future>
#include <thread>

#include "Commands/SwitchToScreen.h"
#include "Utils/Generic/CommandWithDelegate.h"
#include "Utils/Logging/Log.h"

namespace MapScreenLoading {

bool StartShapesLoading(Util::ICommandHandler& loader, const Hooks& hooks) {
  if (hooks.showLoadingBottomLine) hooks.showLoadingBottomLine();
  // Copied so that the queued command does not depend on the caller's Hooks still existing.
  const std::function<void()> run = hooks.runAdapter;
  const bool posted = loader.Post(boost::make_shared<Util::CommandWithDelegate>([run] {
    if (run) run();
  }));
  if (!posted && hooks.loadingCancelled) hooks.loadingCancelled();
  if (hooks.restartRedrawTimer) hooks.restartRedrawTimer();
  return posted;
}

void GoBack() {
  const CGUICommandPtr back(new Commands::BackScreenCommand());
  back->Do();
}

bool IsLoaderBusy(Util::ICommandHandler& loader) { return !loader.IsIdle(); }

bool IsReloadNeeded(const std::function<bool()>& screenAnswer) { return screenAnswer && screenAnswer(); }

bool StopLoader(std::unique_ptr<Util::CommandHandler>& loader, const std::function<void()>& requestStop,
                std::chrono::milliseconds timeout) {
  if (!loader) return true;
  if (requestStop) requestStop();
  loader->ClearPending();
  // Shared with the marker command, which may still set it after a timeout has ended this call.
  auto done = std::make_shared<std::promise<void>>();
  std::future<void> ended = done->get_future();
  // Runs after the load: the queue is first in, first out, and nothing else waits now.
  const bool marked = loader->Post(boost::make_shared<Util::CommandWithDelegate>([done] { done->set_value(); }));
  if (marked && ended.wait_for(timeout) == std::future_status::ready) {
    loader.reset();
    return true;
  }
  Util::Log(std::string("Map loader did not stop within ") + std::to_string(timeout.count()) + " ms", true);
  // The closure takes over the queue, so its destructor holds up that thread and not the caller.
  std::thread([handler = std::shared_ptr<Util::CommandHandler>(std::move(loader))] {}).detach();
  return false;
}

}  // namespace MapScreenLoading
