#pragma once
// The screens the user has passed through, oldest first, the current screen last. A push of an
// id that is in the history cuts the history back to that id and replaces its entry (so going
// back removes the screen that was left); a push of Home (168) empties it first. So an id occurs
// at most once and every return to Home starts afresh. Lookups never fail: they answer the
// fallback entry (Home, no arguments). GUI thread only.

#include <vector>

#include "Commands/ScreenServices.h"

using ScreenHistoryEntry = Commands::HistoryEntry;

class ScreenHistory {
 public:
  static constexpr int kHomeScreenId = 168;

  void Push(int screenId, const ScreenArgsPtr& args);
  // The newest entry with the id, else the fallback.
  ScreenHistoryEntry GetEntry(int screenId) const;
  // The entry just below the newest entry with the id; the fallback when the id is absent or
  // its entry is the first one.
  ScreenHistoryEntry GetEntryBefore(int screenId) const;

  static ScreenHistoryEntry Fallback() { return {kHomeScreenId, nullptr}; }
  const std::vector<ScreenHistoryEntry>& GetEntries() const { return entries_; }
  void Clear() { entries_.clear(); }

 private:
  // Index of the newest entry with the id, -1 when none.
  int FindNewest(int screenId) const;

  std::vector<ScreenHistoryEntry> entries_;
};
