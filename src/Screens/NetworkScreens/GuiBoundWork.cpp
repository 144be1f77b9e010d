#include "Screens/NetworkScreens/GuiBoundWork.h"

#include "Commands/CommandWithHandler.h"
#include "GuiKit/Commands/CGUICommandHandler.h"

namespace NetworkScreens {
namespace {

SourceTableFetch::Runner& InstalledRunner() {
  static SourceTableFetch::Runner runner;
  return runner;
}

}  // namespace

void GuiBoundWork::SetRunner(SourceTableFetch::Runner runner) { InstalledRunner() = std::move(runner); }

GuiBoundWork::GuiBoundWork() : self_(std::make_shared<GuiBoundWork*>(this)) {}

GuiBoundWork::~GuiBoundWork() { self_.reset(); }

bool GuiBoundWork::Run(Work work) {
  if (busy_) return false;
  busy_ = true;
  const std::weak_ptr<GuiBoundWork*> owner = self_;
  const SourceTableFetch::Runner runner = InstalledRunner() ? InstalledRunner() : LongTaskRunner();
  runner([owner, work = std::move(work)] {
    std::function<void()> step = work();
    CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(new Commands::CommandWithHandler([owner, step] {
      const std::shared_ptr<GuiBoundWork*> self = owner.lock();
      if (!self) return;
      (*self)->busy_ = false;
      if (step) step();
    })));
  });
  return true;
}

}  // namespace NetworkScreens
