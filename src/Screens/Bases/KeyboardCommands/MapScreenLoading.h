#pragma once
// The map screen's work on its loader queue ("Map Database Loader", limit 1) through delegated
// commands: start loading the shapes, leave the screen, ask whether the queue works, the reload
// guard. The screen hands in what it owns as hooks. GUI thread, except the load itself, which runs
// on the loader's worker. The screen stops its queue itself and waits for a running load without a
// bound: the load runs on the screen's own adapter, which must outlive it.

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
  std::function<void()> restartRedrawTimer;
};

// Shows the loading bottom line, posts the adapter's run, restarts the redraw timer. Only this
// posts to the queue, so what it refuses waits there already: runs of the same adapter, whose
// outcome ends the loading state. A refused run is released unrun.
void StartShapesLoading(Util::ICommandHandler& loader, const Hooks& hooks);
// Back to the previous screen at once (the back command run on the calling thread).
void GoBack();
bool IsLoaderBusy(Util::ICommandHandler& loader);
bool IsReloadNeeded(const std::function<bool()>& screenAnswer);

}  // namespace MapScreenLoading
