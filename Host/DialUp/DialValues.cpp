#include "DialUp/DialValues.h"

#include <algorithm>

namespace Host {
namespace DialUp {

namespace {
bool IsAsciiAlnum(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

bool IsValidApn(const std::string& apn) {
  return !apn.empty() && apn.size() <= kMaxApnLength &&
         std::all_of(apn.begin(), apn.end(), [](char c) { return IsAsciiAlnum(c) || c == '.' || c == '-'; });
}

bool IsValidPdpId(const std::string& id) {
  return !id.empty() && id.size() <= 3 && std::all_of(id.begin(), id.end(), IsDigit);
}

bool IsValidCredential(const std::string& text) {
  static const std::string kRefused = "\"'\\,{}@";
  return std::none_of(text.begin(), text.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7f || kRefused.find(c) != std::string::npos;
  });
}

bool IsValidNumber(const std::string& number) {
  return !number.empty() && number.size() <= 32 &&
         std::all_of(number.begin(), number.end(), [](char c) { return IsDigit(c) || c == '*' || c == '#' || c == '+'; });
}

}  // namespace DialUp
}  // namespace Host
