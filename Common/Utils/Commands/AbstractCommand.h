#pragma once
// The unit of work handed from one thread to another: posted to a command handler, or run
// directly. Every run logs "Pre execute <name>" and "Post execute <name>", runs the command's
// children after its own work, and passes a failure of the work to OnError instead of letting it
// leave the run.

#include <boost/shared_ptr.hpp>

#include <exception>
#include <string>
#include <vector>

namespace Util {

class AbstractCommand {
 public:
  AbstractCommand() = default;
  virtual ~AbstractCommand() = default;
  AbstractCommand(const AbstractCommand&) = delete;
  AbstractCommand& operator=(const AbstractCommand&) = delete;

  virtual std::string GetName() const { return std::string(); }
  virtual void Execute() = 0;
  virtual void OnError(const std::exception& error) {}

  // Only an exception thrown by OnError itself leaves it.
  void Run();
  void RunChildren();

 protected:
  // Derived commands fill it; the children run after Execute, each with its own run discipline.
  std::vector<boost::shared_ptr<AbstractCommand>> children;
};

}  // namespace Util
