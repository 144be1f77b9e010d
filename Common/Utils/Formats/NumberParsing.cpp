#include "Utils/Formats/NumberParsing.h"

#include "Utils/Text/TextConversion.h"

#include <boost/lexical_cast.hpp>

#include <limits>

double StringToDouble(const std::string& text) {
  try {
    return boost::lexical_cast<double>(text);
  } catch (...) {
    return std::numeric_limits<double>::quiet_NaN();
  }
}

double WStringToDouble(const std::wstring& text) { return StringToDouble(Util::WideToUtf8(text)); }
