#pragma once
// A command whose work is a stored function, so that any bound member function can be posted to
// a command handler's thread without a command class of its own. The command does not own the
// object the function is bound to: that object must outlive every queue that may run it.

#include "Utils/Commands/AbstractCommand.h"

#include <boost/function.hpp>

#include <string>

namespace Util {

class CommandWithDelegate : public AbstractCommand {
 public:
  using Delegate = boost::function<void()>;

  // A captureless lambda fills one byte of boost::function's small buffer; moving the function
  // copies the whole buffer, and gcc's -O3 reports the unwritten bytes as maybe uninitialized
  // (boost silences this in its own header, which gcc ignores once the move is inlined here).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
  explicit CommandWithDelegate(Delegate delegate) : delegate_(std::move(delegate)) {}
  CommandWithDelegate(Delegate delegate, const std::string& name)
      : delegate_(std::move(delegate)), name_(name) {}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

  std::string GetName() const override { return name_; }
  // Calls the function once; an empty one does nothing.
  void Execute() override {
    if (delegate_) delegate_();
  }

 private:
  Delegate delegate_;
  std::string name_;
};

}  // namespace Util
