#pragma once
// A client driven step by step by a worker loop.

namespace Util {

class IStreamClient {
 public:
  virtual ~IStreamClient() = default;
  virtual int Prepare() = 0;
  virtual void Finish() = 0;
  // One step; its result chooses the pause before the next (see AutoBuffer).
  virtual int Step() = 0;
  virtual int GetState() = 0;
};

}  // namespace Util
