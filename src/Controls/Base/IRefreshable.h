#pragma once
// What a screen (or a control) offers so that a command can bring it up to date after its work.

class IRefreshable {
 public:
  virtual ~IRefreshable() = default;
  virtual void Refresh() = 0;
};
