/*
 * Passes work to a runner and brings its result back to the GUI thread as a queued command. Run
 * takes the installed runner, or the long-task one if none is set; the work returns a step, and
 * the command runs that step if the owner still lives.
 */
#include "ScreenFramework/Work/GuiBoundWork.h"

#include <thread>

#include <boost/make_shared.hpp>

#include "Commands/CommandWithHandler.h"
#include "Core/Media/Screenshots.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "Utils/Commands/ICommandHandler.h"
#include "Utils/Generic/CommandWithDelegate.h"

namespace ScreenWork {
namespace {

Runner& InstalledRunner() {
  static Runner runner;
  return runner;
}

}  // namespace

Runner LongTaskRunner() {
  return [](std::function<void()> work) {
    Util::ICommandHandler* longTasks = Core::GetLongTasksHandler();
    // The work is passed on without a move, because a refused Post falls through to the thread
    // below, which still needs it.
    if (longTasks && longTasks->Post(boost::make_shared<Util::CommandWithDelegate>(work, "GuiBoundWork"))) return;
    std::thread(std::move(work)).detach();
  };
}

void GuiBoundWork::SetRunner(Runner runner) { InstalledRunner() = std::move(runner); }

GuiBoundWork::GuiBoundWork() : self_(std::make_shared<GuiBoundWork*>(this)) {}

GuiBoundWork::~GuiBoundWork() { self_.reset(); }

bool GuiBoundWork::Run(Work work) {
  if (busy_) return false;
  busy_ = true;
  // A weak reference: pending work can tell that the owner is gone without keeping self_ alive.
  const std::weak_ptr<GuiBoundWork*> owner = self_;
  const Runner runner = InstalledRunner() ? InstalledRunner() : LongTaskRunner();
  runner([owner, work = std::move(work)] {
    std::function<void()> step = work();
    CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(new Commands::CommandWithHandler([owner, step] {
      const std::shared_ptr<GuiBoundWork*> self = owner.lock();
      if (!self) return;
      (*self)->busy_ = false;
      // busy_ is already false here, so the step may itself call Run for the next piece of work.
      if (step) step();
    })));
  });
  return true;
}

}  // namespace ScreenWork
