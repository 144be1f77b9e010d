#pragma once
// What a status bar with buttons tells the screens that lead to it: the screen ids its buttons
// open, in the bar's order. Home's bottom line steps to the first and the last of them. A status
// bar that does not implement it gives those buttons no command.

#include <vector>

class IStatusBarScreens {
 public:
  virtual std::vector<int> GetButtonScreenIds() const = 0;

 protected:
  ~IStatusBarScreens() = default;
};
