#pragma once
// Local-time stamps that never repeat within the process: "YYYY-MM-DD hh.mm.ss", with ".mmm" when
// another stamp fell in the same second and " nnn" (a counter) when one fell in the same
// millisecond.

#include "Utils/Time/SystemTime.h"

#include <cstdint>
#include <mutex>
#include <string>

namespace Util {

class UniqueTimeStamp {
 public:
  static UniqueTimeStamp& Instance();

  // Writes the stamp and its terminator into buffer (size in characters). False, with nothing
  // changed, for a null buffer or one too small for the stamp this call needs (20, 24 or 28).
  bool Format(wchar_t* buffer, unsigned size);
  bool Get(std::wstring& out);

 private:
  UniqueTimeStamp() = default;

  std::mutex lock_;
  SYSTEMTIME last_{};
  std::uint16_t counter_ = 0;
};

}  // namespace Util
