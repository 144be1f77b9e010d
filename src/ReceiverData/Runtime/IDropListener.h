#pragma once
// Told of every byte a data-stream parser drops because no detector recognised it.

class IDropListener {
 public:
  virtual ~IDropListener() = default;
  virtual void OnDropped(const char* data, int length) = 0;
};
