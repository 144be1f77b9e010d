#include "Utils/Generic/WideToInt.h"

#include <boost/lexical_cast.hpp>

#include <climits>

namespace Util {

int WideToInt(const std::wstring& text) {
  try {
    return boost::lexical_cast<int>(text);
  } catch (...) {
    return INT_MAX;
  }
}

}  // namespace Util
