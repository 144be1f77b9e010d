#pragma once
// The page buttons of a navigator with their commands, and which page each one stands for. Up
// to ten pages every button is a page; beyond that the row is first, previous, a window of page
// buttons around the current page, next, last.

#include <utility>
#include <vector>

#include "Controls/Navigator/NavigatorCommand.h"
#include "Controls/Wrappers/KitControls.h"

class NavigatorButtonList {
 public:
  static constexpr int kMaxButtons = 10;
  enum Mode : int { kAllPages = 1, kWindow = 3 };

  using Entry = std::pair<SmartPtr::SharedPtr<NavigatorCommand>, CKP4IconButton*>;

  void Add(SmartPtr::SharedPtr<NavigatorCommand> command, CKP4IconButton* button) {
    entries_.emplace_back(std::move(command), button);
  }
  void Clear() { entries_.clear(); }
  const std::vector<Entry>& Entries() const { return entries_; }
  int Size() const { return static_cast<int>(entries_.size()); }

  // Left and right link the row; nothing lies beyond its ends, above or below it.
  void LinkNeighbours();
  // The kinds and pages of the buttons for `pageCount` pages.
  void SetMode(int pageCount);
  // Marks the button of `current` (and moves the window so that it shows it).
  void MarkCurrent(int current);
  int GetMode() const { return mode_; }
  int GetPageCount() const { return pageCount_; }

 private:
  std::vector<Entry> entries_;
  int mode_ = kAllPages;
  int pageCount_ = 0;
};
