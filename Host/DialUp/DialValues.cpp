/*
 * Decides by length and character set whether dial-up settings are acceptable, keeping no state
 * and changing nothing.
 */
#include "DialUp/DialValues.h"

#include <algorithm>

namespace Host {
namespace DialUp {

namespace {
bool IsControl(char c) {
  // char may be signed; without the cast, bytes from 0x80 up, as in UTF-8 text, would be negative
  // and count as control bytes.
  const auto u = static_cast<unsigned char>(c);
  return u < 0x20 || u == 0x7f;
}
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

bool IsValidApn(const std::string& apn) {
  static const std::string kRefused = "\"'\\^";
  return apn.size() <= kMaxApnLength && std::none_of(apn.begin(), apn.end(), [](char c) {
           return IsControl(c) || kRefused.find(c) != std::string::npos;
         });
}

bool IsValidPdpId(const std::string& id) {
  // all_of is true for an empty string, so emptiness is tested separately.
  return !id.empty() && id.size() <= 3 && std::all_of(id.begin(), id.end(), IsDigit);
}

bool IsValidUserName(const std::string& text) { return std::none_of(text.begin(), text.end(), IsControl); }

bool IsValidPassword(const std::string& text) { return text.find('\0') == std::string::npos; }

bool IsValidNumber(const std::string& number) {
  return !number.empty() && number.size() <= 32 &&
         std::all_of(number.begin(), number.end(), [](char c) { return IsDigit(c) || c == '*' || c == '#' || c == '+'; });
}

}  // namespace DialUp
}  // namespace Host
