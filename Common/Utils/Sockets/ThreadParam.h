#pragma once
// A callable value: a one-argument function bound to its argument (a task of the worker pool).

#include <boost/function.hpp>

namespace TCP {

template <class T>
class ThreadParam {
 public:
  ThreadParam(boost::function<void(T)> function, T parameter)
      : function_(std::move(function)), parameter_(parameter) {}
  // Throws boost::bad_function_call for an empty function.
  void operator()() const { function_(parameter_); }

 private:
  boost::function<void(T)> function_;
  T parameter_;
};

}  // namespace TCP
