#pragma once
// Runs a target command and then a dispose function, whatever the target did: the service
// clients clear their busy mark there, so a failing request never blocks the next one.

#include "Utils/Commands/AbstractCommand.h"

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include <string>

namespace Util {

class DisposableDelegateCommand : public AbstractCommand {
 public:
  using Dispose = boost::function<void()>;

  DisposableDelegateCommand(boost::shared_ptr<AbstractCommand> target, Dispose dispose)
      : target_(std::move(target)), dispose_(std::move(dispose)) {}

  // The target's name, so that logs and hang reports name the real work.
  std::string GetName() const override { return target_ ? target_->GetName() : std::string(); }
  // The target's run (with its logging and error handling), then the dispose function; the
  // dispose function also runs when the target's error handler throws.
  void Execute() override;

 private:
  boost::shared_ptr<AbstractCommand> target_;
  Dispose dispose_;
};

}  // namespace Util
