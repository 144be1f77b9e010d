/*
 * Stores what screen modules register for the gallery and hands out copies by screen id. States
 * share one list and may be several per screen, while each kind of hook has its own list with at
 * most one per screen. The first registration stays and later ones are refused.
 */
#include "ScreenFramework/Shoot/ShootStates.h"

#include <algorithm>
#include <utility>

namespace ShootStates {

namespace {

std::vector<State>& Registry() {
  // Built on first use, because static objects of other source files may register before this
  // file's own are initialised.
  static std::vector<State> states;
  return states;
}

// One entry of a kind a screen; the kind keeps apart hooks of the same type (arrange and open).
enum class Hook { Arrange, Open, Ready, Leave };

template <Hook kind, class F>
std::vector<std::pair<int, F>>& Hooks() {
  static std::vector<std::pair<int, F>> hooks;
  return hooks;
}

template <Hook kind, class F>
F HookFor(int screenId) {
  for (const auto& entry : Hooks<kind, F>())
    if (entry.first == screenId) return entry.second;
  // An empty function, which callers must test before calling.
  return {};
}

template <Hook kind, class F>
bool RegisterHook(int screenId, F hook) {
  if (!hook || HookFor<kind, F>(screenId)) return false;
  Hooks<kind, F>().emplace_back(screenId, std::move(hook));
  return true;
}

}  // namespace

// F is deduced from the parameter's std::function type and must match the type the lookup names; a
// bare lambda passed to RegisterHook would select a different list.
bool RegisterOpen(int screenId, Open open) { return RegisterHook<Hook::Open>(screenId, std::move(open)); }
Open OpenFor(int screenId) { return HookFor<Hook::Open, Open>(screenId); }
bool RegisterArrange(int screenId, Arrange arrange) { return RegisterHook<Hook::Arrange>(screenId, std::move(arrange)); }
Arrange ArrangeFor(int screenId) { return HookFor<Hook::Arrange, Arrange>(screenId); }
bool RegisterReady(int screenId, Ready ready) { return RegisterHook<Hook::Ready>(screenId, std::move(ready)); }
Ready ReadyFor(int screenId) { return HookFor<Hook::Ready, Ready>(screenId); }
bool RegisterLeave(int screenId, Leave leave) { return RegisterHook<Hook::Leave>(screenId, std::move(leave)); }
Leave LeaveFor(int screenId) { return HookFor<Hook::Leave, Leave>(screenId); }

bool IsValidName(const std::string& name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    // Explicit ranges keep the result independent of the locale and refuse every byte of a
    // non-ASCII letter.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
}

bool Register(int screenId, const std::string& name, Prepare prepare) {
  if (!IsValidName(name) || name == kInitialState || !prepare) return false;
  std::vector<State>& states = Registry();
  // Only the pair of screen and name must be new: two screens may both have "filled".
  const bool known = std::any_of(states.begin(), states.end(),
                                 [&](const State& state) { return state.screenId == screenId && state.name == name; });
  if (known) return false;
  states.push_back({screenId, name, std::move(prepare)});
  return true;
}

std::vector<State> ForScreen(int screenId) {
  std::vector<State> result;
  for (const State& state : Registry())
    if (state.screenId == screenId) result.push_back(state);
  return result;
}

}  // namespace ShootStates
