#pragma once
// One command of the automation service as the main program sees it: a method name and its
// parameter texts, answered with a result and an error code (0 success). A request handed to an
// event handler is lent for the duration of the call.

#include "Utils/Generic/Range.h"

namespace Telvarin {

class IRemoteCommandRequest {
 public:
  virtual ~IRemoteCommandRequest() = default;
  virtual const char* GetMethodName() const = 0;
  // Both ends are null when the request has no parameter.
  virtual Util::Range<const char* const*> GetParameters() const = 0;
  // Replaces the result with the text up to its terminating zero.
  virtual void SetResult(const char* text) = 0;
  virtual void SetErrorCode(int code) = 0;
  // Replaces the result with `length` bytes, zero bytes included (serialized messages).
  virtual void SetResultBytes(const char* data, int length) = 0;
};

}  // namespace Telvarin
