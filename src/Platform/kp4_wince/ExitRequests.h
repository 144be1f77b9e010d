#pragma once
// The program ends on request from outside as it does from its own exit key: SIGTERM and SIGINT
// (and a lost display connection) write to a self-pipe, and a watcher thread then posts
// Commands::ExitCommand on the kit's command queue. The exit key itself cannot serve a lost
// display: screens and the input lock may keep a key from the key handler.
// The loop then ends after its turn and the normal tear-down follows. The watcher is joined when
// the object goes, before main returns.

#include <functional>
#include <thread>

namespace AppStartup {

class ExitRequests {
 public:
  // What is done on a request; posting the exit command by default (tests record).
  using Action = std::function<void(const char* reason)>;

  explicit ExitRequests(Action action = nullptr);
  ~ExitRequests();
  ExitRequests(const ExitRequests&) = delete;
  ExitRequests& operator=(const ExitRequests&) = delete;

  // Installs the SIGTERM and SIGINT handlers (the previous ones come back with the object's end).
  void InstallSignalHandlers();
  // What the request's line in the log names.
  enum class Reason : char { kSignal = 'x', kDisplayLost = 'd' };
  // As a signal does; async-signal-safe.
  static void Request(Reason reason = Reason::kSignal);

 private:
  void Watch();

  Action action_;
  int pipe_[2] = {-1, -1};
  bool handlersInstalled_ = false;
  std::thread watcher_;
};

}  // namespace AppStartup
