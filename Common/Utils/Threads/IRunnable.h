#pragma once
// The body of a background activity, run by a Util::Thread on its worker thread.

class IRunnable {
 public:
  // Returns when the activity is over or when the owning thread reports a stop request.
  virtual void Run() = 0;
  virtual ~IRunnable() = default;
};
