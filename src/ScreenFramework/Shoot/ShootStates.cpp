#include "ScreenFramework/Shoot/ShootStates.h"

#include <algorithm>

namespace ShootStates {

namespace {

std::vector<State>& Registry() {
  static std::vector<State> states;
  return states;
}

std::vector<std::pair<int, Arrange>>& Arrangements() {
  static std::vector<std::pair<int, Arrange>> arrangements;
  return arrangements;
}

std::vector<std::pair<int, Open>>& Openers() {
  static std::vector<std::pair<int, Open>> openers;
  return openers;
}

}  // namespace

bool RegisterOpen(int screenId, Open open) {
  if (!open || OpenFor(screenId)) return false;
  Openers().emplace_back(screenId, std::move(open));
  return true;
}

Open OpenFor(int screenId) {
  for (const auto& entry : Openers())
    if (entry.first == screenId) return entry.second;
  return {};
}

bool RegisterArrange(int screenId, Arrange arrange) {
  if (!arrange || ArrangeFor(screenId)) return false;
  Arrangements().emplace_back(screenId, std::move(arrange));
  return true;
}

Arrange ArrangeFor(int screenId) {
  for (const auto& entry : Arrangements())
    if (entry.first == screenId) return entry.second;
  return {};
}

bool IsValidName(const std::string& name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
}

bool Register(int screenId, const std::string& name, Prepare prepare) {
  if (!IsValidName(name) || name == kInitialState || !prepare) return false;
  std::vector<State>& states = Registry();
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
