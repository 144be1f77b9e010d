#pragma once
// A value of a streamable type as setting text: a lexical cast to narrow text (a double with 17
// significant digits, so 0.5 gives "0.5", 2 gives "2" and 0.1 the seventeen digits of the
// nearest double), widened. A value that cannot be cast gives the empty text.

#include <string>

#include <boost/lexical_cast.hpp>

namespace Settings {

template <class T>
void ValueToSettingText(const T& value, std::wstring& out) {
  out.clear();
  std::string narrow;
  if (!boost::conversion::try_lexical_convert(value, narrow)) return;
  out.assign(narrow.begin(), narrow.end());
}

template <class T>
std::wstring ValueToSettingText(const T& value) {
  std::wstring text;
  ValueToSettingText(value, text);
  return text;
}

}  // namespace Settings
