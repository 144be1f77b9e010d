#pragma once
// Checks of the values that reach a modem command, a chat script, a pppd option file or a
// receiver parameter write: each refuses what could end a quoted string or a command line.

#include <string>

namespace Host {
namespace DialUp {

constexpr std::size_t kMaxApnLength = 62;

// 1..62 of A-Z a-z 0-9 . -
bool IsValidApn(const std::string& apn);
// 1..3 digits.
bool IsValidPdpId(const std::string& id);
// A user name or password: no control characters (CR, LF ...), no quotes or backslash, none of
// the receiver's separators (, { } @); may be empty.
bool IsValidCredential(const std::string& text);
// A dial number: 1..32 of 0-9 * # +
bool IsValidNumber(const std::string& number);

}  // namespace DialUp
}  // namespace Host
