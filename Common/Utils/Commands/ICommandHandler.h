#pragma once
// A queue of commands served by one worker thread.

#include "Utils/Commands/AbstractCommand.h"

#include <boost/shared_ptr.hpp>

#include <cstdint>

namespace Util {

class ICommandHandler {
 public:
  virtual ~ICommandHandler() = default;
  // False when the queue is full (the command is dropped).
  virtual bool Post(const boost::shared_ptr<AbstractCommand>& command) = 0;
  virtual std::uint32_t GetPendingCount() = 0;
  virtual bool IsIdle() = 0;
  virtual void WaitIdle() = 0;
};

}  // namespace Util
