/*
 * Keeps the passed screens in one vector; both lookups and Push find an id through the same search
 * from the newest entry down.
 */
#include "ScreenFramework/Manager/ScreenHistory.h"

int ScreenHistory::FindNewest(int screenId) const {
  for (int i = static_cast<int>(entries_.size()) - 1; i >= 0; --i) {
    if (entries_[static_cast<std::size_t>(i)].screenId == screenId) return i;
  }
  return -1;
}

void ScreenHistory::Push(int screenId, const ScreenArgsPtr& args) {
  if (!entries_.empty()) {
    if (screenId == kHomeScreenId) {
      entries_.clear();
    } else {
      const int found = FindNewest(screenId);
      // The found entry goes too, because push_back adds it again with the new arguments: 168, 5,
      // 9 and a push of 5 give 168, 5.
      if (found >= 0) entries_.erase(entries_.begin() + found, entries_.end());
    }
  }
  entries_.push_back({screenId, args});
}

ScreenHistoryEntry ScreenHistory::GetEntry(int screenId) const {
  const int found = FindNewest(screenId);
  return found < 0 ? Fallback() : entries_[static_cast<std::size_t>(found)];
}

ScreenHistoryEntry ScreenHistory::GetEntryBefore(int screenId) const {
  const int found = FindNewest(screenId);
  return found <= 0 ? Fallback() : entries_[static_cast<std::size_t>(found - 1)];
}
