#pragma once
// Logs one number in decimal digits as Util::Log logs a text, so that a line can be built from a
// text without line end followed by a number with one.

#include "Utils/Logging/Log.h"

#include <sstream>
#include <string>
#include <type_traits>

namespace Util {

template <class T>
void LogValue(T value, bool newline = true, int category = LogDefault) {
  static_assert(std::is_arithmetic<T>::value, "LogValue writes numbers");
  if (!IsLoggingEnabled()) return;
  if constexpr (std::is_integral<T>::value) {
    Log(std::to_string(value), newline, category);
  } else {
    std::ostringstream text;
    text << value;
    Log(text.str(), newline, category);
  }
}

}  // namespace Util
