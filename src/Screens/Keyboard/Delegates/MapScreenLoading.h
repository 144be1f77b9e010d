#pragma once
// The map screen's work on its loader queue ("Map Database Loader", limit 1) through delegated
// commands: start loading the shapes, leave the screen, ask whether the queue works, the reload
// guard, and stopping the queue when the screen goes. The screen hands in what it owns as hooks.
// GUI thread, except the load itself, which runs on the loader's worker.

#include <chrono>
#include <functional>
#include <memory>

#include "Utils/Commands/CommandHandler.h"

namespace MapScreenLoading {

constexpr const char* kLoaderName = "Map Database Loader";
constexpr int kLoaderLimit = 1;

struct Hooks {
  std::function<void()> showLoadingBottomLine;
  // The database adapter's run (on the loader thread).
  std::function<void()> runAdapter;
  // Raised at once when the queue refuses the load, so the screen never waits in "loading".
  std::function<void()> loadingCancelled;
  std::function<void()> restartRedrawTimer;
};

// Shows the loading bottom line, posts the adapter's run, restarts the redraw timer. False when
// the queue refused the load (the cancelled event has then been raised).
bool StartShapesLoading(Util::ICommandHandler& loader, const Hooks& hooks);
// Back to the previous screen at once (the back command run on the calling thread).
void GoBack();
bool IsLoaderBusy(Util::ICommandHandler& loader);
bool IsReloadNeeded(const std::function<bool()>& screenAnswer);

// Asks the adapter to stop, drops what waits and waits at most `timeout` for the running load.
// When it does not end in time the queue is let go on a thread of its own (it ends when the load
// does), a line is logged and the answer is false; the loader pointer is empty afterwards either way.
bool StopLoader(std::unique_ptr<Util::CommandHandler>& loader, const std::function<void()>& requestStop,
                std::chrono::milliseconds timeout);

}  // namespace MapScreenLoading
