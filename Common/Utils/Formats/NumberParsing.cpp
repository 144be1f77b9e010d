#include "Utils/Formats/NumberParsing.h"

#include "Utils/Text/TextConversion.h"

#include <boost/lexical_cast.hpp>

#include <cmath>
#include <limits>

double StringToDouble(const std::string& text) {
  try {
    const double value = boost::lexical_cast<double>(text);
    // A stream reads no "inf" or "infinity", which the conversion library takes (a number too
    // large fails it already).
    if (std::isinf(value)) return std::numeric_limits<double>::quiet_NaN();
    return value;
  } catch (...) {
    return std::numeric_limits<double>::quiet_NaN();
  }
}

double WStringToDouble(const std::wstring& text) { return StringToDouble(Util::WideToUtf8(text)); }
