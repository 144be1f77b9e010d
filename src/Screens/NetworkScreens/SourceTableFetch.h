#pragma once
// One request of a caster's source table, run off the GUI thread: an NTRIP client on "/" that is
// stopped at its first outcome (the table read, or the state that refused it). Cancel and the
// destructor wake the request and wait until it has ended, so no result reaches an owner that
// is gone. Start, Cancel and the destructor on one thread (the GUI's).

#include <functional>
#include <memory>

#include "NetworkServices/Ntrip/NtripSettings.h"
#include "NetworkServices/Ntrip/NtripState.h"
#include "Screens/NetworkScreens/MountPointPages.h"

namespace NetworkScreens {

struct FetchResult {
  Ntrip::NtripState state = Ntrip::NtripState::Init;
  // Built on the request's thread, so the GUI only shows the pages.
  MountPointPages pages;
};

class SourceTableFetch {
 public:
  // Runs the work on another thread; the program's runs it on the long-task queue.
  using Runner = std::function<void(std::function<void()> work)>;
  // Called on the request's thread, never after Cancel returned.
  using Done = std::function<void(FetchResult result)>;

  explicit SourceTableFetch(Runner runner = nullptr);
  ~SourceTableFetch();
  SourceTableFetch(const SourceTableFetch&) = delete;
  SourceTableFetch& operator=(const SourceTableFetch&) = delete;

  // False while a request runs. The mount point of the settings is replaced by "/".
  bool Start(Ntrip::NtripSettings settings, Done done);
  // Ends a running request and waits for it; nothing is reported for it.
  void Cancel();
  bool IsRunning() const;

  struct State;

 private:
  Runner runner_;
  std::shared_ptr<State> state_;
};

}  // namespace NetworkScreens
