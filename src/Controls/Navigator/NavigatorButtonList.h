#pragma once
// The page buttons of a navigator with their commands, and which page each one stands for. Up
// to the visible limit (ten unless a screen sets another) every page has a button, between a
// previous and a next button when the row has end buttons; beyond the limit the row is first,
// previous, a window of page buttons around the current page, next, last.

#include <utility>
#include <vector>

#include "Controls/Navigator/NavigatorCommand.h"
#include "Controls/Wrappers/KitControls.h"

class NavigatorButtonList {
 public:
  static constexpr int kDefaultVisibleItems = 10;
  // The window row needs its four arrows and at least one page between them.
  static constexpr int kMinVisibleItems = 5;
  enum Mode : int { kAllPages = 1, kAllPagesWithEnds = 2, kWindow = 3 };

  // How many buttons a row for `pageCount` pages has: none below two pages, `visibleItems` in
  // the window row, else one per page plus the two end buttons when asked for.
  static int ButtonsFor(int pageCount, int visibleItems, bool endButtons);

  using Entry = std::pair<SmartPtr::SharedPtr<NavigatorCommand>, CKP4IconButton*>;

  void Add(SmartPtr::SharedPtr<NavigatorCommand> command, CKP4IconButton* button) {
    entries_.emplace_back(std::move(command), button);
  }
  void Clear() { entries_.clear(); }
  const std::vector<Entry>& Entries() const { return entries_; }
  int Size() const { return static_cast<int>(entries_.size()); }

  // Left and right link the row; nothing lies beyond its ends, above or below it.
  void LinkNeighbours();
  // The kinds and pages of the buttons for `pageCount` pages; `visibleItems` pages at most get a
  // button each.
  void SetMode(int pageCount, int visibleItems = kDefaultVisibleItems, bool endButtons = false);
  // Marks the button of `current` (and moves the window so that it shows it).
  void MarkCurrent(int current);
  int GetMode() const { return mode_; }
  int GetPageCount() const { return pageCount_; }

 private:
  std::vector<Entry> entries_;
  int mode_ = kAllPages;
  int pageCount_ = 0;
};
