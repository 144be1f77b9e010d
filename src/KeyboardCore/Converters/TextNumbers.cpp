/*
 * Turns fragment texts into numbers and reports unreadable text through the returned value, which
 * callers have to test.
 */
#include "KeyboardCore/Converters/TextNumbers.h"

#include <boost/lexical_cast.hpp>

#include <cmath>
#include <limits>

#include "Utils/Formats/NumberParsing.h"
#include "Utils/Text/TextConversion.h"

namespace KP4Keyboard {

int TextToInt(const std::wstring& text) {
  try {
    return boost::lexical_cast<int>(Util::WideToUtf8(text));
  } catch (const boost::bad_lexical_cast&) {
    // The text "2147483647" equals this value and so counts as no number too.
    return kNoNumber;
  }
}

double TextToDouble(const std::wstring& text) {
  if (text.empty()) return std::numeric_limits<double>::quiet_NaN();
  return WStringToDouble(text);
}

}  // namespace KP4Keyboard
