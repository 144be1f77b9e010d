/*
 * Posts the shapes load to the loader queue between two GUI steps, and offers the small checks and
 * the back step the map screen needs around it.
 */
#include "Screens/Bases/KeyboardCommands/MapScreenLoading.h"

#include <boost/make_shared.hpp>

#include "Commands/CommandFunctions.h"
#include "Commands/SwitchToScreen.h"
#include "Utils/Generic/CommandWithDelegate.h"

namespace MapScreenLoading {

void StartShapesLoading(Util::ICommandHandler& loader, const Hooks& hooks) {
  if (hooks.showLoadingBottomLine) hooks.showLoadingBottomLine();
  // The command owns a copy of the function, because it may run after the caller's hooks are gone;
  // an empty one makes the posted run do nothing.
  const std::function<void()> run = hooks.runAdapter;
  loader.Post(boost::make_shared<Util::CommandWithDelegate>([run] {
    if (run) run();
  }));
  if (hooks.restartRedrawTimer) hooks.restartRedrawTimer();
}

void GoBack() {
  const CGUICommandPtr back(new Commands::BackScreenCommand());
  Commands::CallCommandDo(back);
}

bool IsLoaderBusy(Util::ICommandHandler& loader) { return !loader.IsIdle(); }

bool IsReloadNeeded(const std::function<bool()>& screenAnswer) { return screenAnswer && screenAnswer(); }

}  // namespace MapScreenLoading
