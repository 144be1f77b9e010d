#pragma once
// The screen access rules: screens that must not be opened while an activity runs. One rule
// exists: while a survey is started, "Actions" (4), "Spectrum Analysis" (97) and "Settings" (249)
// are refused with the reason "survey is started". The screen manager asks IsAccessible before
// every switch (GUI thread); the survey events switch the rule on the thread that raises them.
//
// The rule table lives in a shared block that the event handlers hold too, and the destructor
// marks it closed under its lock before it unsubscribes: a raise already running on another
// thread then finds the block closed instead of reaching a destroyed object.

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "Utils/Events/TEvent.h"

namespace ScreensAccess {

enum EState : int { SurveyIsStarted = 0 };

class CScreensAccessPermission {
 public:
  struct Rule {
    bool active = false;
    std::set<int> blockedScreens;
    std::wstring reason;
  };
  using Event = EventHandling::TEvent<>;

  // Subscribes to the survey manager's "started" (1) and "stopped" (2) events; the survey manager
  // exists by then (without one the rule is moved by SetState alone).
  CScreensAccessPermission();
  ~CScreensAccessPermission();
  CScreensAccessPermission(const CScreensAccessPermission&) = delete;
  CScreensAccessPermission& operator=(const CScreensAccessPermission&) = delete;

  // True when no active rule blocks the screen; `reasons` is emptied first and receives the
  // reason of each blocking rule.
  bool IsAccessible(int screenId, std::vector<std::wstring>& reasons) const;
  // An id without a rule changes nothing.
  void SetState(EState id, bool active);

 private:
  struct Table {
    std::mutex lock;
    bool closed = false;
    std::map<int, Rule> rules;
  };
  static void Apply(Table& table, EState id, bool active);

  std::shared_ptr<Table> table_;
  Event* started_ = nullptr;
  Event* stopped_ = nullptr;
};

// The program's one object (installed by the module registry; null until then).
CScreensAccessPermission* GetScreensAccessPermission();
void SetScreensAccessPermission(CScreensAccessPermission* permission);

}  // namespace ScreensAccess
